#pragma once

#include "Tessary/GzDbFiler.h"
#include "Tessary/GzGeCurve.h"

// The product's geometry library. A bulge is the tangent of a quarter of an arc's sweep: 0 for a straight segment,
// negative for a clockwise arc.
namespace XevtGe {

struct Tolerance {
  // For numbers without a unit.
  constexpr double Math() const { return 1e-9; }
  // Points that are closer than this are one.
  constexpr double Length() const { return 1e-6; }
};
inline constexpr Tolerance g_eps;

// The sides of the polygon that stands for a circle.
constexpr int CircleApproxNum() { return 72; }

// The points of least and of greatest projection on the direction. False, with the results untouched, when the points
// do not spread along it.
GZ_API bool FindFahrestPoints(const GzGePoint2dArray& points, const GzGeVector2d& direction, GzGePoint2d& least,
                              GzGePoint2d& greatest);

// One edge of a polyline.
struct Segment {
  GzGePoint2d first{};
  GzGePoint2d last{};
  double bulge = 0;
};

// A line segment or an arc in plan.
class GZ_API SingleSegment2d {
 public:
  SingleSegment2d() = default;
  explicit SingleSegment2d(const Segment& segment) : segment_(segment) {}

  void SetLineSegment(const GzGePoint2d& first, const GzGePoint2d& last) { segment_ = {first, last, 0}; }
  // The arc through three points; a line segment when they are in line.
  void Set(const GzGePoint2d& first, const GzGePoint2d& through, const GzGePoint2d& last);

  bool IsLineSegment() const { return segment_.bulge == 0; }
  const GzGePoint2d& GetFirstPoint() const { return segment_.first; }
  const GzGePoint2d& GetLastPoint() const { return segment_.last; }
  GzGePoint2d GetMiddlePoint() const;
  double GetBulge() const { return segment_.bulge; }
  // From the first point to the last.
  GzGeVector2d AsVector() const { return segment_.last - segment_.first; }
  // At z = 0; degenerate for a line segment.
  GzGeCircArc3d GetCircArcSegment() const;

  // With `extend`, on the whole line or circle.
  GzGePoint2d GetClosestPoint(const GzGePoint2d& point, bool extend) const;
  // Unit vectors to the left of the direction of travel; zero for a segment without length.
  void GetPerpVectors(GzGeVector2d& start, GzGeVector2d& middle, GzGeVector2d& end) const;

 private:
  Segment segment_;
};

// A line segment or an arc in space.
class GZ_API SingleSegment3d {
 public:
  SingleSegment3d() = default;
  SingleSegment3d(const GzGePoint3d& first, const GzGePoint3d& last) : first_(first), last_(last) {}
  SingleSegment3d(const GzGePoint3d& first, const GzGePoint3d& through, const GzGePoint3d& last)
      : first_(first), through_(through), last_(last), isArc_(true) {}

  // Through the plan positions of the same points.
  SingleSegment2d CastXY() const;

  // Whether it is an arc; the first point; for an arc the point between; the last point.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer);
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const;

  friend bool operator==(const SingleSegment3d&, const SingleSegment3d&) = default;

 private:
  static void Fields(auto& filer, auto& segment);

  GzGePoint3d first_;
  GzGePoint3d through_;
  GzGePoint3d last_;
  bool isArc_ = false;
};

}  // namespace XevtGe
