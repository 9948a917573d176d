/*
 * Builds affine maps and applies them. The first three columns hold what the map does to the unit
 * axes and the fourth holds its shift, which points take on and vectors do not. Rotation, scaling,
 * mirroring and the product each give their linear part as a function to Affine, which reads the
 * columns off it.
 */
#include "Tessary/GzGeMatrix.h"

namespace {

void SetColumn(GzGeMatrix3d& matrix, int column, const GzGeVector3d& v) {
  matrix.entry[0][column] = v.x;
  matrix.entry[1][column] = v.y;
  matrix.entry[2][column] = v.z;
}

// The map that does to vectors what `linear` does, and takes the point `from` to `to`.
GzGeMatrix3d Affine(const auto& linear, const GzGePoint3d& from, const GzGePoint3d& to) {
  GzGeMatrix3d matrix;
  SetColumn(matrix, 0, linear({1, 0, 0}));
  SetColumn(matrix, 1, linear({0, 1, 0}));
  SetColumn(matrix, 2, linear({0, 0, 1}));
  // The shift makes up for what the linear part does to `from`. Scaling by 2 about x = 1 gives 1 -
  // 2 = -1, and 2 * 1 - 1 is 1 again.
  SetColumn(matrix, 3, to.asVector() - linear(from.asVector()));
  return matrix;
}

}  // namespace

GzGeMatrix3d GzGeMatrix3d::translation(const GzGeVector3d& shift) {
  GzGeMatrix3d matrix;
  SetColumn(matrix, 3, shift);
  return matrix;
}

GzGeMatrix3d GzGeMatrix3d::rotation(double angle, const GzGeVector3d& axis, const GzGePoint3d& centre) {
  const GzGeVector3d unit = axis.normal();
  if (unit.isZeroLength()) return {};
  const auto turn = [&](const GzGeVector3d& v) {
    const GzGeVector3d along = unit * unit.dotProduct(v);
    // The part along the axis stays, and the rest turns in the plane across it.
    return along + (v - along) * std::cos(angle) + unit.crossProduct(v) * std::sin(angle);
  };
  return Affine(turn, centre, centre);
}

GzGeMatrix3d GzGeMatrix3d::scaling(double factor, const GzGePoint3d& centre) {
  return Affine([&](const GzGeVector3d& v) { return v * factor; }, centre, centre);
}

GzGeMatrix3d GzGeMatrix3d::mirroring(const GzGePoint3d& point, const GzGeVector3d& normal) {
  const GzGeVector3d unit = normal.normal();
  return Affine([&](const GzGeVector3d& v) { return v - unit * (2 * unit.dotProduct(v)); }, point, point);
}

GzGeMatrix3d GzGeMatrix3d::operator*(const GzGeMatrix3d& right) const {
  // The right map acts first, so swapping the factors gives another map.
  return Affine([&](const GzGeVector3d& v) { return *this * (right * v); }, {}, *this * (right * GzGePoint3d{}));
}

GzGePoint3d GzGeMatrix3d::operator*(const GzGePoint3d& point) const {
  return GzGePoint3d{entry[0][3], entry[1][3], entry[2][3]} + *this * point.asVector();
}

GzGeVector3d GzGeMatrix3d::operator*(const GzGeVector3d& vector) const {
  const auto row = [&](int i) { return vector.dotProduct({entry[i][0], entry[i][1], entry[i][2]}); };
  return {row(0), row(1), row(2)};
}
