#pragma once

#include "EkCommon/LqfFields.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/base/XevtAStylePointer.h"
#include "XEVTSymbolObj/base/XevtSymbol.h"

// What cotes, levels and holes share: a private copy of their style, stretch points that are their grips, no stored
// lengths that depend on the scale, and no interchange data. The host does not know this class.
template <class StyleClass>
class GZ_API XevtStyledSymbol : public XevtSymbol {
 public:
  // Adds XevtAtt::kStyle, a pointer to the symbol's own style.
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override {
    return attribute == XevtAtt::kStyle ? HandOut(*this, stylePointer_) : XevtSymbol::GetAttribute(attribute, index);
  }

  XevtBaseStyle* GetDescStyle() override { return &style_; }
  void BeforeSetScale(double /*scale*/) override { assertWriteEnabled(true, true); }

  Gzad::ErrorStatus subGetStretchPoints(GzGePoint3dArray& points) const override {
    GzDbIntArray snapModes;
    GzDbIntArray geometryIds;
    return subGetGripPoints(points, snapModes, geometryIds);
  }
  Gzad::ErrorStatus subMoveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override {
    return subMoveGripPointsAt(indices, offset);
  }

  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override { return NoLqfData(filer); }

 protected:
  XevtStyledSymbol() = default;
  XevtStyledSymbol(const XevtStyledSymbol& source) : XevtSymbol(source), style_(source.style_) {}
  XevtStyledSymbol& operator=(const XevtStyledSymbol&) = default;

  StyleClass style_;

 private:
  XevtAStylePointer stylePointer_{style_};
};
