#include "XEVTSymbolObj/plates/XevtSymbolPlateMainDirection.h"

#include <algorithm>
#include <numbers>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "XEVTSymbolObj/plates/XevtPseudoDiMainDirection.h"

namespace {

constexpr int kInsertionGrip = 0;
constexpr int kMainGrip = 1;

}  // namespace

EK_DEFINE_CLASS(XevtSymbolPlateMainDirection, XevtSymbol);

void XevtSymbolPlateMainDirection::GetCrossSizes(double& size1, double& size2) const {
  const auto orOfStyle = [this](double size) { return size != 0 ? size : style_.GetMainDirection().size; };
  size1 = orOfStyle(crossSize1_.Get());
  size2 = orOfStyle(crossSize2_.Get());
}

void XevtSymbolPlateMainDirection::SetCrossSize(XevtADouble& held, double size, bool reset) {
  assertWriteEnabled(true, true);
  const double least = style_.GetMainDirection().size * XevtPseudoDiMainDirection::DrawCoeff::m_sArrowHeadCoeff;
  held.Set(reset ? 0 : std::max(least, size));
}

double XevtSymbolPlateMainDirection::GetCrossRatio() const {
  return Scale() == 0 || MmPerModelUnit() == 0 ? 1 : 1 / Scale() / MmPerModelUnit();
}

const wchar_t* XevtSymbolPlateMainDirection::GetName() const {
  return SymbolObjectName(XevtObj::kPlateMainDirectionStyle);
}

EkIAttribute* XevtSymbolPlateMainDirection::GetAttribute(std::int32_t attribute, int index) {
  switch (attribute) {
    case XevtAtt::kPoint:
      return HandOut(*this, crossInsertionPoint_);
    case XevtAtt::kAngle:
      return HandOut(*this, crossAngle_);
    case XevtAtt::kStyle:
      return HandOut(*this, style_.GetMainDirection());
    default:
      return XevtSymbol::GetAttribute(attribute, index);
  }
}

void XevtSymbolPlateMainDirection::BeforeSetScale(double /*scale*/) { assertWriteEnabled(true, true); }

void XevtSymbolPlateMainDirection::Draw(XevtIDrawContext& context) const {
  double size1 = 0;
  double size2 = 0;
  GetCrossSizes(size1, size2);
  XevtPseudoDiMainDirection::DrawSymbolMainDirection(context, GetCrossRatio(), arrowKind_, symbolType_,
                                                     GetCrossInsertionPoint(), GetCrossAngle(),
                                                     style_.GetMainDirection(), size1, size2);
}

std::vector<GzGePoint3d> XevtSymbolPlateMainDirection::GetResizeGrips(bool both) const {
  std::vector<GzGePoint3d> grips;
  const auto addTips = [&](double angle, double size) {
    const GzGeVector3d arm = gzgeDirection(angle) * (size / 2 * GetCrossRatio());
    grips.push_back(GetCrossInsertionPoint() + arm);
    if (both) grips.push_back(GetCrossInsertionPoint() - arm);
  };
  double size1 = 0;
  double size2 = 0;
  GetCrossSizes(size1, size2);
  addTips(GetCrossAngle(), size1);
  if (symbolType_ == kMainAndCrossDirection) addTips(GetCrossAngle() + std::numbers::pi / 2, size2);
  return grips;
}

Gzad::ErrorStatus XevtSymbolPlateMainDirection::subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& /*snapModes*/,
                                                                 GzDbIntArray& /*geometryIds*/) const {
  points.push_back(GetCrossInsertionPoint());
  for (const GzGePoint3d& tip : GetResizeGrips(false)) points.push_back(tip);
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolPlateMainDirection::subMoveGripPointsAt(const GzDbIntArray& indices,
                                                                    const GzGeVector3d& offset) {
  const GzGeVector3d inPlan{offset.x, offset.y, 0};
  if (std::ranges::find(indices, kInsertionGrip) != indices.end()) {
    assertWriteEnabled(true, true);
    SetCrossInsertionPoint(GetCrossInsertionPoint() + inPlan);
    return Gzad::eOk;
  }
  std::vector<GzGePoint3d> tips = GetResizeGrips(false);
  for (const int index : indices) {
    if (index < kMainGrip || index > std::ssize(tips)) continue;
    GzGePoint3d& tip = tips[index - kMainGrip];
    tip += inPlan;
    const double size = 2 * tip.distanceTo(GetCrossInsertionPoint()) / GetCrossRatio();
    SetCrossSize(index == kMainGrip ? crossSize1_ : crossSize2_, size, false);
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolPlateMainDirection::subGetOsnapPoints(GzDb::OsnapMode, GzGsMarker, const GzGePoint3d&,
                                                                  const GzGePoint3d&, const GzGeMatrix3d&,
                                                                  GzGePoint3dArray&, GzDbIntArray&) const {
  return Gzad::eOk;
}

// Stored order: append only.
void XevtSymbolPlateMainDirection::Fields(auto& filer, auto& symbol) {
  const std::int32_t version = filer.Version(m_nLastVersion);
  filer.Field(symbol.arrowKind_, symbol.crossInsertionPoint_, symbol.crossAngle_, symbol.style_);
  if (version >= 2) filer.Field(symbol.symbolType_);
  if (version >= 3) filer.Field(symbol.crossSize1_, symbol.crossSize2_);
}

Gzad::ErrorStatus XevtSymbolPlateMainDirection::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolPlateMainDirection::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbolPlateMainDirection::lqfInFields(GzDbLqfFiler* filer) { return NoLqfData(filer); }
