#include "XEVRKemDbEdit/associations/ObservedObjects.h"

#include <optional>
#include <vector>

#include "EkCommon/ScopeExit.h"
#include "XEVRKemDbEdit/associations/EkObjectAccessScope.h"
#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"
#include "XEVRKemDbEdit/framework/EkBaseManipulator.h"
#include "XEVRRoot/XevrDbProxy.h"

namespace {

constexpr std::int32_t kTypeNetNumber = 2004;

std::vector<GzDbObjectId> ObservedBy(const XevrAssociation& association) {
  std::vector<GzDbObjectId> ids;
  const auto observed = association.GetNotifierIterator();
  for (observed->First(); observed->HasCurrent(); observed->Next()) ids.push_back(*observed->GetCurrent());
  return ids;
}

// Acts on the object while it is open for write; one that does not open is passed over.
void WithObject(GzDbObjectId id, const auto& action) {
  EkTElementItemManipulator<XevrObject> holder;
  holder.SetObjectId(id);
  if (XevrObject* object = holder.OpenItem(GzDb::kForWrite)) action(*object);
}

struct Renumbering {
  std::int32_t from;
  std::int32_t to;
  std::int32_t associationType;
};

std::optional<std::int32_t> FirstSectorAt(const auto& object, std::int32_t position) {
  for (std::int32_t sector = 0; sector < object.GetSectorNumber(); ++sector) {
    if (object.GetPosition(sector) == position) return sector;
  }
  return std::nullopt;
}

void RenumberDistribution(XevrReNetDistribution& distribution, const Renumbering& change) {
  const std::optional<std::int32_t> sector = FirstSectorAt(distribution, change.from);
  if (!sector) return;
  distribution.SetPosition(*sector, change.to);
  distribution.RefreshEntity();
}

template <class Association>
void RenumberSideLine(XevrReNetSideDLineBase& line, const Renumbering& change) {
  const std::optional<std::int32_t> sector = FirstSectorAt(line, change.from);
  if (!sector) return;
  XevrTNetAssCtrl<Association> control;
  control.DisassociateSector(&line, *sector);
  line.SetPosition(*sector, change.to);
  line.RefreshEntity();
  control.AssociateSideLineSector(&line, *sector, change.to);
}

bool IsTabletOrPull(const XevrObject& object) {
  return XevrReBarTablet::cast(&object) || XevrReBarPull::cast(&object) || XevrReNetSidePull::cast(&object) ||
         XevrReBarSpringPull::cast(&object);
}

void Renumber(XevrObject& object, const Renumbering& change) {
  if (XevrReNet* net = XevrReNet::cast(&object)) {
    net->m_nPosition = change.to;
    net->RefreshEntity();
  } else if (auto* distribution = XevrReNetDistribution::cast(&object)) {
    RenumberDistribution(*distribution, change);
  } else if (IsTabletOrPull(object)) {
    if (XevrIDescription* description = object.GetDescriptionInterface()) description->SetPosition(change.to);
  } else if (auto* line = XevrReNetSideDLineBase::cast(&object)) {
    if (change.associationType == kTypeNetNumber) {
      RenumberSideLine<XevrAsNetNumber>(*line, change);
    } else {
      RenumberSideLine<XevrAsNetTable>(*line, change);
    }
  }
}

// The owner is a description or a pull.
void RefreshAndRedraw(auto& owner) {
  owner.RefreshObject();
  EkObjectAccessScope earScope(owner.GetEarLink().GetAccessor());
  XevrEar* ear = XevrEar::cast(earScope.Open(GzDb::kForRead));
  if (!ear) return;
  EkObjectAccessScope entityScope(ear->GetAccessor());
  if (XevrEntity* entity = XevrEntity::cast(entityScope.Open(GzDb::kForWrite))) entity->recordGraphicsModified(true);
}

void Refresh(XevrObject& object) {
  if (XevrReBarTablet* tablet = XevrReBarTablet::cast(&object)) {
    EkObjectAccessScope scope(tablet->GetAccessor());
    if (auto* description = XevrReCompoundTablet::cast(scope.Open(GzDb::kForWrite))) RefreshAndRedraw(*description);
  } else if (XevrReBarPull::cast(&object) || XevrReBarSpringPull::cast(&object)) {
    RefreshAndRedraw(static_cast<XevrReinforcement&>(object));
  }
}

}  // namespace

void MoveObservedObjects(XevrAssociation& keep, XevrAssociation& drop, std::int32_t type) {
  // Renumbering a side line searches the associations, and has to find these two although they are open.
  const XevrDbProxyScope keepScope(&keep);
  const XevrDbProxyScope dropScope(&drop);
  const Renumbering change{drop.m_nPosition, keep.m_nPosition, type};
  for (const GzDbObjectId id : ObservedBy(drop)) {
    drop.StopObserve(id);
    // A side line has its new number already when retying it throws.
    const ScopeExit observe([&keep, id] { keep.Observe(id); });
    WithObject(id, [&change](XevrObject& object) { Renumber(object, change); });
  }
}

void RefreshObservedObjects(const XevrAssociation& association) {
  for (const GzDbObjectId id : ObservedBy(association)) WithObject(id, Refresh);
}
