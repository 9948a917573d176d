#include "XeVTRoot/XevtAValue.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"

namespace {

constexpr std::int32_t kVersion = 1;

constexpr std::int16_t GroupOf(const XEVTString&) { return 1; }
constexpr std::int16_t GroupOf(const GzGePoint3d&) { return 10; }
constexpr std::int16_t GroupOf(double) { return 40; }
constexpr std::int16_t GroupOf(std::int32_t) { return 91; }
constexpr std::int16_t GroupOf(GzDbObjectId) { return 330; }

template <class T>
Gzad::ErrorStatus Fields(auto filer, T& value) {
  filer.Version(kVersion);
  if constexpr (std::is_same_v<const T, const GzDbObjectId>) {
    filer.SoftPointer(value);
  } else {
    filer.Field(value);
  }
  return filer.Status();
}

Gzad::ErrorStatus Groups(auto filer, const wchar_t* name, auto& value) {
  filer.Level(name, kVersion);
  filer.Group(GroupOf(value), value);
  return filer.Status();
}

}  // namespace

template <class T>
Gzad::ErrorStatus XevtAStoredValue<T>::kpfInFields(GzDbKpfFiler* filer) {
  return Fields(KpfReader(filer), value_);
}

template <class T>
Gzad::ErrorStatus XevtAStoredValue<T>::kpfOutFields(GzDbKpfFiler* filer) const {
  return Fields(KpfWriter(filer), value_);
}

template <class T>
Gzad::ErrorStatus XevtAStoredValue<T>::lqfInFields(GzDbLqfFiler* filer) {
  return Groups(LqfReader(filer), GetLqfName(), value_);
}

template <class T>
Gzad::ErrorStatus XevtAStoredValue<T>::lqfOutFields(GzDbLqfFiler* filer) const {
  return Groups(LqfWriter(filer), GetLqfName(), value_);
}

template class XevtAStoredValue<std::int32_t>;
template class XevtAStoredValue<double>;
template class XevtAStoredValue<GzGePoint3d>;
template class XevtAStoredValue<GzDbObjectId>;
template class XevtAStoredValue<XEVTString>;

const wchar_t* XevtALong::GetLqfName() const { return L"XEVT_LONG"; }
const wchar_t* XevtADouble::GetLqfName() const { return L"XEVT_DOUBLE"; }
const wchar_t* XevtAScale::GetLqfName() const { return L"XEVT_SCALE"; }
const wchar_t* XevtAPoint3d::GetLqfName() const { return L"XEVT_POINT3D"; }
const wchar_t* XevtASoftPointer::GetLqfName() const { return L"XEVT_SOFT_POINTER"; }
const wchar_t* XevtAString::GetLqfName() const { return L"XEVT_STRING"; }

const wchar_t* XevtAString::GetValue(std::int32_t parameter, int /*index*/) {
  return parameter == XevtPar::kString ? Get().c_str() : nullptr;
}

bool XevtAString::SetValue(std::int32_t parameter, const wchar_t* value, int /*index*/) {
  if (parameter == XevtPar::kString) Set(value);
  return parameter == XevtPar::kString;
}
