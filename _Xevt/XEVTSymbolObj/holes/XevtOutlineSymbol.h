#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "XEVTSymbolObj/base/XevtStyledSymbol.h"
#include "XeVTRoot/XevtGePolyline.h"

// What the two hole symbols share: they are drawn from outlines that the editing code hands in, and the user can
// neither grip, snap to nor move them. The host does not know this class.
template <class StyleClass>
class GZ_API XevtOutlineSymbol : public XevtStyledSymbol<StyleClass> {
 public:
  // None of these three marks the symbol as modified.
  void AddPolyline(XevtGe::Polyline outline) { outlines_.push_back(std::move(outline)); }
  void ClearGeometry() { outlines_.clear(); }
  StyleClass& Style() { return this->style_; }

  Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d&) override {
    this->assertWriteEnabled(true, true);
    this->Refresh();
    return Gzad::eOk;
  }
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray&, GzDbIntArray&, GzDbIntArray&) const override {
    return Gzad::eOk;
  }
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray&, const GzGeVector3d&) override {
    this->Refresh();
    return Gzad::eOk;
  }
  Gzad::ErrorStatus subGetOsnapPoints(GzDb::OsnapMode, GzGsMarker, const GzGePoint3d&, const GzGePoint3d&,
                                      const GzGeMatrix3d&, GzGePoint3dArray&, GzDbIntArray&) const override {
    return Gzad::eOk;
  }

 protected:
  std::vector<XevtGe::Polyline> outlines_;
};
