#pragma once

#include <cstdint>
#include <vector>

#include "XEVXDbBase/XevxDbObjectInfo.h"
#include "XEVXRoot/XevxObject.h"

// An object with a value for each field of its class. It is the attribute record of those values too, with the field
// ids as parameter numbers; dynamic_cast leads from either interface to the other.
class GZ_API XevxDbObject : public XevxObject, public EkIAttribute {
  GZ_DECLARE_CLASS(XevxDbObject);

  XevxDbObject() = default;
  // Both carry the values, and never the identity.
  XevxDbObject(const XevxDbObject&) = default;
  XevxDbObject& operator=(const XevxDbObject& source);

  virtual XevxDbObjectInfo& GetObjectInfo() const = 0;
  // Multiplies the object's lengths. There are none here: true.
  virtual bool ScaleObject(double factor, bool flag);

  // They fail for an unknown field and for another type than the field's. The index is not used.
  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetValue(std::int32_t field, std::int32_t& value, int index) override;
  bool GetValue(std::int32_t field, double& value, int index) override;
  const wchar_t* GetValue(std::int32_t field, int index) override;
  bool SetValue(std::int32_t field, std::int32_t value, int index) override;
  bool SetValue(std::int32_t field, double value, int index) override;
  bool SetValue(std::int32_t field, const wchar_t* value, int index) override;

  // A 16-bit count, then each field's id and value. A field that the data lacks keeps its value; one that the object
  // lacks is eNewerVersion.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  // Gives the object these fields, at their defaults.
  void Init(XevxDbObjectInfo& info);

 private:
  struct FieldValue {
    std::int32_t id;
    XevxDbObjectInfo::Value value;
  };

  XevxDbObjectInfo::Value* Find(std::int32_t field);
  template <class T>
  bool Get(std::int32_t field, T& value);
  template <class T>
  bool Set(std::int32_t field, const T& value);

  std::vector<FieldValue> values_;
};
