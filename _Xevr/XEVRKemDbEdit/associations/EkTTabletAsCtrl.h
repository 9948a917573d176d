#pragma once

#include <cstdint>

#include "XEVRReinf/EkTTabletAsCtrlBase.h"
#include "XEVRReinf/XevrClasses.h"

class EkPositionsInUse;

// The base of the controls that dialogs get from the association factories. Their position data holds, in
// xevr::kAttrPositionRange, the smallest number in use (-1 when there is none), the largest (0), the first free one and
// the next to hand out; and in xevr::kAttrPositionList the number of each association, by index.
class GZ_API EkPositionDataCtrl : public EkTTabletAsCtrlBase {
 protected:
  // Refills the data set.
  EkIData* Report(const EkPositionsInUse& positions, std::uint32_t firstFree);
};

// Over the associations of T, one of the six association classes.
template <class T>
class GZ_API EkTTabletAsCtrl : public EkPositionDataCtrl {
 public:
  EkIData* GetPositionData() override;
  // As XevrTTabAssCtrl::MergeAssociations, then RefreshObservers, in one change bracket.
  GzDbObjectId Merge(GzDbObjectId keep, GzDbObjectId drop) override;
};

// Over two types together. The list is that of T1, then that of T2; the first free number is the first that T2 does not
// use from T1's next number on.
template <class T1, class T2>
class GZ_API EkTTabletAsTabletAsCtrl : public EkPositionDataCtrl {
 public:
  EkIData* GetPositionData() override;
  virtual std::int32_t GetNextPosition() = 0;
};

// T1 and T2 are both XevrAsTabletNumber or both XevrAsTabletTable.
template <class T1, class T2>
class GZ_API EkTDoubleBarTabletAsCtrl : public EkTTabletAsTabletAsCtrl<T1, T2> {
 public:
  // The larger of the next tablet number and the next tablet-table number, whatever T1 and T2 are.
  std::int32_t GetNextPosition() override;
};
