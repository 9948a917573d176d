/*
 * Gives the directions and angles on which the curves and matrices build. Vectors without a usable
 * direction become zero vectors here instead of dividing by zero, and the angle functions answer 0
 * for them.
 */
#include "Tessary/GzGeVector.h"

#include <numbers>

#include "Tessary/GzGeMatrix.h"

const GzGeVector3d GzGeVector3d::kXAxis{1, 0, 0};
const GzGeVector3d GzGeVector3d::kYAxis{0, 1, 0};
const GzGeVector3d GzGeVector3d::kZAxis{0, 0, 1};

bool GzGeVector3d::isParallelTo(const GzGeVector3d& v) const {
  return !isZeroLength() && !v.isZeroLength() && normal().crossProduct(v.normal()).isZeroLength();
}

GzGeVector3d GzGeVector3d::normal() const {
  const double size = length();
  // A length that is infinite or not a number fails this test too, so callers need to check only
  // for zero length.
  return size > 0 && std::isfinite(size) ? *this / size : GzGeVector3d{};
}

GzGeVector3d GzGeVector3d::perpVector() const {
  if (x != 0 || y != 0) return GzGeVector3d{-y, x, 0}.normal();
  return z != 0 ? kXAxis : GzGeVector3d{};
}

double GzGeVector3d::angleTo(const GzGeVector3d& v) const {
  const GzGeVector3d from = normal();
  const GzGeVector3d to = v.normal();
  if (from.isZeroLength() || to.isZeroLength()) return 0;
  // Unlike an arc cosine, this keeps its precision near 0 and half a turn.
  return std::atan2(from.crossProduct(to).length(), from.dotProduct(to));
}

double GzGeVector3d::angleTo(const GzGeVector3d& v, const GzGeVector3d& axis) const {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  const double angle = angleTo(v);
  if (normal().crossProduct(v.normal()).dotProduct(axis) >= 0) return angle;
  // For a tiny angle the difference rounds to a full turn, so 0 is given and the result stays
  // below a full turn.
  return kFullTurn - angle < kFullTurn ? kFullTurn - angle : 0;
}

GzGeVector3d& GzGeVector3d::rotateBy(double angle, const GzGeVector3d& axis) {
  return transformBy(GzGeMatrix3d::rotation(angle, axis));
}

GzGeVector3d& GzGeVector3d::transformBy(const GzGeMatrix3d& matrix) { return *this = matrix * *this; }

GzGePoint3d& GzGePoint3d::transformBy(const GzGeMatrix3d& matrix) { return *this = matrix * *this; }
