#include "XEVRReinf/XevrAssociation.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "EkCommon/Opened.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "XEVRReinf/XevrClasses.h"
#include "platform/reinforcement/Definitions.h"
#include "platform/reinforcement/objects/Linked.h"

using stand_in::Linked;

GZ_DEFINE_CLASS(XevrPersistentReactor, XevrObject);
XEVR_DEFINE_FILING(XevrPersistentReactor, XevrObject,
                   filer.List<std::int32_t>(notifiers_, [&filer](auto& id) { filer.SoftPointer(id); }));

GZ_DEFINE_CLASS(XevrAssociation, XevrPersistentReactor);
GZ_DEFINE_CLASS(XevrAsTabletBase, XevrAssociation);
GZ_DEFINE_CLASS(XevrAsSurfaceTabletBase, XevrAssociation);
GZ_DEFINE_CLASS(XevrAsNetBase, XevrAssociation);

namespace {

class NotifierIterator final : public XevrITypeIterator<GzDbObjectId> {
 public:
  explicit NotifierIterator(std::vector<GzDbObjectId> ids) : ids_(std::move(ids)) {}

  XevrITypeIterator* First() override { return MoveTo(0); }
  bool HasCurrent() override { return position_ < ids_.size(); }
  XevrITypeIterator* Next() override { return MoveTo(position_ + 1); }
  GzDbObjectId* GetCurrent() override { return HasCurrent() ? &ids_[position_] : nullptr; }
  GzDbObjectId* GetCurrentItem() override { return GetCurrent(); }
  XevrITypeIterator* AddFilter(XevrIFilter<GzDbObjectId>* filter) override {
    filters_.push_back(filter);
    return MoveTo(position_);
  }
  void ClearFilters() override { filters_.clear(); }

 private:
  XevrITypeIterator* MoveTo(std::size_t position) {
    const auto accepts = [this](XevrIFilter<GzDbObjectId>* filter) { return filter->Accept(&ids_[position_]); };
    for (position_ = position; HasCurrent() && !std::ranges::all_of(filters_, accepts);) ++position_;
    return this;
  }

  std::vector<GzDbObjectId> ids_;
  std::vector<XevrIFilter<GzDbObjectId>*> filters_;
  std::size_t position_ = 0;
};

struct LinkTo : XevrObjectPointerLink {
  explicit LinkTo(GzDbObjectId id) { SetObjectId(id); }
};

void TraceTie(const char* call, const XevrPersistentReactor* reactor, const GzDbObject* object) {
  if (!probes::tracing) return;
  const XevrAssociation* association = XevrAssociation::cast(reactor);
  probes::Trace(call, reactor, association ? association->m_nPosition : 0, object);
}

std::unordered_set<std::int32_t> NetNumbersInUse(EkIDataRoot& root) {
  GzDbObjectId id;
  GzDbDictionary* types = root.OpenAssociationsDictionary();
  if (types) types->getAt(XevrAsNetNumber().GetName(), id);
  root.CloseDictionary(types);

  std::unordered_set<std::int32_t> used;
  const Opened<GzDbDictionary> associations(id, GzDb::kForRead);
  if (!associations) return used;
  for (GzDbDictionaryIterator entry(*associations); !entry.done(); entry.next()) {
    LinkTo link(entry.objectId());
    if (const Linked<XevrAssociation> association(link, GzDb::kForRead); association) {
      used.insert(association->m_nPosition);
    }
  }
  return used;
}

std::int32_t ChooseNetNumber(std::int32_t held, const XevrAsNetBase* association) {
  if (association) return association->m_nPosition;
  if (held >= 1) return held;
  EkIDbService* service = GetDbService();
  EkIDataRoot* root = service ? service->GetDocument()->AcquireDataRoot() : nullptr;
  if (!root) return 1;
  const std::unordered_set<std::int32_t> used = NetNumbersInUse(*root);
  std::int32_t number = root->GetFirstPositionNumber();
  service->GetDocument()->ReleaseDataRoot(root);
  while (used.contains(number) && number < INT32_MAX) ++number;
  return number;
}

std::int32_t NumberSector(auto& object, std::int32_t sector, const XevrAsNetBase* association) {
  const std::int32_t number = ChooseNetNumber(object.GetPosition(sector), association);
  object.SetPosition(sector, number);
  return number;
}

template <class T>
T ValueOfPart(XevrReDistribution* distribution, std::int32_t item, std::int32_t part) {
  T value{};
  if (distribution) distribution->GetValue(xevr::kAttrParts, item, value, kNoIndex, part);
  return value;
}

}  // namespace

bool XevrPersistentReactor::Observe(GzDbObject* object) { return object && Tie(object->objectId(), object); }

bool XevrPersistentReactor::Observe(GzDbObjectId id) {
  LinkTo link(id);
  return Tie(id, Linked<GzDbObject>(link, GzDb::kForWrite).Get());
}

bool XevrPersistentReactor::StopObserve(GzDbObject* object) { return object && Untie(object->objectId(), object); }

bool XevrPersistentReactor::StopObserve(GzDbObjectId id) {
  LinkTo link(id);
  return Untie(id, Linked<GzDbObject>(link, GzDb::kForWrite).Get());
}

bool XevrPersistentReactor::Tie(GzDbObjectId id, GzDbObject* object) {
  TraceTie("Observe", this, object);
  assertWriteEnabled();
  if (id.isNull() || (object && object->addPersistentReactor(objectId()) != Gzad::eOk)) return false;
  if (std::ranges::find(notifiers_, id) == notifiers_.end()) notifiers_.push_back(id);
  return true;
}

bool XevrPersistentReactor::Untie(GzDbObjectId id, GzDbObject* object) {
  TraceTie("StopObserve", this, object);
  assertWriteEnabled();
  if (object && object->removePersistentReactor(objectId()) != Gzad::eOk) return false;
  std::erase(notifiers_, id);
  return true;
}

std::unique_ptr<XevrITypeIterator<GzDbObjectId>> XevrPersistentReactor::GetNotifierIterator() const {
  assertReadEnabled();
  return std::make_unique<NotifierIterator>(notifiers_);
}

XEVTString XevrAssociation::GetInstanceName() const {
  const std::string digits = std::to_string(m_nPosition);
  return std::wstring(digits.begin(), digits.end());
}

void XevrAssociation::OnModified(GzDbObject* object) {
  TraceTie("OnModified", this, object);
  assertWriteEnabled();
}

GzDbObjectId XevrAsTabletBase::GetDistrShapeObjId(XevrReDistribution* distribution, std::int32_t part) {
  return ValueOfPart<GzDbObjectId>(distribution, xevr::kItemObject, part);
}

std::int32_t XevrAsTabletBase::GetDistrSegmentIdx(XevrReDistribution* distribution, std::int32_t part) {
  return ValueOfPart<std::int32_t>(distribution, xevr::kItemKind, part);
}

std::int32_t XevrAsNetBase::SetPosition(XevrReNet* net, XevrAsNetBase* association) {
  net->assertWriteEnabled();
  return net->m_nPosition = ChooseNetNumber(net->m_nPosition, association);
}

std::int32_t XevrAsNetBase::SetPosition(XevrReNetDistribution* distribution, std::int32_t sector,
                                        XevrAsNetBase* association) {
  return NumberSector(*distribution, sector, association);
}

std::int32_t XevrAsNetBase::SetPosition(XevrReNetSideDLineBase* line, std::int32_t sector, XevrAsNetBase* association) {
  return NumberSector(*line, sector, association);
}
