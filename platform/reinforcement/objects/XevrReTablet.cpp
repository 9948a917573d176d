#include "XEVRReinf/XevrReTablet.h"

#include "platform/reinforcement/Definitions.h"
#include "platform/reinforcement/objects/Linked.h"

namespace {

constexpr XevrAttributes::Place kDescribedEntity{xevr::kAttrTablet, xevr::kItemObject};

void FileLinks(KpfReader& reader, std::vector<std::unique_ptr<XevrObjectPointerLink>>& links) {
  reader.List<std::int16_t>(links, [&reader](auto& link) {
    link = std::make_unique<XevrObjectPointerLink>();
    link->FileLink(reader);
  });
}

void FileLinks(KpfWriter& writer, const std::vector<std::unique_ptr<XevrObjectPointerLink>>& links) {
  writer.List<std::int16_t>(links, [&writer](const auto& link) { std::as_const(*link).FileLink(writer); });
}

}  // namespace

GZ_DEFINE_CLASS(XevrReTablet, XevrObjectClientObject);
XEVR_DEFINE_FILING(XevrReTablet, XevrTLabelled, filer.Field(m_nTabletIdx));

GZ_DEFINE_CLASS(XevrReCompoundTablet, XevrObjectClientObject);
XEVR_DEFINE_FILING(XevrReCompoundTablet, XevrObjectClientObject, FileLinks(filer, links_));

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
}
