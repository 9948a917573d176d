#include "XEVRReinf/XevrObject.h"

#include "platform/reinforcement/Definitions.h"
#include "platform/reinforcement/objects/ClassTraits.h"
#include "platform/reinforcement/styles/OwnStyle.h"

GZ_DEFINE_CLASS(XevrObject, XevtObject);
XEVR_DEFINE_FILING(XevrObject, XevtObject, filer.Version(stand_in::kReinforcementVersion), filer.Field(m_Attributes),
                   stand_in::FileOwnStyle(filer, style_));

GZ_DEFINE_CLASS(XevrObjectClientObject, XevrObject);
XEVR_DEFINE_FILING(XevrObjectClientObject, XevrObject, FileLink(filer));

GZ_DEFINE_CLASS(XevrEar, XevrObjectClientObject);

EkIAttribute* XevrObject::GetAttribute(std::int32_t attribute, int index) {
  return index == kNoIndex && stand_in::HasAttribute(*this, attribute) ? m_Attributes.Record(attribute, this) : nullptr;
}

bool XevrObject::RefreshObject() {
  probes::Trace("RefreshObject", this);
  return true;
}

bool XevrObject::RefreshEntity() {
  probes::Trace("RefreshEntity", this);
  return false;
}

void XevrObject::OnOpened() { probes::Trace("OnOpened", this); }

void XevrObject::OnAccepted() { probes::Trace("OnAccepted", this); }

XevrIDescription* XevrObject::GetDescriptionInterface() { return nullptr; }

XevtBaseStyle* XevrObject::GetDescStyle() {
  if (!style_) style_ = stand_in::MakeOwnStyle(stand_in::OwnStyleClass(*this));
  return style_.get();
}

bool XevrObject::CopyDescStyle(const XevtBaseStyle* style) {
  std::shared_ptr<XevtBaseStyle> copy = style ? stand_in::MakeOwnStyle(style->isA()) : nullptr;
  if (!copy) return false;
  assertWriteEnabled();
  *copy = *style;
  style_ = std::move(copy);
  return true;
}

Gzad::ErrorStatus XevrObject::subClose() {
  if (openCount() == 1) {
    ReleaseLinks();
    m_Attributes.Compact();
  }
  return XevtObject::subClose();
}

void XevrObject::ReleaseLinks() {}

void XevrObjectClientObject::ReleaseLinks() { UseDbAccessor(); }
