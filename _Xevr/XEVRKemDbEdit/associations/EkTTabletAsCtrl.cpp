#include "XEVRKemDbEdit/associations/EkTTabletAsCtrl.h"

#include <algorithm>

#include "XEVRKemDbEdit/associations/EkChangeBracket.h"
#include "XEVRKemDbEdit/associations/EkTPositionVisitor.h"
#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"

namespace {

template <class T>
std::int32_t NextPositionOfPair() {
  std::int32_t next = 0;
  EkTDoubleBarTabletAsCtrl<T, T>().GetPositionData()->GetValue(xevr::kAttrPositionRange, xevr::kItemNextPosition, next);
  return next;
}

}  // namespace

EkIData* EkPositionDataCtrl::Report(const EkPositionsInUse& positions, std::uint32_t firstFree) {
  const auto set = [this](std::int32_t attribute, std::int32_t item, std::uint32_t position, int index = kNoIndex) {
    DataSet(attribute, item, TValue(static_cast<std::int32_t>(position)), index);
  };
  DataClear();
  set(xevr::kAttrPositionRange, xevr::kItemSmallestPosition, positions.Min());
  set(xevr::kAttrPositionRange, xevr::kItemLargestPosition, positions.Max());
  set(xevr::kAttrPositionRange, xevr::kItemFirstFreePosition, firstFree);
  set(xevr::kAttrPositionRange, xevr::kItemNextPosition, positions.NextPosition(firstFree));
  int index = 0;
  for (const std::uint32_t used : positions.Used()) set(xevr::kAttrPositionList, xevr::kItemPosition, used, index++);
  return DataGet();
}

template <class T>
EkIData* EkTTabletAsCtrl<T>::GetPositionData() {
  const EkPositionsInUse positions = CollectPositions<T>();
  return Report(positions, positions.FindFirstFreePosition(EkPositionsInUse::kFromFirstNumber));
}

template <class T>
GzDbObjectId EkTTabletAsCtrl<T>::Merge(GzDbObjectId keep, GzDbObjectId drop) {
  const EkChangeBracket changes;
  XevrTTabAssCtrl<T> control;
  const GzDbObjectId merged = control.MergeAssociations(keep, drop);
  control.RefreshObservers(merged);
  return merged;
}

template <class T1, class T2>
EkIData* EkTTabletAsTabletAsCtrl<T1, T2>::GetPositionData() {
  EkPositionsInUse both = CollectPositions<T1>();
  const std::uint32_t nextOfFirst = both.NextPosition(both.FindFirstFreePosition(EkPositionsInUse::kFromFirstNumber));
  const EkPositionsInUse second = CollectPositions<T2>();
  for (const std::uint32_t position : second.Used()) both.Add(position);
  return Report(both, second.FindFirstFreePosition(nextOfFirst));
}

template <class T1, class T2>
std::int32_t EkTDoubleBarTabletAsCtrl<T1, T2>::GetNextPosition() {
  const std::int32_t nextNumber = NextPositionOfPair<XevrAsTabletNumber>();
  return std::max(nextNumber, NextPositionOfPair<XevrAsTabletTable>());
}

template class EkTTabletAsCtrl<XevrAsTabletNumber>;
template class EkTTabletAsCtrl<XevrAsTabletTable>;
template class EkTTabletAsCtrl<XevrAsSurfaceTabletNumber>;
template class EkTTabletAsCtrl<XevrAsSurfaceTabletTable>;
template class EkTTabletAsCtrl<XevrAsNetNumber>;
template class EkTTabletAsCtrl<XevrAsNetTable>;

template class EkTTabletAsTabletAsCtrl<XevrAsTabletNumber, XevrAsTabletNumber>;
template class EkTTabletAsTabletAsCtrl<XevrAsTabletTable, XevrAsTabletTable>;
template class EkTDoubleBarTabletAsCtrl<XevrAsTabletNumber, XevrAsTabletNumber>;
template class EkTDoubleBarTabletAsCtrl<XevrAsTabletTable, XevrAsTabletTable>;
