#include "XeVTRoot/XevtGeSegment.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"

namespace XevtGe {

bool FindFahrestPoints(const GzGePoint2dArray& points, const GzGeVector2d& direction, GzGePoint2d& least,
                       GzGePoint2d& greatest) {
  if (points.empty()) return false;
  const auto along = [&](const GzGePoint2d& point) { return direction.dotProduct(point - points.front()); };
  const auto [first, last] = std::ranges::minmax(points, {}, along);
  if (!(along(last) - along(first) > g_eps.Length() * direction.length())) return false;
  least = first;
  greatest = last;
  return true;
}

void SingleSegment2d::Set(const GzGePoint2d& first, const GzGePoint2d& through, const GzGePoint2d& last) {
  segment_ = {first, last, GzGeCircArc3d(gzgeTo3d(first), gzgeTo3d(through), gzgeTo3d(last)).bulge()};
}

GzGePoint2d SingleSegment2d::GetMiddlePoint() const {
  return gzgeMidpoint(segment_.first, segment_.last) + AsVector().perpVector() * (-segment_.bulge / 2);
}

GzGeCircArc3d SingleSegment2d::GetCircArcSegment() const {
  return GzGeCircArc3d::fromBulge(gzgeTo3d(segment_.first), gzgeTo3d(segment_.last), segment_.bulge);
}

GzGePoint2d SingleSegment2d::GetClosestPoint(const GzGePoint2d& point, bool extend) const {
  const GzGeCircArc3d arc = GetCircArcSegment();
  const GzGePoint3d target = gzgeTo3d(point);
  if (!extend) return gzgeTo2d(arc.closestPointTo(target));
  if (arc.isDegenerate()) return gzgeTo2d(GzGeLine3d(arc.startPoint(), gzgeTo3d(AsVector())).closestPointTo(target));
  return gzgeTo2d(GzGeCircArc3d::circle(arc.center(), arc.normal(), arc.radius()).closestPointTo(target));
}

void SingleSegment2d::GetPerpVectors(GzGeVector2d& start, GzGeVector2d& middle, GzGeVector2d& end) const {
  const GzGeVector3d left = gzgeTo3d(AsVector()).perpVector();
  const auto turned = [&](double angle) { return gzgeTo2d(GzGeVector3d(left).rotateBy(angle, GzGeVector3d::kZAxis)); };
  const double halfSweep = 2 * std::atan(segment_.bulge);
  start = turned(-halfSweep);
  middle = gzgeTo2d(left);
  end = turned(halfSweep);
}

SingleSegment2d SingleSegment3d::CastXY() const {
  SingleSegment2d plan({gzgeTo2d(first_), gzgeTo2d(last_), 0});
  if (isArc_) plan.Set(gzgeTo2d(first_), gzgeTo2d(through_), gzgeTo2d(last_));
  return plan;
}

void SingleSegment3d::Fields(auto& filer, auto& segment) {
  filer.Field(segment.isArc_, segment.first_);
  if (segment.isArc_) filer.Field(segment.through_);
  filer.Field(segment.last_);
}

Gzad::ErrorStatus SingleSegment3d::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer);
  *this = {};
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus SingleSegment3d::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer);
  Fields(writer, *this);
  return writer.Status();
}

}  // namespace XevtGe
