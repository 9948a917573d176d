#pragma once

#include "Tessary/GzGeVector.h"

// An affine map of the plane: each row holds two factors and a shift. The identity by default.
class GzGeMatrix2d {
 public:
  friend bool operator==(const GzGeMatrix2d&, const GzGeMatrix2d&) = default;

  double entry[2][3] = {{1, 0, 0}, {0, 1, 0}};
};

// An affine map of space: each row holds three factors and a shift. The identity by default.
class GZ_API GzGeMatrix3d {
 public:
  static GzGeMatrix3d translation(const GzGeVector3d& shift);
  // Counter-clockwise about the axis through the centre; the identity for a zero axis.
  static GzGeMatrix3d rotation(double angle, const GzGeVector3d& axis, const GzGePoint3d& centre = {});
  static GzGeMatrix3d scaling(double factor, const GzGePoint3d& centre = {});
  // In the plane through the point; the identity for a zero normal.
  static GzGeMatrix3d mirroring(const GzGePoint3d& point, const GzGeVector3d& normal);

  // The right-hand map is applied first.
  GzGeMatrix3d operator*(const GzGeMatrix3d& right) const;
  GzGePoint3d operator*(const GzGePoint3d& point) const;
  GzGeVector3d operator*(const GzGeVector3d& vector) const;
  friend bool operator==(const GzGeMatrix3d&, const GzGeMatrix3d&) = default;

  double entry[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};
