/*
 * Builds arcs from three points, two angles or a bulge, and finds points on arcs and straight
 * pieces. Whatever it is built from, an arc ends up as a centre, unit normal, radius, sweep and
 * two end points, the sweep running from the start about the normal. Points that do not bend leave
 * a degenerate arc, which pointAt and closestPointTo treat as the segment between its ends.
 */
#include "Tessary/GzGeCurve.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

GzGeVector3d UnitNormal(const GzGeVector3d& normal) {
  return normal.isZeroLength() ? GzGeVector3d{0, 0, 1} : normal.normal();
}

GzGeVector3d Turned(GzGeVector3d vector, double angle, const GzGeVector3d& axis) {
  return vector.rotateBy(angle, axis);
}

}  // namespace

GzGePoint3d GzGeLinearEnt3d::closestPointTo(const GzGePoint3d& point) const {
  if (span_.isZeroLength()) return origin_;
  // The quotient counts in spans from the origin, so the limits are in spans too, not in lengths.
  return origin_ + span_ * std::clamp(span_.dotProduct(point - origin_) / span_.dotProduct(span_), least_, greatest_);
}

GzGeCircArc3d::GzGeCircArc3d(const GzGePoint3d& start, const GzGePoint3d& through, const GzGePoint3d& end)
    : start_(start), end_(end), centre_(gzgeMidpoint(start, end)) {
  const GzGeVector3d a = through - start;
  const GzGeVector3d b = end - start;
  const GzGeVector3d turn = a.normal().crossProduct(b.normal());
  // Points in one line, or a middle point that falls on an end, have no circle. Unit vectors keep
  // this test independent of the arc's size.
  if (turn.isZeroLength()) return;

  const GzGeVector3d n = a.crossProduct(b);
  centre_ = start + (b * a.dotProduct(a) - a * b.dotProduct(b)).crossProduct(n) / (2 * n.dotProduct(n));
  normal_ = turn.normal();
  radius_ = centre_.distanceTo(start);
  // Twice the turn at the middle point, which stays exact for a flat arc, unlike an angle at the far centre.
  const GzGeVector3d onward = end - through;
  sweep_ = 2 * std::atan2(a.crossProduct(onward).length(), a.dotProduct(onward));
}

GzGeCircArc3d GzGeCircArc3d::circle(const GzGePoint3d& centre, const GzGeVector3d& normal, double radius) {
  return fromAngles(centre, normal, radius, 0, 0);
}

GzGeCircArc3d GzGeCircArc3d::fromAngles(const GzGePoint3d& centre, const GzGeVector3d& normal, double radius,
                                        double startAngle, double endAngle) {
  GzGeCircArc3d arc;
  arc.centre_ = centre;
  arc.normal_ = UnitNormal(normal);
  arc.radius_ = std::abs(radius);
  const double sweep = std::fmod(endAngle - startAngle, kTurn);
  // Equal angles mean a full turn, on which circle() relies. From 350 to 10 degrees the remainder
  // is -340, which becomes 20.
  arc.sweep_ = sweep > 0 ? sweep : sweep + kTurn;
  const GzGeVector3d reference = arc.normal_.perpVector();
  arc.start_ = centre + Turned(reference, startAngle, arc.normal_) * arc.radius_;
  arc.end_ = arc.isClosed() ? arc.start_ : centre + Turned(reference, endAngle, arc.normal_) * arc.radius_;
  return arc;
}

GzGeCircArc3d GzGeCircArc3d::fromBulge(const GzGePoint3d& start, const GzGePoint3d& end, double bulge) {
  const GzGeVector3d left = gzgeTo3d(gzgeTo2d(end - start).perpVector());
  // A bulge of 0 puts the middle point on the chord, so a straight edge comes out degenerate.
  return {start, gzgeMidpoint(start, end) - left * (bulge / 2), end};
}

bool GzGeCircArc3d::isClosed() const { return sweep_ >= kTurn; }

// Measured from the same reference direction as in fromAngles, so the angle can be passed back
// there.
double GzGeCircArc3d::startAngle() const { return normal_.perpVector().angleTo(start_ - centre_, normal_); }

double GzGeCircArc3d::bulge() const { return std::tan(sweep_ / 4) * (normal_.z < 0 ? -1 : 1); }

GzGePoint3d GzGeCircArc3d::pointAt(double fraction) const {
  if (isDegenerate()) return start_ + (end_ - start_) * fraction;
  return centre_ + Turned(start_ - centre_, sweep_ * fraction, normal_);
}

GzGePoint3d GzGeCircArc3d::closestPointTo(const GzGePoint3d& point) const {
  if (isDegenerate()) return GzGeLineSeg3d(start_, end_).closestPointTo(point);
  GzGeVector3d radial = point - centre_;
  radial = radial - normal_ * normal_.dotProduct(radial);
  // On the axis all points of the arc are equally far, so the start serves.
  if (radial.isZeroLength()) return start_;
  if ((start_ - centre_).angleTo(radial, normal_) <= sweep_) return centre_ + radial.normal() * radius_;
  return start_.distanceTo(point) <= end_.distanceTo(point) ? start_ : end_;
}
