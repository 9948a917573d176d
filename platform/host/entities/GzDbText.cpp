/*
 * Gives single-line and multiline text entities their filing, their setters and their drawing.
 * Both hold a GzGiText in text_, which the setters change under write access and which drawShape
 * bases its output on. GzDbText also holds position_, which stays as it was after a setter until
 * adjustAlignment derives it anew from the layout of the placed text.
 */
#include "Tessary/GzDbText.h"

#include <algorithm>

#include "platform/host/entities/ShapeClass.h"
#include "platform/host/graphics/TextLayout.h"

namespace {

void TextFields(auto& filer, auto& text) {
  // The same template serves reading and writing, so the two cannot drift apart, but a change of
  // order here changes the filed form of both entities.
  filer.Field(text.contents, text.position, text.height, text.rotation, text.horizontal, text.vertical);
  filer.HardPointer(text.style);
}

}  // namespace

void GzDbText::Fields(auto& filer, auto& entity) {
  TextFields(filer, entity.text_);
  filer.Field(entity.position_);
}
GZ_DEFINE_SHAPE(GzDbText, GzDbEntity);

GzDbText::GzDbText(const GzGePoint3d& position, std::wstring_view text, GzDbObjectId style, double height,
                   double rotation)
    : text_{.contents = std::wstring(text),
            .position = position,
            .height = height,
            .rotation = rotation,
            .style = style},
      position_(position) {}

void GzDbText::setAlignmentPoint(const GzGePoint3d& point) {
  assertWriteEnabled();
  text_.position = point;
}

void GzDbText::setHorizontalMode(GzDb::TextHorzMode mode) {
  assertWriteEnabled();
  text_.horizontal = mode;
}

void GzDbText::setVerticalMode(GzDb::TextVertMode mode) {
  assertWriteEnabled();
  text_.vertical = mode;
}

void GzDbText::adjustAlignment(const GzDbDatabase* /*database*/) {
  assertWriteEnabled();
  position_ = stand_in::TextLayout(placed()).LineStart(0);
}

// Left-aligned text on its base line hangs on position_, and text in other modes on
// text_.position, so setAlignmentPoint does not move the drawn text while both modes have these
// values.
GzGiText GzDbText::placed() const {
  GzGiText text = text_;
  if (text.horizontal == GzDb::kTextLeft && text.vertical == GzDb::kTextBase) text.position = position_;
  return text;
}

bool GzDbText::drawShape(GzGiGeometry& geometry) const {
  geometry.text(placed());
  return true;
}

void GzDbMText::Fields(auto& filer, auto& entity) { TextFields(filer, entity.text_); }
GZ_DEFINE_SHAPE(GzDbMText, GzDbEntity);

void GzDbMText::setContents(std::wstring_view contents) {
  assertWriteEnabled();
  text_.contents = contents;
}

void GzDbMText::setLocation(const GzGePoint3d& location) {
  assertWriteEnabled();
  text_.position = location;
}

void GzDbMText::setTextStyle(GzDbObjectId style) {
  assertWriteEnabled();
  text_.style = style;
}

void GzDbMText::setTextHeight(double height) {
  assertWriteEnabled();
  text_.height = height;
}

void GzDbMText::setRotation(double angle) {
  assertWriteEnabled();
  text_.rotation = angle;
}

void GzDbMText::setDirection(const GzGeVector3d& direction) {
  setRotation(GzGeVector3d::kXAxis.angleTo(direction, GzGeVector3d::kZAxis));
}

// Stores nothing: it only answers whether the direction, whatever its length, is that of the z
// axis.
Gzad::ErrorStatus GzDbMText::setNormal(const GzGeVector3d& normal) {
  assertWriteEnabled();
  return normal.normal() == GzGeVector3d::kZAxis ? Gzad::eOk : Gzad::eNotApplicable;
}

void GzDbMText::setAttachment(GzDb::AttachmentPoint attachment) {
  constexpr GzDb::TextHorzMode kColumns[] = {GzDb::kTextLeft, GzDb::kTextCenter, GzDb::kTextRight};
  // The box of a multiline text ends at its last base line.
  constexpr GzDb::TextVertMode kRows[] = {GzDb::kTextTop, GzDb::kTextVertMid, GzDb::kTextBase};
  assertWriteEnabled();
  // Needs the attachment points to be numbered row by row from kTopLeft. The sixth is cell 5,
  // which gives column 2 and row 1, so right and middle. Values outside the range count as the
  // nearer end of it.
  const int cell = std::clamp(attachment, GzDb::kTopLeft, GzDb::kBottomRight) - GzDb::kTopLeft;
  text_.horizontal = kColumns[cell % 3];
  text_.vertical = kRows[cell / 3];
}

double GzDbMText::actualWidth() const { return stand_in::TextLayout(text_).Width(); }

double GzDbMText::actualHeight() const { return stand_in::TextLayout(text_).Height(); }

bool GzDbMText::drawShape(GzGiGeometry& geometry) const {
  geometry.text(text_);
  return true;
}
