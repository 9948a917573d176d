#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"

#include <optional>

#include "XEVRKemDbEdit/associations/EkChangeBracket.h"
#include "XEVRKemDbEdit/associations/EkTAssociationCreator.h"
#include "XEVRKemDbEdit/associations/EkTPositionFilter.h"
#include "XEVRKemDbEdit/associations/EkTPositionVisitor.h"
#include "XEVRKemDbEdit/associations/ObservedObjects.h"
#include "XEVRKemDbEdit/framework/EkUpdateBracket.h"

namespace {

// The number of an object that cannot have one.
constexpr std::int32_t kNoPosition = -1;

// Looks for the first association of T, or the first of one position number, and holds it open for write.
template <class T>
class AssociationSearch {
 public:
  explicit AssociationSearch(std::optional<std::int32_t> position) {
    if (position) associations_.AddFilter(&filter_.emplace(*position));
  }

  // Null when there is none. What the iterator yields for an entry that does not open is in no drawing, and no match.
  T* Find() {
    for (associations_.First(); associations_.HasCurrent(); associations_.Next()) {
      if (T* association = associations_.GetCurrent(); !association->objectId().isNull()) return association;
    }
    return nullptr;
  }

  void Close() { associations_.Close(); }

 private:
  XevrTAssociationIterator<T> associations_{GzDb::kForWrite};
  std::optional<EkTPositionFilter<T>> filter_;
};

// Null when it could not be written. Without a position it keeps that of a default T.
template <class T>
GzDbObjectId AddAssociation(std::optional<std::int32_t> position) {
  EkTAssociationCreator<T> creator;
  creator.NewItem();
  if (position && creator.GetItem()) creator.GetItem()->m_nPosition = *position;
  return creator.AppendItem();
}

// How an association is asked to observe.
enum class Approach {
  kAsFound,    // While the search holds it.
  kReopened,   // Opened for the purpose.
  kBracketed,  // The same, inside an update bracket.
};

template <class T>
void OpenAndObserve(GzDbObjectId id, Approach approach, GzDbObject& object) {
  EkTElementItemManipulator<T> holder;
  holder.SetObjectId(id);
  T* association = holder.OpenItem(GzDb::kForWrite);
  if (!association) return;
  std::optional<EkUpdateBracket> update;
  if (approach == Approach::kBracketed) update.emplace(holder);
  association->Observe(&object);
}

// Makes the association of the position observe the object: one that is found, or else a new one.
template <class T>
void Tie(GzDbObject& object, std::optional<std::int32_t> position, Approach whenFound, Approach whenMade) {
  AssociationSearch<T> search(position);
  T* found = search.Find();
  if (found && whenFound == Approach::kAsFound) {
    found->Observe(&object);
  } else if (found) {
    const GzDbObjectId id = found->objectId();
    search.Close();
    OpenAndObserve<T>(id, whenFound, object);
  } else {
    search.Close();
    OpenAndObserve<T>(AddAssociation<T>(position), whenMade, object);
  }
}

XevrIDescription* DescriptionOf(GzDbObject* object) {
  XevrObject* reinforcement = XevrObject::cast(object);
  return reinforcement ? reinforcement->GetDescriptionInterface() : nullptr;
}

// The number that the sector has afterwards.
std::int32_t NumberSector(auto* object, std::int32_t sector, std::int32_t position) {
  if (position == kChoosePosition) return XevrAsNetBase::SetPosition(object, sector, nullptr);
  object->SetPosition(sector, position);
  return position;
}

std::int32_t SectorPosition(GzDbObject* object, std::int32_t sector) {
  if (const auto* distribution = XevrReNetDistribution::cast(object)) return distribution->GetPosition(sector);
  if (const auto* line = XevrReNetSideDLineBase::cast(object)) return line->GetPosition(sector);
  return kNoPosition;
}

}  // namespace

template <class T>
void XevrTAssociationControl<T>::Associate(GzDbObject* object) {
  if (object) Tie<T>(*object, std::nullopt, Approach::kAsFound, Approach::kReopened);
}

template <class T>
XEVTString XevrTAssociationControl<T>::GetTypeName() {
  return TypeNameOf<T>();
}

template <class T>
void XevrTTabAssCtrl<T>::Associate(GzDbObject* object) {
  if (object) Tie<T>(*object, GetPositionOf(object), Approach::kBracketed, Approach::kBracketed);
}

template <class T>
void XevrTTabAssCtrl<T>::Disassociate(GzDbObject* object) {
  XevrTAssociationIterator<T> associations(GzDb::kForWrite);
  for (associations.First(); associations.HasCurrent(); associations.Next()) {
    associations.GetCurrent()->StopObserve(object);
  }
}

template <class T>
std::int32_t XevrTTabAssCtrl<T>::GetPositionOf(GzDbObject* object) {
  XevrIDescription* description = DescriptionOf(object);
  if (!description) return kNoPosition;
  std::int32_t position = description->GetPosition();
  if (position < 1) {
    position = NextFreePosition();
    description->SetPosition(position);
  }
  return position;
}

template <class T>
std::int32_t XevrTTabAssCtrl<T>::SetPositionOf(GzDbObject* object, std::int32_t position) {
  XevrIDescription* description = DescriptionOf(object);
  return description ? description->SetPosition(position) : kNoPosition;
}

template <class T>
std::int32_t XevrTTabAssCtrl<T>::NextFreePosition() {
  return static_cast<std::int32_t>(CollectPositions<T>().FindFirstFreePosition(EkPositionsInUse::kFromFirstNumber));
}

template <class T>
GzDbObjectId XevrTTabAssCtrl<T>::MergeAssociations(GzDbObjectId keep, GzDbObjectId drop) {
  if (keep == drop) return keep;
  EkTElementItemManipulator<T> keepHolder, dropHolder;
  keepHolder.SetObjectId(keep);
  dropHolder.SetObjectId(drop);
  T* kept = keepHolder.OpenItem(GzDb::kForWrite);
  T* dropped = dropHolder.OpenItem(GzDb::kForWrite);
  if (!kept || !dropped) return {};

  MoveObservedObjects(*kept, *dropped, TypeNumberOf<T>());
  if (dropped->erase(true) == Gzad::eOk) return keep;
  // The caller will refresh nothing, but the objects have their new number.
  RefreshObservedObjects(*kept);
  return {};
}

template <class T>
void XevrTTabAssCtrl<T>::RefreshObservers(GzDbObjectId association) {
  const EkChangeBracket changes;
  EkTElementItemManipulator<T> holder;
  holder.SetObjectId(association);
  if (const T* opened = holder.OpenItem(GzDb::kForWrite)) RefreshObservedObjects(*opened);
}

template <class T>
void XevrTNetAssCtrl<T>::AssociateObject(GzDbObject* object, std::int32_t position) {
  if (XevrReNet* net = XevrReNet::cast(object)) {
    if (position == kChoosePosition) {
      position = XevrAsNetBase::SetPosition(net, nullptr);
    } else {
      net->m_nPosition = position;
    }
    Tie<T>(*net, position, Approach::kAsFound, Approach::kReopened);
  } else if (auto* distribution = XevrReNetDistribution::cast(object)) {
    for (std::int32_t sector = 0; sector < distribution->GetSectorNumber(); ++sector) {
      AssociateDistributionSector(distribution, sector, position);
    }
  } else if (auto* line = XevrReNetSideDLineBase::cast(object)) {
    for (std::int32_t sector = 0; sector < line->GetSectorNumber(); ++sector) {
      AssociateSideLineSector(line, sector, position);
    }
  }
}

template <class T>
void XevrTNetAssCtrl<T>::AssociateDistributionSector(XevrReNetDistribution* distribution, std::int32_t sector,
                                                     std::int32_t position) {
  if (!distribution) return;
  Tie<T>(*distribution, NumberSector(distribution, sector, position), Approach::kAsFound, Approach::kReopened);
}

template <class T>
void XevrTNetAssCtrl<T>::AssociateSideLineSector(XevrReNetSideDLineBase* line, std::int32_t sector,
                                                 std::int32_t position) {
  if (line) Tie<T>(*line, NumberSector(line, sector, position), Approach::kReopened, Approach::kBracketed);
}

template <class T>
void XevrTNetAssCtrl<T>::DisassociateSector(GzDbObject* object, std::int32_t sector) {
  const std::int32_t position = SectorPosition(object, sector);
  if (position < 1) return;
  AssociationSearch<T> search(position);
  if (T* association = search.Find()) association->StopObserve(object);
}

template class XevrTAssociationControl<XevrAsTabletNumber>;
template class XevrTAssociationControl<XevrAsTabletTable>;
template class XevrTAssociationControl<XevrAsSurfaceTabletNumber>;
template class XevrTAssociationControl<XevrAsSurfaceTabletTable>;
template class XevrTAssociationControl<XevrAsNetNumber>;
template class XevrTAssociationControl<XevrAsNetTable>;

template class XevrTTabAssCtrl<XevrAsTabletNumber>;
template class XevrTTabAssCtrl<XevrAsTabletTable>;
template class XevrTTabAssCtrl<XevrAsSurfaceTabletNumber>;
template class XevrTTabAssCtrl<XevrAsSurfaceTabletTable>;
template class XevrTTabAssCtrl<XevrAsNetNumber>;
template class XevrTTabAssCtrl<XevrAsNetTable>;

template class XevrTNetAssCtrl<XevrAsNetNumber>;
template class XevrTNetAssCtrl<XevrAsNetTable>;
