#include "XEVXDbBase/XevxDbObject.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevxDbObject, XevxObject);

XevxDbObject& XevxDbObject::operator=(const XevxDbObject& source) {
  source.assertReadEnabled();
  assertWriteEnabled();
  values_ = source.values_;
  return *this;
}

void XevxDbObject::Init(XevxDbObjectInfo& info) {
  values_.clear();
  values_.reserve(info.Fields().size());
  for (const XevxDbObjectInfo::Field& field : info.Fields()) values_.push_back({field.id, field.initial});
}

bool XevxDbObject::ScaleObject(double /*factor*/, bool /*flag*/) { return true; }

XevxDbObjectInfo::Value* XevxDbObject::Find(std::int32_t field) {
  const auto found = std::ranges::find(values_, field, &FieldValue::id);
  return found != values_.end() ? &found->value : nullptr;
}

template <class T>
bool XevxDbObject::Get(std::int32_t field, T& value) {
  assertReadEnabled();
  const T* held = std::get_if<T>(Find(field));
  value = held ? *held : T{};
  return held != nullptr;
}

template <class T>
bool XevxDbObject::Set(std::int32_t field, const T& value) {
  T* held = std::get_if<T>(Find(field));
  if (!held) return false;
  assertWriteEnabled();
  *held = value;
  return true;
}

bool XevxDbObject::GetValue(std::int32_t field, std::int32_t& value, int /*index*/) { return Get(field, value); }
bool XevxDbObject::GetValue(std::int32_t field, double& value, int /*index*/) { return Get(field, value); }

const wchar_t* XevxDbObject::GetValue(std::int32_t field, int /*index*/) {
  assertReadEnabled();
  const XEVTString* text = std::get_if<XEVTString>(Find(field));
  return text ? text->c_str() : nullptr;
}

bool XevxDbObject::SetValue(std::int32_t field, std::int32_t value, int /*index*/) { return Set(field, value); }
bool XevxDbObject::SetValue(std::int32_t field, double value, int /*index*/) { return Set(field, value); }

bool XevxDbObject::SetValue(std::int32_t field, const wchar_t* value, int /*index*/) {
  return Set(field, XEVTString(value));
}

Gzad::ErrorStatus XevxDbObject::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevxObject::kpfInFields(filer));
  std::uint16_t count = 0;
  reader.Field(count);
  for (; count > 0 && reader.Ok(); --count) {
    std::int32_t id = 0;
    reader.Field(id);
    if (XevxDbObjectInfo::Value* value = Find(id)) {
      std::visit([&reader](auto& held) { reader.Field(held); }, *value);
    } else {
      reader.Fail(Gzad::eNewerVersion);
    }
  }
  return reader.Status();
}

Gzad::ErrorStatus XevxDbObject::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevxObject::kpfOutFields(filer));
  writer.List<std::uint16_t>(values_, [&writer](const FieldValue& field) {
    std::visit([&](const auto& held) { writer.Field(field.id, held); }, field.value);
  });
  return writer.Status();
}
