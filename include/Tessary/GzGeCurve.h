#pragma once

#include <limits>

#include "Tessary/GzGeVector.h"

struct GzGePlane {
  GzGePoint3d origin{};
  GzGeVector3d normal{0, 0, 1};
};

// A straight or circular curve in space; geometry in plan uses the same classes at z = 0. Points count as equal within
// GzGeContext::gTol, widened far from the origin to what a double can still tell apart.
class GZ_API GzGeCurve3d {
 public:
  virtual ~GzGeCurve3d() = default;

  virtual GzGePoint3d closestPointTo(const GzGePoint3d& point) const = 0;
  double distanceTo(const GzGePoint3d& point) const { return closestPointTo(point).distanceTo(point); }

  // The at most two points that lie on both curves, ends included. Curves that run along each other have none.
  GzGePoint3dArray intersectWith(const GzGeCurve3d& other) const;
};

// What lines, rays and segments share. One without a direction is a single point and intersects nothing.
class GZ_API GzGeLinearEnt3d : public GzGeCurve3d {
 public:
  const GzGePoint3d& pointOnLine() const { return origin_; }
  // Of unit length, or zero.
  GzGeVector3d direction() const { return span_.normal(); }

  GzGePoint3d closestPointTo(const GzGePoint3d& point) const override;

 protected:
  static constexpr double kEndless = std::numeric_limits<double>::infinity();

  // The points origin + t * span for t from `least` to `greatest`.
  GzGeLinearEnt3d(const GzGePoint3d& origin, const GzGeVector3d& span, double least, double greatest)
      : origin_(origin), span_(span), least_(least), greatest_(greatest) {}

 private:
  GzGePoint3d origin_;
  GzGeVector3d span_;
  double least_;
  double greatest_;
};

class GZ_API GzGeLine3d final : public GzGeLinearEnt3d {
 public:
  GzGeLine3d(const GzGePoint3d& point, const GzGeVector3d& direction)
      : GzGeLinearEnt3d(point, direction, -kEndless, kEndless) {}
};

class GZ_API GzGeRay3d final : public GzGeLinearEnt3d {
 public:
  GzGeRay3d(const GzGePoint3d& start, const GzGeVector3d& direction) : GzGeLinearEnt3d(start, direction, 0, kEndless) {}
};

class GZ_API GzGeLineSeg3d final : public GzGeLinearEnt3d {
 public:
  GzGeLineSeg3d(const GzGePoint3d& start, const GzGePoint3d& end)
      : GzGeLinearEnt3d(start, end - start, 0, 1), end_(end) {}

  const GzGePoint3d& startPoint() const { return pointOnLine(); }
  const GzGePoint3d& endPoint() const { return end_; }

 private:
  GzGePoint3d end_;
};

// A circle, or an arc that runs counter-clockwise about its normal.
class GZ_API GzGeCircArc3d final : public GzGeCurve3d {
 public:
  // The normal follows the turning sense of the points. Three points in line give a degenerate arc: it has a zero
  // normal, radius and sweep, and behaves as the segment from start to end.
  GzGeCircArc3d(const GzGePoint3d& start, const GzGePoint3d& through, const GzGePoint3d& end);

  // A zero normal counts as the Z axis, and the radius by its magnitude.
  static GzGeCircArc3d circle(const GzGePoint3d& centre, const GzGeVector3d& normal, double radius);
  // Angles are measured from the normal's perpVector, which is the X axis for an arc in plan. The end angle may be the
  // smaller one; equal angles give the whole circle.
  static GzGeCircArc3d fromAngles(const GzGePoint3d& centre, const GzGeVector3d& normal, double radius,
                                  double startAngle, double endAngle);
  // An arc in plan. The bulge is the tangent of a quarter of the sweep, and negative for a clockwise arc.
  static GzGeCircArc3d fromBulge(const GzGePoint3d& start, const GzGePoint3d& end, double bulge);

  bool isDegenerate() const { return normal_ == GzGeVector3d{}; }
  bool isClosed() const;
  const GzGePoint3d& center() const { return centre_; }
  // Of unit length.
  const GzGeVector3d& normal() const { return normal_; }
  double radius() const { return radius_; }
  double startAngle() const;
  double sweep() const { return sweep_; }
  double bulge() const;

  const GzGePoint3d& startPoint() const { return start_; }
  const GzGePoint3d& endPoint() const { return end_; }
  // 0 gives the start and 1 the end.
  GzGePoint3d pointAt(double fraction) const;
  GzGePoint3d closestPointTo(const GzGePoint3d& point) const override;

 private:
  GzGeCircArc3d() = default;

  GzGePoint3d start_;
  GzGePoint3d end_;
  GzGePoint3d centre_;
  GzGeVector3d normal_;
  double radius_ = 0;
  double sweep_ = 0;
};
