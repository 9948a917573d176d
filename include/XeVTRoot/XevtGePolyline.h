#pragma once

#include <vector>

#include "XeVTRoot/XevtGeSegment.h"

namespace XevtGe {

// Points in plan with one bulge each: that of the segment which starts there. It is closed when its last point is its
// first.
class GZ_API Polyline {
 public:
  Polyline() = default;
  // Bulges that are missing are 0.
  explicit Polyline(GzGePoint2dArray points, std::vector<double> bulges = {});
  explicit Polyline(const Segment& segment) : Polyline({segment.first, segment.last}, {segment.bulge}) {}

  const GzGePoint2dArray& Points() const { return points_; }
  // One for each point, or else one for each segment.
  std::vector<double> Bulges(bool forEachPoint) const;
  int GetSegNum() const { return points_.empty() ? 0 : static_cast<int>(points_.size()) - 1; }
  // False for an index outside the list.
  bool GetSegment(int index, Segment& segment) const;
  bool HasAnyArc() const;

  void AppendPoint(const GzGePoint2d& point, double bulge = 0);
  // An end that the two share is not doubled; a gap is bridged by a straight segment.
  void AppendPolyline(const Polyline& other);
  // Splits each arc into the fewest equal arcs whose bulges do not exceed the limit. A limit that is not positive
  // changes nothing.
  void DivideArcSegments(double bulgeLimit);

  // The count (32 bits), then x, y and the bulge of each point.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer);
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const;

  friend bool operator==(const Polyline&, const Polyline&) = default;

 private:
  GzGePoint2dArray points_;
  std::vector<double> bulges_;
};

}  // namespace XevtGe
