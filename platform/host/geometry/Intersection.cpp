#include "platform/host/geometry/Intersection.h"

#include <algorithm>

// Two curves are intersected by their carriers, the whole line or circle of each. Of the candidates that this gives,
// those count that lie on both curves.

namespace {

// What rounding leaves uncertain in a result that was worked out from lengths of this size.
double Tolerance(double size) { return GzGeContext::gTol.equalPoint + 1e-12 * size; }

struct Carrier {
  GzGePoint3d point;  // On the line, or the centre.
  GzGeVector3d axis;  // The direction of the line, or the normal; of unit length or zero.
  bool isCircle = false;
  double radius = 0;

  double Size() const { return point.asVector().length() + radius; }
};

Carrier CarrierOf(const GzGeCurve3d& curve) {
  if (const auto* line = dynamic_cast<const GzGeLinearEnt3d*>(&curve)) return {line->pointOnLine(), line->direction()};
  const auto* arc = dynamic_cast<const GzGeCircArc3d*>(&curve);
  if (!arc) return {};
  if (arc->isDegenerate()) return {arc->startPoint(), (arc->endPoint() - arc->startPoint()).normal()};
  return {arc->center(), arc->normal(), true, arc->radius()};
}

GzGePoint3dArray LineWithLine(const Carrier& a, const Carrier& b) {
  const GzGeVector3d n = a.axis.crossProduct(b.axis);
  if (n.isZeroLength()) return {};
  return {a.point + a.axis * ((b.point - a.point).crossProduct(b.axis).dotProduct(n) / n.dotProduct(n))};
}

// With the sphere that has the circle for its equator.
GzGePoint3dArray LineWithCircle(const Carrier& line, const Carrier& circle, double tolerance) {
  const GzGePoint3d foot = line.point + line.axis * line.axis.dotProduct(circle.point - line.point);
  const double distance = foot.distanceTo(circle.point);
  if (distance >= circle.radius - tolerance) return {foot};
  const double halfChord = std::sqrt((circle.radius - distance) * (circle.radius + distance));
  return {foot - line.axis * halfChord, foot + line.axis * halfChord};
}

// The line that holds all common points of two circles; without a direction for concentric ones in parallel planes.
Carrier CommonLine(const Carrier& a, const Carrier& b) {
  const GzGeVector3d between = b.point - a.point;
  if (!a.axis.isParallelTo(b.axis)) {
    const GzGeVector3d along = a.axis.crossProduct(b.axis).normal();
    const GzGeVector3d across = along.crossProduct(a.axis);
    return {a.point + across * (b.axis.dotProduct(between) / b.axis.dotProduct(across)), along};
  }
  if (between.isZeroLength()) return {};
  const double distance = between.length();
  const double reach = (distance + (a.radius - b.radius) * (a.radius + b.radius) / distance) / 2;
  return {a.point + between.normal() * reach, a.axis.crossProduct(between).normal()};
}

GzGePoint3dArray Candidates(const Carrier& a, const Carrier& b, double tolerance) {
  if (a.axis.isZeroLength() || b.axis.isZeroLength()) return {};
  if (a.isCircle && b.isCircle) return Candidates(CommonLine(a, b), a, tolerance);
  if (a.isCircle) return LineWithCircle(b, a, tolerance);
  return b.isCircle ? LineWithCircle(a, b, tolerance) : LineWithLine(a, b);
}

}  // namespace

GzGePoint3dArray GzGeCurve3d::intersectWith(const GzGeCurve3d& other) const {
  const Carrier a = CarrierOf(*this);
  const Carrier b = CarrierOf(other);
  const double size = a.Size() + b.Size();
  GzGePoint3dArray points = Candidates(a, b, Tolerance(size));
  std::erase_if(points, [&](const GzGePoint3d& point) {
    const double tolerance = Tolerance(size + point.asVector().length());
    return !(distanceTo(point) <= tolerance && other.distanceTo(point) <= tolerance);
  });
  return points;
}

void stand_in::AddDistinct(GzGePoint3dArray& points, const GzGePoint3dArray& more) {
  for (const GzGePoint3d& point : more) {
    const double tolerance = Tolerance(point.asVector().length());
    if (std::ranges::none_of(points, [&](const GzGePoint3d& known) { return known.distanceTo(point) <= tolerance; })) {
      points.push_back(point);
    }
  }
}
