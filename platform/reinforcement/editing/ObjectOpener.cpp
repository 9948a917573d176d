#include "platform/reinforcement/editing/ObjectOpener.h"

#include <algorithm>

#include "XEVRRoot/XevrDbProxy.h"
#include "platform/host/Host.h"
#include "platform/host/Probes.h"

namespace stand_in {
namespace {

ObjectOpener opener;

const Component kComponent(nullptr, [] { opener = {}; });

template <class T>
bool RemoveOne(std::vector<const T*>& list, const T* item) {
  const auto place = std::ranges::find(list, item);
  if (place == list.end()) return false;
  list.erase(place);
  return true;
}

}  // namespace

ObjectOpener& ObjectOpener::Instance() { return opener; }

GzDbObject* ObjectOpener::OpenObject(GzDbObjectId id, GzDb::OpenMode mode) {
  for (const XevrDbProxy* proxy : proxies_) {
    GzDbObject* held = proxy->Find(id);
    if (held && !held->isErased() && (mode == GzDb::kForWrite ? held->isWriteEnabled() : held->isReadEnabled())) {
      lent_.push_back(held);
      return held;
    }
  }
  GzDbObject* object = nullptr;
  gzdbOpenGzDbObject(object, id, mode);
  return object;
}

void ObjectOpener::CloseObject(GzDbObject* object) {
  if (object && !RemoveOne<GzDbObject>(lent_, object)) object->close();
}

void ObjectOpener::BeginUpdate(XevrDbProxy* proxy) {
  if (!proxy) return probes::ReportMisuse("an update without a proxy");
  probes::Trace("BeginUpdate", proxy->Count());
  Enter(proxy);
}

void ObjectOpener::EndUpdate(XevrDbProxy* proxy) {
  probes::Trace("EndUpdate");
  Leave(proxy);
}

void ObjectOpener::Leave(const XevrDbProxy* proxy) {
  if (!RemoveOne(proxies_, proxy)) probes::ReportMisuse("an update ended that had not begun");
}

void ObjectOpener::BeginChanges() {
  probes::Trace("BeginChanges");
  ++changes_;
}

void ObjectOpener::EndChanges() {
  if (changes_ == 0) return probes::ReportMisuse("changes ended that had not begun");
  probes::Trace("EndChanges");
  --changes_;
}

}  // namespace stand_in

bool XevrDbProxy::Register(GzDbObjectId id, GzDbObject* object) {
  constexpr std::size_t kObjectsOfAnElement = 4;
  if (id.isNull() || !object) return false;
  objects_.reserve(kObjectsOfAnElement);
  objects_.emplace_back(id, object);
  return true;
}

GzDbObject* XevrDbProxy::Find(GzDbObjectId id) const {
  const auto entry = std::ranges::find_if(objects_, [id](const auto& pair) { return pair.first == id; });
  return entry == objects_.end() ? nullptr : entry->second;
}

XevrDbProxyScope::XevrDbProxyScope(GzDbObject* object) {
  if (object) proxy_.Register(object->objectId(), object);
  stand_in::opener.Enter(&proxy_);
}

XevrDbProxyScope::~XevrDbProxyScope() { stand_in::opener.Leave(&proxy_); }
