#pragma once

#include <string_view>

#include "Tessary/GzDbCurve.h"
#include "Tessary/GzGiDraw.h"

// Both kinds of text lie in plan, have the metrics of GzGiTextStyle, and intersect nothing. A null style is the default
// one. Setters need write access.

// One line, without format codes. With the modes left and base it starts at its position; with any others it is placed
// by its alignment point.
class GZ_API GzDbText : public GzDbEntity {
  GZ_DECLARE_SHAPE(GzDbText);

  GzDbText(const GzGePoint3d& position, std::wstring_view text, GzDbObjectId style, double height, double rotation);

  const wchar_t* textString() const { return text_.contents.c_str(); }
  // The left end of the base line.
  const GzGePoint3d& position() const { return position_; }
  const GzGePoint3d& alignmentPoint() const { return text_.position; }
  void setAlignmentPoint(const GzGePoint3d& point);
  GzDb::TextHorzMode horizontalMode() const { return text_.horizontal; }
  void setHorizontalMode(GzDb::TextHorzMode mode);
  GzDb::TextVertMode verticalMode() const { return text_.vertical; }
  void setVerticalMode(GzDb::TextVertMode mode);
  // Brings the position into line with the alignment point and the modes.
  void adjustAlignment(const GzDbDatabase* database = nullptr);

 private:
  GzGiText placed() const;

  GzGiText text_;  // At the alignment point.
  GzGePoint3d position_;
};

// Text with format codes: "\P" starts a line, "\\", "\{" and "\}" are those characters, and braces and codes that run
// up to a semicolon, such as "\Fc204;", show nothing. It starts attached at its top left.
class GZ_API GzDbMText : public GzDbEntity {
  GZ_DECLARE_SHAPE(GzDbMText);

  explicit GzDbMText(GzGiText text) : text_(std::move(text)) { text_.multiline = true; }

  const wchar_t* contents() const { return text_.contents.c_str(); }
  void setContents(std::wstring_view contents);
  const GzGePoint3d& location() const { return text_.position; }
  void setLocation(const GzGePoint3d& location);
  void setTextStyle(GzDbObjectId style);
  void setTextHeight(double height);
  // Two ways to say the same.
  void setRotation(double angle);
  void setDirection(const GzGeVector3d& direction);
  // eNotApplicable for any but the Z axis.
  Gzad::ErrorStatus setNormal(const GzGeVector3d& normal);
  void setAttachment(GzDb::AttachmentPoint attachment);

  double actualWidth() const;
  double actualHeight() const;

 private:
  GzGiText text_{.contents = {}, .vertical = GzDb::kTextTop, .multiline = true};
};
