/*
 * Draws and edits the title of a cut view, made of an optional prefix and the label twice with a
 * dash between. Text() builds that string afresh on each call, taking the label from the linked
 * mark when there is a pointer and from the own tablet otherwise. Drawing, the corner grip and
 * GetText all go through it, so they agree on the same words. The place record holds the centre
 * and the angle that drawing, grips and transformations share.
 */
#include "XEVTSymbolObj/sections/XevtSymbolSectionDesc.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/base/XevtManipulator.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionMark.h"
#include "XEVTSymbolObj/tablets/LabelText.h"

namespace {

constexpr std::int32_t kVersion = 1;

// The values are the positions at which subGetGripPoints adds the points, so the two must change
// together.
enum Grip { kMoveGrip = 0, kTurnGrip = 1 };

}  // namespace

EK_DEFINE_FILED_CLASS(XevtSymbolSectionDesc, XevtSymbolSectionBase, L"XEVT_SYMBOL_SECTION_DESC", kSymbolAppName);

XevtSymbolSectionDesc::XevtSymbolSectionDesc() { InitializeTablet(style_(this).GetDescText()); }

// Delegates to the default constructor first, so that the tablet is initialised with this object's
// own text record and not the source's. The assignment then brings in the data.
XevtSymbolSectionDesc::XevtSymbolSectionDesc(const XevtSymbolSectionDesc& source) : XevtSymbolSectionDesc() {
  *this = source;
}

// stylePointer_ is not assigned, because it is bound to the style_ of its own object.
XevtSymbolSectionDesc& XevtSymbolSectionDesc::operator=(const XevtSymbolSectionDesc& source) {
  if (this == &source) return *this;
  XevtSymbolSectionBase::operator=(source);
  AssignWithoutRenumbering(style_, source.style_);
  place_ = source.place_;
  return *this;
}

const wchar_t* XevtSymbolSectionDesc::GetName() const { return SymbolObjectName(XevtObj::kSectionDesc); }

EkIAttribute* XevtSymbolSectionDesc::GetAttribute(std::int32_t attribute, int index) {
  if (attribute == XevtAtt::kStyle) return HandOut(*this, stylePointer_);
  if (attribute == XevtAtt::kSectionDesc) return HandOut(*this, place_);
  return XevtSymbolSectionBase::GetAttribute(attribute, index);
}

// Reads the mark at the time of the call, so a title follows its mark even before the label stored
// here is updated.
XEVTString XevtSymbolSectionDesc::ShownLabel() const {
  if (Partner().isNull()) return Description();
  XevtTManipulator<XevtSymbolSectionMark> access(Partner());
  XevtSymbolSectionMark* mark = access.OpenItem(GzDb::kForRead);
  return mark ? mark->GetTabletPosition()->GetDescription() : XEVTString();
}

XEVTString XevtSymbolSectionDesc::Text() const {
  const XevtAStyleSectionDesc& record = style_.GetDesc();
  const XEVTString label = ShownLabel();
  const XEVTString prefix = record.hasPrefix != 0 ? record.prefix : XEVTString();
  // With the prefix "Section " and the label A this gives "Section A-A".
  return WithNumberFont(prefix + label + L"-" + label, style_.GetDescText());
}

void XevtSymbolSectionDesc::GetText(XEVTString& text) const { text = Text(); }

void XevtSymbolSectionDesc::Draw(XevtIDrawContext& context) const {
  if (!AreDrawable(place_.descPoint, place_.descAngle, style_.GetDescText().height * DrawingFactor())) return;
  context.SetFillType(kGzGiFillNever);
  GzDbMText text = CentredLabel(Text(), style_.GetDescText(), DrawingFactor());
  text.setLocation(place_.descPoint);
  // The angle is corrected on the text object alone; the stored one stays as it is.
  text.setRotation(CorrectAngle(place_.descAngle));
  context.MText(text, true);
  // The underline is measured from the finished text, so the text object must be complete by now.
  if (style_.GetDesc().underline != 0) DrawUnderline(context, text.actualWidth(), text.actualHeight());
}

// By the stored angle, so that the line lies above a text that was turned to be readable.
void XevtSymbolSectionDesc::DrawUnderline(XevtIDrawContext& context, double textWidth, double textHeight) const {
  const GzGeVector3d along = gzgeDirection(place_.descAngle);
  // Half the height reaches the text's edge and the other 0.2 is the gap. The line also extends
  // 0.2 of the height past the text on both sides: for a text 10 wide and 2 high it lies 1.4 from
  // the centre and is 10.8 long.
  const GzGePoint3d middle = place_.descPoint - along.perpVector() * (0.7 * textHeight);
  const GzGeVector3d half = along * (0.5 * textWidth + 0.2 * textHeight);
  SetPen(context, style_.GetDesc().colour, style_.GetDesc().lineWeight);
  DrawLine(context, middle - half, middle + half);
}

Gzad::ErrorStatus XevtSymbolSectionDesc::subTransformBy(const GzGeMatrix3d& matrix) {
  assertWriteEnabled(true, true);
  return place_.TransformDataBy(matrix);
}

Gzad::ErrorStatus XevtSymbolSectionDesc::subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& /*snapModes*/,
                                                          GzDbIntArray& /*geometryIds*/) const {
  points.push_back(place_.descPoint);
  // Uses the stored angle, not the corrected one that Draw gives to the text.
  points.push_back(place_.descPoint + ToTextCorner(Text(), style_.GetDescText(), place_.descAngle));
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolSectionDesc::subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  assertWriteEnabled(true, true);
  for (const int index : indices) {
    if (index == kMoveGrip) {
      place_.descPoint += offset;
    } else if (index == kTurnGrip) {
      RotateText(place_.descAngle, offset, style_.GetDescText());
      // The corrected angle is stored here, because the underline and the corner grip go by the
      // stored angle.
      place_.descAngle = CorrectAngle(place_.descAngle);
    }
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolSectionDesc::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbolSectionBase::kpfInFields(filer));
  reader.Version(kVersion);
  // Place before style, as kpfOutFields writes them.
  reader.Field(place_, style_);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolSectionDesc::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbolSectionBase::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.Field(place_, style_);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbolSectionDesc::lqfInFields(GzDbLqfFiler* filer) {
  LqfReader reader(filer, XevtSymbolSectionBase::lqfInFields(filer));
  reader.Level(L"XevtSymbolSectionDesc", kVersion);
  reader.Field(place_, style_);
  return reader.Status();
}
