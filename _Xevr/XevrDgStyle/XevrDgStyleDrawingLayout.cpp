/*
 * Files the layout of a drawing, position by position, and brings an outdated view code up to date
 * on reading. Each position carries its own version, apart from that of the layout around it.
 * Scaling reaches down to a single length in each position.
 */
#include "XevrDgStyle/XevrDgStyleDrawingLayout.h"

namespace {

// One view of the spread footing got a new code with version 2.
constexpr std::int32_t kOldFootingView = 701;
constexpr std::int32_t kNewFootingView = 706;

}  // namespace

void XevrDgStyleCommonDataDL::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(_LastVersion);
  filer.Field(self.viewCode, self.scale, self.setting3, self.flag4, self.setting5, self.length6, self.flag7,
              self.flag8);
  if constexpr (kReads<decltype(filer)>) {
    // A version 1 position with code 701 becomes 706, while 705 stays as it is. The version test
    // keeps a 701 in newer data unchanged, and the value counts only if the read succeeded.
    if (filer.Ok() && version < 2 && self.viewCode == kOldFootingView) self.viewCode = kNewFootingView;
  }
}
XEVR_DG_DEFINE_FILING(XevrDgStyleCommonDataDL);

bool XevrDgStyleCommonDataDL::ScaleObject(double factor, bool /*flag*/) {
  // The drawing scale in the member scale is a ratio and not a length, so it is left alone.
  length6 *= factor;
  return true;
}

void XevrDgStyleCommonDataDL::GetAllGzDbObjectIds(std::set<GzDbObjectId>& /*ids*/) {}

void XevrDgStyleDataDL::Fields(auto& filer, auto& self) {
  filer.Version(_LastVersion);
  for (auto& position : self.positions_) filer.Field(position);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataDL);

bool XevrDgStyleDataDL::ScaleObject(double factor, bool flag) { return positions_.ScaleObject(factor, flag); }

void XevrDgStyleDataDL::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) { positions_.GetAllGzDbObjectIds(ids); }

XEVR_DG_DEFINE_PART(XevrDgStyleDrawingLayout, _LastVersion, XevrDgEnums::kBeamFirst);
