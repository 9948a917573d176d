#pragma once

#include <cstdint>
#include <type_traits>

#include "XeVTCore/EkIAttribute.h"

// The data of a reinforcement, symbol or style object: attribute records by number and index, which the object owns.
class GZ_API EkIData {
 public:
  virtual ~EkIData() = default;

  virtual std::int32_t GetKind() const { return 0; }
  virtual std::int32_t GetNumber() const { return -1; }
  // The type name, as the object maps know it.
  virtual const wchar_t* GetName() const = 0;
  // Null when the object has no such attribute.
  virtual EkIAttribute* GetAttribute(std::int32_t attribute, int index);
  // For attributes that are lists of records. The defaults answer false, and the count -1.
  virtual bool GetAttrNum(std::int32_t attribute, int& count);
  virtual bool SetAttrNum(std::int32_t attribute, int count);
  virtual bool InsertAttr(std::int32_t attribute, int index, int count);
  virtual bool DeleteAttr(std::int32_t attribute, int index, int count);
  // A copy that is in no drawing and that the caller owns; null on failure.
  virtual EkIData* Clone() = 0;
  // Takes over the data of an object of the same class; any other source changes nothing.
  virtual void CopyFrom(EkIData* source) = 0;

  // The record's GetValue and SetValue of the same type; false when there is no such record.
  template <class T>
  bool GetValue(std::int32_t attribute, std::int32_t parameter, T& value, int attributeIndex = kNoIndex,
                int parameterIndex = kNoIndex) {
    EkIAttribute* record = GetAttribute(attribute, attributeIndex);
    if (!record) return false;
    if constexpr (std::is_same_v<T, const wchar_t*>) {
      value = record->GetValue(parameter, parameterIndex);
      return value != nullptr;
    } else {
      return record->GetValue(parameter, value, parameterIndex);
    }
  }

  template <class T>
  bool SetValue(std::int32_t attribute, std::int32_t parameter, T value, int attributeIndex = kNoIndex,
                int parameterIndex = kNoIndex) {
    EkIAttribute* record = GetAttribute(attribute, attributeIndex);
    return record && record->SetValue(parameter, value, parameterIndex);
  }
};
