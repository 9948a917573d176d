#pragma once

#include "Tessary/GzDbEntity.h"
#include "Tessary/GzGeCurve.h"

// The base of the entities that are curves, and the host's own ones.
class GZ_API GzDbCurve : public GzDbEntity {
  GZ_DECLARE_CLASS(GzDbCurve);
};

// What each of the host's own entities declares; leaves the access public.
#define GZ_DECLARE_SHAPE(Class)                                \
 private:                                                      \
  static void Fields(auto& filer, auto& entity);               \
  GZ_DECLARE_CLASS(Class);                                     \
  Class() = default;                                           \
  bool drawShape(GzGiGeometry& geometry) const override;       \
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override; \
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override

class GZ_API GzDbLine : public GzDbCurve {
  GZ_DECLARE_SHAPE(GzDbLine);

  GzDbLine(const GzGePoint3d& start, const GzGePoint3d& end) : start_(start), end_(end) {}

  const GzGePoint3d& startPoint() const { return start_; }
  const GzGePoint3d& endPoint() const { return end_; }

 private:
  GzGePoint3d start_;
  GzGePoint3d end_;
};

// A construction line: it has no ends, and adds only its base point to extents.
class GZ_API GzDbXline : public GzDbCurve {
  GZ_DECLARE_SHAPE(GzDbXline);

  GzDbXline(const GzGePoint3d& base, const GzGeVector3d& direction) : base_(base), direction_(direction) {}

 private:
  GzGePoint3d base_;
  GzGeVector3d direction_{1, 0, 0};
};

// Straight segments. It is closed when its last point is its first, and explodes into lines.
class GZ_API GzDbPolyline : public GzDbCurve {
  GZ_DECLARE_SHAPE(GzDbPolyline);

  explicit GzDbPolyline(GzGePoint3dArray points) : points_(std::move(points)) {}

  const GzGePoint3dArray& points() const { return points_; }

  Gzad::ErrorStatus subExplode(GzDbEntityArray& pieces) const override;

 private:
  GzGePoint3dArray points_;
};

class GZ_API GzDbCircle : public GzDbCurve {
  GZ_DECLARE_SHAPE(GzDbCircle);

  GzDbCircle(const GzGePoint3d& centre, const GzGeVector3d& normal, double radius)
      : centre_(centre), normal_(normal), radius_(radius) {}

  const GzGePoint3d& center() const { return centre_; }
  double radius() const { return radius_; }

 private:
  GzGePoint3d centre_;
  GzGeVector3d normal_{0, 0, 1};
  double radius_ = 0;
};

// Runs counter-clockwise from the start angle to the end angle, as GzGeCircArc3d::fromAngles.
class GZ_API GzDbArc : public GzDbCurve {
  GZ_DECLARE_SHAPE(GzDbArc);

  GzDbArc(const GzGePoint3d& centre, const GzGeVector3d& normal, double radius, double startAngle, double endAngle)
      : centre_(centre), normal_(normal), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

  GzGeCircArc3d arc() const { return GzGeCircArc3d::fromAngles(centre_, normal_, radius_, startAngle_, endAngle_); }

 private:
  GzGePoint3d centre_;
  GzGeVector3d normal_{0, 0, 1};
  double radius_ = 0;
  double startAngle_ = 0;
  double endAngle_ = 0;
};
