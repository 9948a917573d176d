// The host's own entities meet where the curves that they draw do.

#include "Tessary/GzDbEntity.h"
#include "platform/host/geometry/Intersection.h"
#include "platform/host/graphics/Recorder.h"

namespace {

// The curves of one entity, extended or not, as they lie in space or appear on a plane.
class Outline {
 public:
  Outline(const GzDbEntity& entity, bool extended, const GzGePlane* plane) : extended_(extended), plane_(plane) {
    stand_in::Recorder recorder([this](const stand_in::Primitive& piece) {
      std::visit([this](const auto& shape) { this->Add(shape); }, piece.shape);
    });
    isOfHost_ = entity.drawShape(recorder);
  }

  bool IsOfHost() const { return isOfHost_; }

  Gzad::ErrorStatus IntersectWith(const Outline& other, GzGePoint3dArray& points) const {
    if (hasTiltedArc_ || other.hasTiltedArc_) return Gzad::eNotApplicable;
    GzGePoint3dArray found;
    for (const auto& own : curves_) {
      for (const auto& theirs : other.curves_) stand_in::AddDistinct(found, own->intersectWith(*theirs));
    }
    points.insert(points.end(), found.begin(), found.end());
    return Gzad::eOk;
  }

 private:
  GzGeVector3d Seen(const GzGeVector3d& vector) const {
    const GzGeVector3d normal = plane_ ? plane_->normal.normal() : GzGeVector3d{};
    return vector - normal * normal.dotProduct(vector);
  }
  GzGePoint3d Seen(const GzGePoint3d& point) const {
    return plane_ ? plane_->origin + Seen(point - plane_->origin) : point;
  }

  template <class Curve>
  void Keep(const Curve& curve) {
    curves_.push_back(std::make_unique<Curve>(curve));
  }

  void Add(const GzGePoint3dArray& points) {
    const bool extends = extended_ && !points.front().isEqualTo(points.back());
    for (std::size_t i = 1; i < points.size(); ++i) {
      const GzGePoint3d from = Seen(points[i - 1]);
      const GzGePoint3d to = Seen(points[i]);
      const bool backwards = extends && i == 1;
      const bool forwards = extends && i + 1 == points.size();
      if (backwards) Keep(GzGeRay3d(to, from - to));
      if (forwards) Keep(GzGeRay3d(from, to - from));
      if (!backwards && !forwards) Keep(GzGeLineSeg3d(from, to));
    }
  }

  void Add(const GzGeCircArc3d& arc) { AddArc(arc, extended_); }
  void Add(const GzGeLine3d& line) { Keep(GzGeLine3d(Seen(line.pointOnLine()), Seen(line.direction()))); }
  void Add(const GzGiText&) {}

  void Add(const GzGiFill& area) {
    for (const GzGiLoop& loop : area.loops) {
      for (const GzGeCircArc3d& edge : stand_in::EdgesOf(loop, area.elevation)) AddArc(edge, false);
    }
  }

  void AddArc(const GzGeCircArc3d& arc, bool toCircle) {
    if (arc.isDegenerate()) return Keep(GzGeLineSeg3d(Seen(arc.startPoint()), Seen(arc.endPoint())));
    if (plane_ && !arc.normal().isParallelTo(plane_->normal)) hasTiltedArc_ = true;
    const double start = arc.startAngle();
    const double end = toCircle || arc.isClosed() ? start : start + arc.sweep();
    Keep(GzGeCircArc3d::fromAngles(Seen(arc.center()), arc.normal(), arc.radius(), start, end));
  }

  bool extended_;
  const GzGePlane* plane_;
  std::vector<std::unique_ptr<GzGeCurve3d>> curves_;
  bool isOfHost_ = false;
  bool hasTiltedArc_ = false;
};

Gzad::ErrorStatus Intersect(const GzDbEntity& entity, const GzDbEntity& other, GzDb::Intersect type,
                            const GzGePlane* plane, GzGePoint3dArray& points) {
  const Outline own(entity, type == GzDb::kExtendThis || type == GzDb::kExtendBoth, plane);
  if (!own.IsOfHost()) return Gzad::eNotApplicable;
  const Outline theirs(other, type == GzDb::kExtendArg || type == GzDb::kExtendBoth, plane);
  if (theirs.IsOfHost()) return own.IntersectWith(theirs, points);
  return plane ? other.intersectWith(&entity, swapped(type), *plane, points)
               : other.intersectWith(&entity, swapped(type), points);
}

}  // namespace

Gzad::ErrorStatus GzDbEntity::intersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                            GzGsMarker thisMarker, GzGsMarker otherMarker) const {
  assertReadEnabled();
  return other ? subIntersectWith(other, type, points, thisMarker, otherMarker) : Gzad::eInvalidInput;
}

Gzad::ErrorStatus GzDbEntity::intersectWith(const GzDbEntity* other, GzDb::Intersect type, const GzGePlane& plane,
                                            GzGePoint3dArray& points, GzGsMarker thisMarker,
                                            GzGsMarker otherMarker) const {
  assertReadEnabled();
  return other ? subIntersectWith(other, type, plane, points, thisMarker, otherMarker) : Gzad::eInvalidInput;
}

Gzad::ErrorStatus GzDbEntity::subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                               GzGsMarker, GzGsMarker) const {
  return Intersect(*this, *other, type, nullptr, points);
}

Gzad::ErrorStatus GzDbEntity::subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, const GzGePlane& plane,
                                               GzGePoint3dArray& points, GzGsMarker, GzGsMarker) const {
  return Intersect(*this, *other, type, &plane, points);
}
