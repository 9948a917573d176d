#pragma once

#include "XEVTSymbolObj/records/XevtTableRecord.h"

// Angles are radians from the X axis about Z. A transformation leaves them in [-pi, pi].

// One end of a section mark, with its label.
class GZ_API XevtASectionMarkPoint : public XevtTableRecord {
 public:
  XevtASectionMarkPoint();
  Gzad::ErrorStatus TransformDataBy(const GzGeMatrix3d& matrix);

  GzGePoint3d markPoint;
  double markAngle = 0;
  GzGePoint3d textPoint;
  double textAngle = 0;
  bool inverted = false;
};

// Where a section description stands.
class GZ_API XevtASectionDescPoint : public XevtTableRecord {
 public:
  XevtASectionDescPoint();
  Gzad::ErrorStatus TransformDataBy(const GzGeMatrix3d& matrix);

  GzGePoint3d descPoint;
  double descAngle = 0;
  bool hasDescription = false;
};
