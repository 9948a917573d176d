#include "XeVTRoot/XevtGePolygon.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <numbers>

namespace XevtGe {
namespace {

constexpr double kPi = std::numbers::pi;

// Clipper works in whole numbers. The grid lays them so finely over one outline that rounding stays far below the
// tolerances; its step is a power of two, so that round coordinates come back exactly.
class Grid {
 public:
  // For results up to `reach` beyond the outline, which is not empty.
  Grid(const GzGePoint2dArray& outline, double reach) : origin_(outline.front()) {
    constexpr int kBits = 44;
    constexpr double kLargest = 1e100;
    double size = 0;
    for (const GzGePoint2d& point : outline) {
      const double distance = point.distanceTo(origin_) + reach;
      usable_ = usable_ && distance < kLargest;
      size = std::max(size, distance);
    }
    usable_ = usable_ && size > g_eps.Length();
    if (usable_) step_ = std::ldexp(1.0, std::ilogb(size) - kBits);
  }

  bool IsUsable() const { return usable_; }
  double Steps(double length) const { return length / step_; }

  ClipperLib::Path ToPath(const GzGePoint2dArray& points) const {
    ClipperLib::Path path;
    for (const GzGePoint2d& p : points) {
      path.emplace_back(std::llround(Steps(p.x - origin_.x)), std::llround(Steps(p.y - origin_.y)));
    }
    return path;
  }

  // False when no piece is more than a sliver.
  bool TakeLargest(const ClipperLib::Paths& pieces, Polygon& result) const {
    const auto largest = std::ranges::max_element(pieces, {}, [](const auto& path) { return ClipperLib::Area(path); });
    if (largest == pieces.end()) return false;
    ClipperLib::Path cleaned;
    ClipperLib::CleanPolygon(*largest, cleaned, Steps(g_eps.Length()));
    if (cleaned.size() < 3) return false;
    Polyline outline;
    for (const ClipperLib::IntPoint& p : cleaned) {
      outline.AppendPoint(origin_ + GzGeVector2d{static_cast<double>(p.X), static_cast<double>(p.Y)} * step_);
    }
    result = Polygon(outline);
    return true;
  }

 private:
  GzGePoint2d origin_;
  double step_ = 1;
  bool usable_ = true;
};

// The corners, with chords in place of arcs.
GzGePoint2dArray Flattened(Polyline outline) {
  if (outline.Points().empty()) return {};
  outline.AppendPoint(GzGePoint2d(outline.Points().front()));
  outline.DivideArcSegments(std::tan(kPi / 2 / CircleApproxNum()) + 2 * g_eps.Math());
  return {outline.Points().begin(), outline.Points().end() - 1};
}

bool Intersect(const Grid& grid, const ClipperLib::Path& outline, const GzGePoint2dArray& area, Polygon& result) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(outline, ClipperLib::ptSubject, true);
  clipper.AddPath(grid.ToPath(area), ClipperLib::ptClip, true);
  ClipperLib::Paths pieces;
  return clipper.Execute(ClipperLib::ctIntersection, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero) &&
         grid.TakeLargest(pieces, result);
}

// Of a counter-clockwise outline: the corners from the leftmost to the rightmost, as the light sees them.
GzGePoint2dArray LitCorners(GzGePoint2dArray corners, const GzGeVector2d& light) {
  const GzGePoint2d origin = corners.front();
  const auto toLeft = [&](const GzGePoint2d& p) { return light.perpVector().dotProduct(p - origin); };
  const auto isAsFar = [&](const GzGePoint2d& p, const GzGePoint2d& q) {
    return std::abs(toLeft(p) - toLeft(q)) <= g_eps.Length();
  };
  std::ranges::rotate(corners, std::ranges::max_element(corners, {}, toLeft));
  const GzGePoint2d rightmost = std::ranges::min(corners, {}, toLeft);
  // Edges that run along the light at either side cast no shadow.
  const auto last = std::ranges::find_if(corners, [&](const GzGePoint2d& p) { return isAsFar(p, rightmost); });
  auto first = corners.begin();
  while (first != last && isAsFar(first[1], corners.front())) ++first;
  return {first, last + 1};
}

}  // namespace

Polygon::Polygon(const Polyline& outline) {
  GzGePoint2dArray points = outline.Points();
  if (points.size() > 1 && points.front().distanceTo(points.back()) <= g_eps.Length()) points.pop_back();
  outline_ = Polyline(std::move(points), outline.Bulges(true));
}

bool Polygon::ShiftEdges(double distance) {
  // A corner that would reach out by more than this many distances is cut square.
  constexpr double kMitreLimit = 20;
  const GzGePoint2dArray corners = Flattened(outline_);
  if (corners.size() < 3) return false;
  const Grid grid(corners, kMitreLimit * std::abs(distance));
  if (!grid.IsUsable()) return false;
  ClipperLib::ClipperOffset offset(kMitreLimit);
  offset.AddPath(grid.ToPath(corners), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths pieces;
  offset.Execute(pieces, grid.Steps(distance));
  return grid.TakeLargest(pieces, *this);
}

bool Polygon::MakeShadow(Polygon& shadow, const GzGeVector2d& direction, double angle) const {
  const GzGeVector2d light = gzgeTo2d(gzgeTo3d(direction).normal());
  GzGePoint2dArray corners = Flattened(outline_);
  if (corners.size() < 3 || !(light.length() > 0) || !(angle > 0 && angle < kPi / 2)) return false;
  const Grid grid(corners, 0);
  if (!grid.IsUsable()) return false;
  const ClipperLib::Path outline = grid.ToPath(corners);
  if (!ClipperLib::Orientation(outline)) std::ranges::reverse(corners);

  const GzGePoint2dArray lit = LitCorners(corners, light);
  if (lit.size() < 2) return false;
  const GzGeVector2d chord = lit.back() - lit.front();
  const GzGeVector2d across = chord.perpVector();

  // The shadow's inner edge is the lit edge, with each corner moved along the light a share of its way to the chord.
  const double share = 1 - std::tan(kPi / 4 - angle);
  GzGePoint2dArray area = lit;
  for (std::size_t i = lit.size() - 2; i > 0; --i) {
    const double way = across.dotProduct(lit.front() - lit[i]) / across.dotProduct(light);
    area.push_back(lit[i] + light * (share * std::abs(way)));
  }
  if (Intersect(grid, outline, area, shadow)) return true;

  // The lit edge is the chord itself: a triangle stands on it.
  const double height = chord.length() / 2 * std::tan(std::min(angle, kPi / 4));
  return Intersect(grid, outline, {lit.front(), lit.back(), gzgeMidpoint(lit.front(), lit.back()) + light * height},
                   shadow);
}

}  // namespace XevtGe
