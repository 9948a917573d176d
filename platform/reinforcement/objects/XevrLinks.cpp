#include "XEVRReinf/XevrLinks.h"

#include <algorithm>

#include "platform/host/Probes.h"

XevrObjectPointerLink::XevrObjectPointerLink(const XevrObjectPointerLink& source) : XevrObjectPointerLink() {
  *this = source;
}

XevrObjectPointerLink& XevrObjectPointerLink::operator=(const XevrObjectPointerLink& source) {
  const bool byIdentity = source.IsDbAccessor();
  id_ = source.id_;
  EkObjectClient::SetObject(source.GetObjectInMemory());
  if (byIdentity) EkObjectClient::UseDbAccessor();
  return *this;
}

void XevrObjectVectorClient::SetSize(std::int16_t size) {
  const std::size_t count = std::max<int>(size, 0);
  for (std::size_t i = count; i < links_.size(); ++i) dropped_.push_back(std::move(links_[i]));
  links_.resize(count);
  for (auto& link : links_) {
    if (!link) link = std::make_unique<XevrObjectPointerLink>();
  }
}

XevrObjectPointerLink& XevrObjectVectorClient::operator[](std::int16_t index) {
  if (index >= 0 && index < Size()) return *links_[index];
  probes::ReportMisuse("a link that is not in the list");
  static XevrObjectPointerLink nowhere;
  nowhere.SetObjectId({});
  return nowhere;
}

std::vector<GzDbObjectId> XevrObjectVectorClient::GetIdVector() const {
  std::vector<GzDbObjectId> ids;
  ids.reserve(links_.size());
  for (const auto& link : links_) ids.push_back(link->GetLinkedId());
  return ids;
}
