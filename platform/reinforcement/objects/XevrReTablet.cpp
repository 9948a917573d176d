#include "XEVRReinf/XevrReTablet.h"

#include "platform/reinforcement/Definitions.h"
#include "platform/reinforcement/objects/Linked.h"

namespace {

constexpr XevrAttributes::Place kDescribedEntity{xevr::kAttrTablet, xevr::kItemObject};

void FileLinks(KpfReader& reader, XevrObjectVectorClient& links) {
  std::vector<GzDbObjectId> ids;
  reader.List<std::int16_t>(ids, [&reader](GzDbObjectId& id) { reader.SoftPointer(id); });
  if (!reader.Ok()) return;
  links.SetSize(static_cast<std::int16_t>(ids.size()));
  for (std::int16_t i = 0; i < links.Size(); ++i) links[i].SetObjectId(ids[i]);
}

void FileLinks(KpfWriter& writer, const XevrObjectVectorClient& links) {
  writer.List<std::int16_t>(links.GetIdVector(), [&writer](GzDbObjectId id) { writer.SoftPointer(id); });
}

}  // namespace

GZ_DEFINE_CLASS(XevrReTablet, XevrObjectClientObject);
XEVR_DEFINE_FILING(XevrReTablet, XevrTLabelled, filer.Field(m_nTabletIdx));

GZ_DEFINE_CLASS(XevrReCompoundTablet, XevrObjectClientObject);
XEVR_DEFINE_FILING(XevrReCompoundTablet, XevrObjectClientObject, FileLinks(filer, *this));

GzDbObjectId XevrReTablet::GetReinforcementId() const {
  assertReadEnabled();
  GzDbObjectId entity;
  m_Attributes.Get(kDescribedEntity, entity);
  return entity;
}

void XevrReTablet::SetReinforcementId(GzDbObjectId entity) {
  assertWriteEnabled();
  m_Attributes.Set(kDescribedEntity, entity);
}

void XevrReCompoundTablet::OnOpened() {
  XevrObjectClientObject::OnOpened();
  AdoptTablets();
}

void XevrReCompoundTablet::OnAccepted() {
  XevrObjectClientObject::OnAccepted();
  AdoptTablets();
}

void XevrReCompoundTablet::AdoptTablets() {
  if (!isWriteEnabled()) return;
  for (const auto& link : links_) {
    const stand_in::Linked<XevrReTablet> tablet(*link, GzDb::kForWrite);
    if (tablet) tablet->SetObjectId(objectId());
  }
}

void XevrReCompoundTablet::ReleaseLinks() {
  XevrObjectClientObject::ReleaseLinks();
  for (const auto& link : links_) link->UseDbAccessor();
  dropped_.clear();
}
