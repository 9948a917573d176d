#include "XeVTRoot/XevtGePolyline.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"

namespace XevtGe {
namespace {

struct Vertex {
  GzGePoint2d point;
  double bulge = 0;
};

void Fields(auto& filer, auto& vertices) {
  filer.template List<std::int32_t>(vertices, [&](auto& v) { filer.Field(v.point.x, v.point.y, v.bulge); });
}

}  // namespace

Polyline::Polyline(GzGePoint2dArray points, std::vector<double> bulges)
    : points_(std::move(points)), bulges_(std::move(bulges)) {
  bulges_.resize(points_.size());
}

std::vector<double> Polyline::Bulges(bool forEachPoint) const {
  return {bulges_.begin(), forEachPoint ? bulges_.end() : bulges_.begin() + GetSegNum()};
}

bool Polyline::GetSegment(int index, Segment& segment) const {
  if (index < 0 || index >= GetSegNum()) return false;
  segment = {points_[index], points_[index + 1], bulges_[index]};
  return true;
}

bool Polyline::HasAnyArc() const {
  return std::any_of(bulges_.begin(), bulges_.begin() + GetSegNum(), [](double bulge) { return bulge != 0; });
}

void Polyline::AppendPoint(const GzGePoint2d& point, double bulge) {
  points_.push_back(point);
  bulges_.push_back(bulge);
}

void Polyline::AppendPolyline(const Polyline& other) {
  if (&other == this) return AppendPolyline(Polyline(other));
  if (other.points_.empty()) return;
  const bool shared = !points_.empty() && points_.back().distanceTo(other.points_.front()) <= g_eps.Length();
  if (!points_.empty()) bulges_.back() = shared ? other.bulges_.front() : 0;
  for (std::size_t i = shared ? 1 : 0; i < other.points_.size(); ++i) AppendPoint(other.points_[i], other.bulges_[i]);
}

void Polyline::DivideArcSegments(double bulgeLimit) {
  constexpr double kMostPieces = 100'000;
  if (!(bulgeLimit > 0) || points_.empty()) return;
  Polyline divided;
  Segment segment;
  for (int i = 0; GetSegment(i, segment); ++i) {
    if (!(std::abs(segment.bulge) > bulgeLimit)) {
      divided.AppendPoint(segment.first, segment.bulge);
      continue;
    }
    const double quarterSweep = std::atan(segment.bulge);
    const double pieces = std::min(std::ceil(std::abs(quarterSweep) / std::atan(bulgeLimit)), kMostPieces);
    const double bulge = std::clamp(std::tan(quarterSweep / pieces), -bulgeLimit, bulgeLimit);
    const GzGeCircArc3d arc = SingleSegment2d(segment).GetCircArcSegment();
    divided.AppendPoint(segment.first, bulge);
    for (int k = 1; k < pieces; ++k) divided.AppendPoint(gzgeTo2d(arc.pointAt(k / pieces)), bulge);
  }
  divided.AppendPoint(points_.back(), bulges_.back());
  *this = std::move(divided);
}

Gzad::ErrorStatus Polyline::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer);
  std::vector<Vertex> vertices;
  Fields(reader, vertices);
  *this = {};
  for (const Vertex& vertex : vertices) AppendPoint(vertex.point, vertex.bulge);
  return reader.Status();
}

Gzad::ErrorStatus Polyline::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer);
  std::vector<Vertex> vertices(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) vertices[i] = {points_[i], bulges_[i]};
  Fields(writer, vertices);
  return writer.Status();
}

}  // namespace XevtGe
