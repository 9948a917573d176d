#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "EkCommon/KpfFields.h"
#include "EkCommon/Opened.h"
#include "Tessary/GzDbIdMapping.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTAppSet/XEVTEpsilon.h"
#include "XEVTAppSet/XevtCopyUtil.h"
#include "XEVTSymbolObj/base/FiledList.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XeVTCore/XeVTCoreAPI.h"
#include "XevtDrawingObj/XevtDbInfo.h"

using std::numbers::pi;

namespace {

constexpr std::int32_t kVersion = 8;

bool HasTextStyle(const GzDbDatabase* database, const XEVTString& name) {
  const Opened<GzDbTextStyleTableRecord> record(FindRecord<GzDbTextStyleTable>(database, name), GzDb::kForRead);
  return record && !record->isShapeFile();
}

// Old tablets were always turned by their angle, but never so that they stood on their head.
double UpgradedTabletAngle(double angle) {
  if (angle > 2 * pi || angle < 0) angle = std::fmod(angle, 2 * pi);
  if (angle < 0) angle += 2 * pi;
  if (angle > pi / 2 && angle < 3 * pi / 2) angle -= pi;
  return std::abs(angle) >= XEVT_EPSILON().angle ? angle : 0;
}

}  // namespace

EK_DEFINE_FILED_CLASS(XevtSymbolAxis, XevtSymbol, L"XEVT_SYMBOL_AXIS", kSymbolAppName);

XevtSymbolAxis::XevtSymbolAxis() : formworkStamp_(XevtDbInfo::IsXevxStamp(nullptr)) {
  style_(this);
  tablet_.Initialize(this, &style_.GetDescText(), L"XEVT_OBJ_SYMBOL_AXIS");
}

XevtSymbolAxis::XevtSymbolAxis(const XevtSymbolAxis& source) : XevtSymbolAxis() { *this = source; }

XevtSymbolAxis& XevtSymbolAxis::operator=(const XevtSymbolAxis& source) {
  if (this == &source) return *this;
  XevtSymbol::operator=(source);
  std::ranges::copy(source.tabletPoints_, tabletPoints_);
  points_ = source.points_;
  behaviour_ = source.behaviour_;
  axisKind_ = source.axisKind_;
  moveDisabled_ = source.moveDisabled_;
  tabletOnly_ = source.tabletOnly_;
  AssignWithoutRenumbering(style_, source.style_);
  style_.SetUserName(source.style_.GetUserName());
  viewportScale_ = source.viewportScale_;
  formworkStamp_ = source.formworkStamp_;
  tablet_ = source.tablet_;
  changeType_ = source.changeType_;
  return *this;
}

XevtSymbolAxis* XevtSymbolAxis::Create(bool arc, bool movable) {
  const XEVTContext context(kContextCommon);
  auto* axis = new XevtSymbolAxis;
  if (!axis) return nullptr;
  axis->setDatabaseDefaults();

  XevtSymbolStyleDoc* document = DESC_SYMBOL();
  document->SetCurrentDesc(XevtObj::kAxisStyle);
  // The style tells the tablet its kind of number, and that is what numbers the axis.
  if (const auto* style = XevtSymbolStyleAxis::cast(document->GetDefaultStyle())) axis->style_ = *style;

  axis->behaviour_.Set(kViewportScale);
  if (arc) axis->axisKind_.Set(kArc);
  if (!movable) axis->DisableMove();
  return axis;
}

XevtSymbolAxis* XevtSymbolAxis::CreateCopy(const GzDbObjectId& source) {
  const Opened<XevtSymbolAxis> original(source, GzDb::kForRead);
  XevtSymbolAxis* axis = original ? Create(false, true) : nullptr;
  if (!axis) return nullptr;

  axis->GetGraphicRepresentation(original.Get());
  axis->points_ = original->points_;
  axis->points_.resize(2);
  for (const End end : kEnds) axis->tabletPoints_[end].point = original->tabletPoints_[end].point;
  axis->SetAxisDescription(original->GetAxisDescription());
  axis->style_.GetAxis().beginTabletVisible = original->style_.GetAxis().beginTabletVisible;
  axis->style_.GetAxis().endTabletVisible = original->style_.GetAxis().endTabletVisible;
  return axis;
}

void XevtSymbolAxis::GetGraphicRepresentation(XevtSymbolAxis* source) {
  if (!source) return;
  assertWriteEnabled(true, true);
  behaviour_.Set(kViewportScale);

  const XevtSymbolStyleAxis& look = source->style_;
  style_.GetAxis().colour = look.GetAxis().colour;
  style_.GetAxis().lineWeight = look.GetAxis().lineWeight;
  style_.GetAxis().linetypeName = look.GetAxis().linetypeName;
  style_.GetTablet() = look.GetTablet();
  style_.GetDescText().height = look.GetDescText().height;
  style_.GetDescText().textStyle = look.GetDescText().textStyle;
  style_.GetDescText().colour = look.GetDescText().colour;
}

void XevtSymbolAxis::MoveToDb(XevtSymbolAxis* axis, GzDbDatabase* source, GzDbDatabase* destination) {
  if (!axis || !source || !destination) return;
  axis->assertWriteEnabled(true, true);
  if (destination->ltscale() != 0) {
    axis->setLinetypeScale(source->ltscale() * axis->linetypeScale() / destination->ltscale());
  }
  axis->setMaterial(destination->currentMaterialId());
  axis->setLinetype(destination->continuousLinetypeId());

  XevtCopyUtil::NamePairs renamed;
  const XEVTString& linetype = axis->style_.GetAxis().linetypeName;
  if (XeVTCoreAPI::GetLinetypeId(linetype, destination).isNull()) {
    XevtCopyUtil::CopyGzadLineType(source, destination, {linetype}, renamed);
  }
  const XEVTString& textStyle = axis->style_.GetDescText().textStyle;
  if (!HasTextStyle(destination, textStyle)) XevtCopyUtil::CopyGzadTextStyle(source, destination, {textStyle}, renamed);
}

void XevtSymbolAxis::Register() {
  assertReadEnabled();
  tablet_.RegisterNumber();
}

bool XevtSymbolAxis::IsArc() const {
  assertReadEnabled();
  return axisKind_.Get() == kArc;
}

void XevtSymbolAxis::DisableMove() {
  assertWriteEnabled(true, true);
  moveDisabled_ = true;
}

void XevtSymbolAxis::DrawTabletOnly(bool tabletOnly) {
  assertWriteEnabled(true, true);
  tabletOnly_ = tabletOnly;
}

std::int32_t& XevtSymbolAxis::UseUserAngle(End end) {
  XevtAStyleAxis& record = style_.GetAxis();
  return end == kBegin ? record.beginTabletUseUserAngle : record.endTabletUseUserAngle;
}

const wchar_t* XevtSymbolAxis::GetName() const { return SymbolObjectName(XevtObj::kAxis); }

EkIAttribute* XevtSymbolAxis::GetAttribute(std::int32_t attribute, int index) {
  switch (attribute) {
    case XevtAtt::kPoint:
      return HandOutItem(*this, points_, index);
    case XevtAtt::kDescPoint:
      return HandOut(*this, tabletPoints_[kBegin]);
    case XevtAtt::kEndDescPoint:
      return HandOut(*this, tabletPoints_[kEnd]);
    case XevtAtt::kTablet:
      return HandOut(*this, tablet_);
    case XevtAtt::kStyle:
      return HandOut(*this, styleLink_);
    case XevtAtt::kSymbolBehavior:
      return HandOut(*this, behaviour_);
    case XevtAtt::kAxisKind:
      return HandOut(*this, axisKind_);
    default:
      return XevtSymbol::GetAttribute(attribute, index);
  }
}

bool XevtSymbolAxis::GetAttrNum(std::int32_t attribute, int& count) {
  if (attribute != XevtAtt::kPoint) return XevtSymbol::GetAttrNum(attribute, count);
  count = static_cast<int>(points_.size());
  return true;
}

bool XevtSymbolAxis::SetAttrNum(std::int32_t attribute, int count) {
  return attribute == XevtAtt::kPoint ? ResizeList(*this, points_, count) : XevtSymbol::SetAttrNum(attribute, count);
}

Gzad::ErrorStatus XevtSymbolAxis::subOpen(GzDb::OpenMode mode) {
  const Gzad::ErrorStatus status = XevtSymbol::subOpen(mode);
  changeType_ = 0;
  return status;
}

Gzad::ErrorStatus XevtSymbolAxis::subClose() {
  const Gzad::ErrorStatus status = XevtSymbol::subClose();
  if (status == Gzad::eOk && isNewObject() && !formworkStamp_) Register();
  return status;
}

Gzad::ErrorStatus XevtSymbolAxis::subErase(bool erasing) {
  if (const Gzad::ErrorStatus status = XevtSymbol::subErase(erasing); status != Gzad::eOk) return status;
  if (erasing) {
    tablet_.UnregisterNumber();
  } else {
    tablet_.RegisterNumber();
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolAxis::subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                               bool isPrimary) const {
  const Gzad::ErrorStatus status = XevtSymbol::subDeepClone(owner, clone, mapping, isPrimary);
  if (status == Gzad::eOk && mapping.deepCloneContext() == GzDb::kDcExplode) tablet_.UnregisterNumber();
  return status;
}

// Stored order: append only.
std::int32_t XevtSymbolAxis::Fields(auto& filer, auto& axis) {
  const std::int32_t version = filer.Version(kVersion);
  filer.template List<std::int16_t>(axis.points_);
  filer.Field(axis.tablet_, axis.tabletPoints_[kEnd], axis.style_);
  if (version >= 2) filer.Field(axis.behaviour_);
  if (version >= 3) filer.Field(axis.tabletPoints_[kBegin]);
  if (version >= 6) filer.Field(axis.axisKind_);
  if (version >= 7) filer.Field(axis.moveDisabled_);
  if (version >= 8) filer.Field(axis.tabletOnly_);
  return version;
}

void XevtSymbolAxis::Upgrade(std::int32_t storedVersion) {
  if (storedVersion < 3) {
    if (!points_.empty()) tabletPoints_[kBegin].point = Point(0);
    if (points_.size() >= 2) tabletPoints_[kEnd].point = Point(1);
  }
  if (storedVersion < 4) {
    for (const End end : kEnds) {
      double& angle = tabletPoints_[end].angle;
      angle = UpgradedTabletAngle(angle);
      UseUserAngle(end) = angle != 0;
    }
  }
  if (storedVersion < 5) tablet_.DescribeByNumber(style_.GetDescText().prefix);
}

Gzad::ErrorStatus XevtSymbolAxis::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  const std::int32_t version = Fields(reader, *this);
  if (!reader.Ok()) return reader.Status();
  Upgrade(version);
  formworkStamp_ = XevtDbInfo::IsXevxStamp(database());
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolAxis::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}
