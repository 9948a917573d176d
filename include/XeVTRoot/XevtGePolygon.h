#pragma once

#include <vector>

#include "XeVTRoot/XevtGePolyline.h"

namespace XevtGe {

// A closed outline of either winding. The results of its operations have straight edges, CircleApproxNum to the circle,
// and of a result that falls apart the largest piece is kept. An operation that fails changes nothing.
class GZ_API Polygon {
 public:
  Polygon() = default;
  // The outline may or may not repeat its first point.
  explicit Polygon(const Polyline& outline);

  // None of the three repeats the first point; the last bulge is that of the closing edge.
  const Polyline& GetPolyline() const { return outline_; }
  const GzGePoint2dArray& GetPointsArray() const { return outline_.Points(); }
  std::vector<double> GetBulgesArray() const { return outline_.Bulges(true); }

  // Moves every edge outwards, or inwards for a negative distance; corners stay sharp. False when nothing is left.
  bool ShiftEdges(double distance);

  // The shadow inside an opening that is lit along the direction: it lies against the edges that the light passes
  // first, and tapers to the two outermost corners. In a square that is lit diagonally, the angle is that of the taper.
  // False for a zero direction, or an angle outside (0, pi/2).
  bool MakeShadow(Polygon& shadow, const GzGeVector2d& direction, double angle) const;

 private:
  Polyline outline_;
};

// Finds the polygons in a heap of polylines.
class GZ_API PolygonCreator {
 public:
  void AddPolyline(const Polyline& polyline) { pieces_.push_back(polyline); }
  // Drops each polyline whose segments all belong to one other, whatever their direction; of equal ones, one stays.
  void RemoveOverlappedPolylines();
  // Chains the polylines end to end, in any order and direction. What does not close is dropped.
  void JoinIntoPolygons();
  const std::vector<Polygon>& GetPolygons() const { return polygons_; }

 private:
  std::vector<Polyline> pieces_;
  std::vector<Polygon> polygons_;
};

}  // namespace XevtGe
