#include "XEVRReinf/XevrEntity.h"

#include "platform/reinforcement/Definitions.h"
#include "platform/reinforcement/objects/ClassTraits.h"

GZ_DEFINE_CLASS(XevrEntity, GzDbEntity);
XEVR_DEFINE_FILING(XevrEntity, GzDbEntity, filer.Version(stand_in::kReinforcementVersion), filer.Field(attributes_));

GZ_DEFINE_CLASS(XevrObjectClientEntity, XevrEntity);
XEVR_DEFINE_FILING(XevrObjectClientEntity, XevrEntity, FileLink(filer));

EkIAttribute* XevrEntity::GetAttribute(std::int32_t attribute, int index) {
  return index == kNoIndex && stand_in::HasAttribute(*this, attribute) ? attributes_.Record(attribute, this) : nullptr;
}

EkIData* XevrEntity::Clone() { return static_cast<XevrEntity*>(clone()); }

void XevrEntity::CopyFrom(EkIData* source) {
  if (const auto* entity = dynamic_cast<const XevrEntity*>(source)) copyFrom(*entity);
}

void XevrEntity::SetReprezentation(const wchar_t* name) {
  SetName("SetReprezentation", xevr::kAttrRepresentation, name);
}

void XevrEntity::SetDefaultReprezentation(const wchar_t* name) {
  SetName("SetDefaultReprezentation", xevr::kAttrDefaultRepresentation, name);
}

void XevrEntity::SetSelectReprezentation(const wchar_t* name) {
  SetName("SetSelectReprezentation", xevr::kAttrSelectRepresentation, name);
}

void XevrEntity::SetName(const char* call, std::int32_t attribute, const wchar_t* name) {
  probes::Trace(call, name);
  assertWriteEnabled();
  attributes_.Set({attribute, xevr::kItemName}, name);
}

Gzad::ErrorStatus XevrEntity::subClose() {
  if (openCount() == 1) attributes_.Compact();
  return GzDbEntity::subClose();
}

GzDbObjectId XevrObjectClientEntity::GetObjectId() const { return GetLinkedId(); }

Gzad::ErrorStatus XevrObjectClientEntity::subClose() {
  if (openCount() == 1) UseDbAccessor();
  return XevrEntity::subClose();
}
