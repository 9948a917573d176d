#include "Tessary/GzDbCurve.h"

#include <array>

#include "platform/host/entities/ShapeClass.h"
#include "platform/host/graphics/Recorder.h"

GZ_DEFINE_CLASS(GzDbCurve, GzDbEntity);

void GzDbLine::Fields(auto& filer, auto& entity) { filer.Field(entity.start_, entity.end_); }
GZ_DEFINE_SHAPE(GzDbLine, GzDbCurve);

bool GzDbLine::drawShape(GzGiGeometry& geometry) const {
  geometry.polyline(std::array{start_, end_});
  return true;
}

void GzDbXline::Fields(auto& filer, auto& entity) { filer.Field(entity.base_, entity.direction_); }
GZ_DEFINE_SHAPE(GzDbXline, GzDbCurve);

bool GzDbXline::drawShape(GzGiGeometry& geometry) const {
  geometry.xline({base_, direction_});
  return true;
}

void GzDbPolyline::Fields(auto& filer, auto& entity) { filer.template List<std::int32_t>(entity.points_); }
GZ_DEFINE_SHAPE(GzDbPolyline, GzDbCurve);

bool GzDbPolyline::drawShape(GzGiGeometry& geometry) const {
  geometry.polyline(points_);
  return true;
}

Gzad::ErrorStatus GzDbPolyline::subExplode(GzDbEntityArray& pieces) const {
  for (std::size_t i = 1; i < points_.size(); ++i) {
    auto line = stand_in::EntityOf({GzGePoint3dArray{points_[i - 1], points_[i]}, stand_in::TraitsOf(*this)});
    if (!line) return Gzad::eOutOfMemory;
    pieces.push_back(line.release());
  }
  return Gzad::eOk;
}

void GzDbCircle::Fields(auto& filer, auto& entity) { filer.Field(entity.centre_, entity.normal_, entity.radius_); }
GZ_DEFINE_SHAPE(GzDbCircle, GzDbCurve);

bool GzDbCircle::drawShape(GzGiGeometry& geometry) const {
  geometry.circularArc(GzGeCircArc3d::circle(centre_, normal_, radius_));
  return true;
}

void GzDbArc::Fields(auto& filer, auto& entity) {
  filer.Field(entity.centre_, entity.normal_, entity.radius_, entity.startAngle_, entity.endAngle_);
}
GZ_DEFINE_SHAPE(GzDbArc, GzDbCurve);

bool GzDbArc::drawShape(GzGiGeometry& geometry) const {
  geometry.circularArc(arc());
  return true;
}
