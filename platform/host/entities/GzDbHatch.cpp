#include "Tessary/GzDbHatch.h"

#include <algorithm>

#include "platform/host/entities/ShapeClass.h"
#include "platform/host/graphics/Recorder.h"

namespace {

Gzad::ErrorStatus Supported(bool supported) { return supported ? Gzad::eOk : Gzad::eNotApplicable; }

bool HasArea(const GzGiLoop& loop) {
  double twiceArea = 0;
  double chords = 0;
  for (const GzGeCircArc3d& edge : stand_in::EdgesOf(loop, 0)) {
    const GzGePoint3d origin = gzgeTo3d(loop.points.front());
    twiceArea += (edge.startPoint() - origin).crossProduct(edge.endPoint() - origin).z;
    twiceArea += edge.normal().z * edge.radius() * edge.radius() * (edge.sweep() - std::sin(edge.sweep()));
    chords += edge.startPoint().distanceTo(edge.endPoint());
  }
  return std::abs(twiceArea) > GzGeContext::gTol.equalPoint * chords;
}

}  // namespace

void GzDbHatch::Fields(auto& filer, auto& entity) {
  filer.Field(entity.area_.elevation, entity.associative_, entity.evaluated_);
  filer.template List<std::int32_t>(entity.area_.loops, [&](auto& loop) {
    filer.template List<std::int32_t>(loop.points, [&](auto& point) { filer.Field(point.x, point.y); });
    filer.template List<std::int32_t>(loop.bulges);
  });
}
GZ_DEFINE_SHAPE(GzDbHatch, GzDbEntity);

Gzad::ErrorStatus GzDbHatch::setNormal(const GzGeVector3d& normal) {
  assertWriteEnabled();
  return Supported(normal.normal() == GzGeVector3d::kZAxis);
}

Gzad::ErrorStatus GzDbHatch::setPattern(PatternType type, std::wstring_view name) {
  assertWriteEnabled();
  return Supported(type == kPreDefined && name == L"SOLID");
}

Gzad::ErrorStatus GzDbHatch::setHatchStyle(HatchStyle style) {
  assertWriteEnabled();
  return Supported(style == kNormal);
}

void GzDbHatch::setAssociative(bool associative) {
  assertWriteEnabled();
  associative_ = associative;
}

void GzDbHatch::setElevation(double elevation) {
  assertWriteEnabled();
  area_.elevation = elevation;
}

Gzad::ErrorStatus GzDbHatch::appendLoop(LoopType type, const GzGePoint2dArray& points,
                                        const std::vector<double>& bulges) {
  return insertLoopAt(static_cast<int>(area_.loops.size()), type, points, bulges);
}

Gzad::ErrorStatus GzDbHatch::insertLoopAt(int index, LoopType /*type*/, const GzGePoint2dArray& points,
                                          const std::vector<double>& bulges) {
  assertWriteEnabled();
  if (index < 0 || index > std::ssize(area_.loops)) return Gzad::eInvalidInput;
  area_.loops.insert(area_.loops.begin() + index, {points, bulges})->bulges.resize(points.size());
  evaluated_ = false;
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbHatch::evaluateHatch() {
  assertWriteEnabled();
  evaluated_ = !area_.loops.empty() && std::ranges::all_of(area_.loops, HasArea);
  return evaluated_ ? Gzad::eOk : Gzad::eInvalidInput;
}

bool GzDbHatch::drawShape(GzGiGeometry& geometry) const {
  if (evaluated_) geometry.fill(area_);
  return true;
}
