#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "XEVTKemRoot/XevtBaseAttribute.h"
#include "XeVTCore/XEVTString.h"
#include "XeVTRoot/XevtCommonNumbers.h"

// A record of one value under one parameter number. It files a 32-bit version, 1, and then the value; in the
// interchange format both follow a subclass marker with its interchange name.
template <class T>
class GZ_API XevtAStoredValue : public XevtBaseAttribute {
 public:
  const T& Get() const { return value_; }
  void Set(const T& value) { value_ = value; }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;

 protected:
  explicit XevtAStoredValue(T value) : value_(std::move(value)) {}

 private:
  T value_;
};

extern template class XevtAStoredValue<std::int32_t>;
extern template class XevtAStoredValue<double>;
extern template class XevtAStoredValue<GzGePoint3d>;
extern template class XevtAStoredValue<GzDbObjectId>;
extern template class XevtAStoredValue<XEVTString>;

template <class T, std::int32_t kParameter>
class GZ_API XevtAValue : public XevtAStoredValue<T> {
 public:
  explicit XevtAValue(T value = {}) : XevtAStoredValue<T>(value) {}

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetValue(std::int32_t parameter, T& value, int /*index*/) override {
    if (parameter == kParameter) value = this->Get();
    return parameter == kParameter;
  }
  bool SetValue(std::int32_t parameter, T value, int /*index*/) override {
    if (parameter == kParameter) this->Set(value);
    return parameter == kParameter;
  }
};

class GZ_API XevtALong : public XevtAValue<std::int32_t, XevtPar::kLong> {
 public:
  using XevtAValue::XevtAValue;
  const wchar_t* GetLqfName() const override;
};

class GZ_API XevtADouble : public XevtAValue<double, XevtPar::kDouble> {
 public:
  using XevtAValue::XevtAValue;
  const wchar_t* GetLqfName() const override;
};

// Paper length over model length.
class GZ_API XevtAScale : public XevtAValue<double, XevtPar::kScale> {
 public:
  XevtAScale() : XevtAValue(1) {}
  const wchar_t* GetLqfName() const override;
};

class GZ_API XevtAPoint3d : public XevtAValue<GzGePoint3d, XevtPar::kPoint> {
 public:
  using XevtAValue::XevtAValue;
  void TransformDataBy(const GzGeMatrix3d& matrix) { Set(matrix * Get()); }
  const wchar_t* GetLqfName() const override;
};

class GZ_API XevtASoftPointer : public XevtAValue<GzDbObjectId, XevtPar::kObjectId> {
 public:
  using XevtAValue::XevtAValue;
  const wchar_t* GetLqfName() const override;
};

class GZ_API XevtAString : public XevtAStoredValue<XEVTString> {
 public:
  explicit XevtAString(XEVTString text = {}) : XevtAStoredValue(std::move(text)) {}

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  const wchar_t* GetValue(std::int32_t parameter, int index) override;
  bool SetValue(std::int32_t parameter, const wchar_t* value, int index) override;
  const wchar_t* GetLqfName() const override;
};
