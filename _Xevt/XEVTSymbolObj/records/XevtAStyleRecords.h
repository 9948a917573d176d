#pragma once

#include <numbers>

#include "XEVTSymbolObj/records/XevtTableRecord.h"

// The groups of values that symbol styles are made of. Colours are the host's colour indexes, line weights hundredths
// of a millimetre, sizes paper lengths in millimetres. No value is checked.

class GZ_API XevtAStyleDescTablet : public XevtTableRecord {
 public:
  XevtAStyleDescTablet();

  std::int32_t colour = 0;
  std::int32_t shape = 0;
  double size = 8;
  std::int32_t lineWeight = 0;
};

class GZ_API XevtAStyleAxis : public XevtTableRecord {
 public:
  XevtAStyleAxis();

  std::int32_t colour = 0;
  std::int32_t lineWeight = 0;
  XEVTString linetypeName;
  std::int32_t beginTabletVisible = 1;
  std::int32_t endTabletVisible = 1;
  std::int32_t beginTabletUseUserAngle = 0;
  std::int32_t endTabletUseUserAngle = 0;

 private:
  void Upgrade(std::int32_t storedVersion) override;
};

// What cotes and levels have in common; they file it in different orders.
class GZ_API XevtAStyleElevation : public XevtTableRecord {
 public:
  std::int32_t colour = 0;
  std::int32_t symbol = 0;
  std::int32_t lineWeight = 0;
  std::int32_t hasAddLine = 0;
  double size = 1;
  std::int32_t plusSign = 0;
  std::int32_t suppressTrailingZeros = 0;

 protected:
  using XevtTableRecord::XevtTableRecord;
};

class GZ_API XevtAStyleCote : public XevtAStyleElevation {
 public:
  XevtAStyleCote();
};

class GZ_API XevtAStyleLevel : public XevtAStyleElevation {
 public:
  XevtAStyleLevel();
};

class GZ_API XevtAStyleSectionMark : public XevtTableRecord {
 public:
  XevtAStyleSectionMark();

  std::int32_t colour = 0;
  std::int32_t shape = 0;
  double size = 8;
  std::int32_t lineWeight = 0;
  XEVTString arrow;  // The name of the arrowhead's block.
};

class GZ_API XevtAStyleSectionDesc : public XevtTableRecord {
 public:
  XevtAStyleSectionDesc();

  using XevtTableRecord::GetValue;
  bool GetValue(std::int32_t /*parameter*/, double& /*value*/, int /*index*/) override { return false; }

  std::int32_t colour = 0;
  std::int32_t lineWeight = 0;
  std::int16_t underline = 0;
  std::int16_t hasPrefix = 0;
  XEVTString prefix;
};

class GZ_API XevtAStyleHoleSymbol : public XevtTableRecord {
 public:
  XevtAStyleHoleSymbol();
  bool operator==(const XevtAStyleHoleSymbol& other) const { return HasSameValues(other); }

  std::int32_t colour = 0;
  std::int32_t lineWeight = 0;
  std::int32_t fillColour = 0;
  std::int32_t orientation = 0;
  double angle = std::numbers::pi / 12;
  double offset = 4;
  bool isFill = true;
};

class GZ_API XevtAStyleHoleCastSymbol : public XevtTableRecord {
 public:
  XevtAStyleHoleCastSymbol();
  bool operator==(const XevtAStyleHoleCastSymbol& other) const { return HasSameValues(other); }

  std::int32_t colour = 253;
  std::int32_t lineWeight = 18;
  std::int32_t fillColour = 253;
  std::int32_t symbolType = 1;
};

// The line of a vertical section or of a detail mark.
class GZ_API XevtAStyleVerticalSectionLine : public XevtTableRecord {
 public:
  XevtAStyleVerticalSectionLine();

  std::int32_t visible = 1;
  GzDbObjectId linetype;
  std::int32_t colour = 0;
  std::int32_t lineWeight = 0;
};

class GZ_API XevtAStyleVerticalSectionJunction : public XevtTableRecord {
 public:
  XevtAStyleVerticalSectionJunction();

  std::int32_t visible = 0;
  std::int32_t symbolKind = 0;
  std::int32_t colour = 0;
  std::int32_t lineWeight = 0;
  double size = 0;
};

class GZ_API XevtAStyleDescriptionPosition : public XevtTableRecord {
 public:
  XevtAStyleDescriptionPosition();

  std::int32_t position = 0;
};

class GZ_API XevtADetailMarkDescPosition : public XevtTableRecord {
 public:
  XevtADetailMarkDescPosition();

  std::int32_t position = 1;
};

// Never filed.
class GZ_API XevtAStyleAction : public XevtTableRecord {
 public:
  XevtAStyleAction();

  std::int32_t move = 2;
};
