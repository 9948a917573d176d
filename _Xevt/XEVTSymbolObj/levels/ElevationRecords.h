#pragma once

#include "XEVTSymbolObj/records/XevtTableRecord.h"

// A level, in model units, at a point of the drawing. The text follows the number.
class GZ_API XevtAElevation : public XevtTableRecord {
 public:
  GzGePoint3d point;
  double level = 0;
  XEVTString text;

 protected:
  using XevtTableRecord::XevtTableRecord;
};

// One mark of a cote. Its point is the apex.
class GZ_API XevtASingleCote : public XevtAElevation {
 public:
  XevtASingleCote();

  using XevtTableRecord::SetValue;
  // Any value but 0 is true.
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  bool isMain = false;
  bool isInverted = false;  // It hangs below its point.
};

// The data of a level symbol. Its point is the centre.
class GZ_API XevtALevel : public XevtAElevation {
 public:
  XevtALevel();

  using XevtTableRecord::GetValue;
  using XevtTableRecord::SetValue;
  bool GetValue(std::int32_t /*parameter*/, std::int32_t& /*value*/, int /*index*/) override { return false; }
  bool SetValue(std::int32_t /*parameter*/, std::int32_t /*value*/, int /*index*/) override { return false; }

  bool noValue = false;  // Dashes stand in place of the number. It is filed, but has no parameter.
};
