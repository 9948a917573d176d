#include "XEVTSymbolObj/records/XevtTableRecord.h"

#include <algorithm>
#include <type_traits>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"

template <class T>
T* XevtTableRecord::Find(std::int32_t parameter) {
  const auto field = std::ranges::find(layout_->fields, parameter, &Field::parameter);
  const auto* member = field == layout_->fields.end() ? nullptr : std::get_if<Field::Pointer<T>>(&field->member);
  return member ? &(this->**member) : nullptr;
}

template <class T>
bool XevtTableRecord::Get(std::int32_t parameter, T& value, int index) {
  if (const T* held = Find<T>(parameter)) {
    value = *held;
    return true;
  }
  const auto isOfType = [](const Field& field) { return std::holds_alternative<Field::Pointer<T>>(field.member); };
  return std::ranges::none_of(layout_->fields, isOfType) && EkIAttribute::GetValue(parameter, value, index);
}

template <class T>
bool XevtTableRecord::Set(std::int32_t parameter, const T& value) {
  T* held = Find<T>(parameter);
  if (held) *held = value;
  return held != nullptr;
}

bool XevtTableRecord::GetValue(std::int32_t parameter, GzDbObjectId& value, int index) {
  return Get(parameter, value, index);
}

bool XevtTableRecord::GetValue(std::int32_t parameter, GzGePoint3d& value, int index) {
  return Get(parameter, value, index);
}

const wchar_t* XevtTableRecord::GetValue(std::int32_t parameter, int /*index*/) {
  const XEVTString* text = Find<XEVTString>(parameter);
  return text ? text->c_str() : nullptr;
}

bool XevtTableRecord::GetValue(std::int32_t parameter, double& value, int index) {
  return Get(parameter, value, index);
}

bool XevtTableRecord::GetValue(std::int32_t parameter, std::int32_t& value, int /*index*/) {
  const auto widen = [&value](const auto* held) {
    if (held) value = *held;
    return held != nullptr;
  };
  return widen(Find<std::int32_t>(parameter)) || widen(Find<std::int16_t>(parameter)) || widen(Find<bool>(parameter));
}

bool XevtTableRecord::SetValue(std::int32_t parameter, GzDbObjectId value, int /*index*/) {
  return Set(parameter, value);
}

bool XevtTableRecord::SetValue(std::int32_t parameter, GzGePoint3d value, int /*index*/) {
  return Set(parameter, value);
}

bool XevtTableRecord::SetValue(std::int32_t parameter, const wchar_t* value, int /*index*/) {
  return Set(parameter, XEVTString(value));
}

bool XevtTableRecord::SetValue(std::int32_t parameter, double value, int /*index*/) { return Set(parameter, value); }

bool XevtTableRecord::SetValue(std::int32_t parameter, std::int32_t value, int /*index*/) {
  return Set(parameter, value) || Set(parameter, static_cast<std::int16_t>(value)) || Set(parameter, value > 0);
}

bool XevtTableRecord::HasSameValues(const XevtTableRecord& other) const {
  return std::ranges::all_of(layout_->fields, [&](const Field& field) {
    return std::visit([&](auto member) { return this->*member == other.*member; }, field.member);
  });
}

std::int32_t XevtTableRecord::Fields(auto& filer, auto& record) {
  const Layout& layout = *record.layout_;
  if (layout.version == kNeverFiled) return kNeverFiled;
  const std::int32_t version =
      layout.shortVersion ? filer.Version(static_cast<std::uint16_t>(layout.version)) : filer.Version(layout.version);
  const auto file = [&](auto member) {
    if constexpr (std::is_same_v<decltype(member), Field::Pointer<GzDbObjectId>>) {
      filer.HardPointer(record.*member);
    } else {
      filer.Field(record.*member);
    }
  };
  for (const Field& field : layout.fields) {
    if (field.since <= std::max(version, 1)) std::visit(file, field.member);
  }
  return version;
}

Gzad::ErrorStatus XevtTableRecord::Groups(auto filer, auto& record) {
  filer.Level(record.layout_->lqfName, record.layout_->version);
  for (const Field& field : record.layout_->fields) {
    if (field.group == kNoGroup) continue;
    std::visit([&](auto member) { filer.Group(field.group, record.*member); }, field.member);
  }
  return filer.Status();
}

Gzad::ErrorStatus XevtTableRecord::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer);
  const std::int32_t version = Fields(reader, *this);
  if (reader.Ok()) Upgrade(version);
  return reader.Status();
}

Gzad::ErrorStatus XevtTableRecord::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer);
  Fields(writer, *this);
  return writer.Status();
}

Gzad::ErrorStatus XevtTableRecord::lqfInFields(GzDbLqfFiler* filer) {
  if (layout_->lqf == LqfSupport::kRefused) return Gzad::eUnsupported;
  return layout_->lqf == LqfSupport::kNone ? NoLqfData(filer) : Groups(LqfReader(filer), *this);
}

Gzad::ErrorStatus XevtTableRecord::lqfOutFields(GzDbLqfFiler* filer) const {
  if (layout_->lqf == LqfSupport::kRefused) return Gzad::eUnsupported;
  return layout_->lqf == LqfSupport::kReadAndWrite ? Groups(LqfWriter(filer), *this) : NoLqfData(filer);
}
