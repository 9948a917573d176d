// The requests that the host makes of an entity, and their default hooks. Intersection has a file of its own.

#include "Tessary/GzDbEntity.h"
#include "platform/host/graphics/Recorder.h"

bool GzDbEntity::worldDraw(GzGiWorldDraw* draw) {
  assertReadEnabled();
  return !draw || subWorldDraw(draw);
}

void GzDbEntity::viewportDraw(GzGiViewportDraw* draw) {
  assertReadEnabled();
  if (draw) subViewportDraw(draw);
}

Gzad::ErrorStatus GzDbEntity::getGeomExtents(GzDbExtents& extents) const {
  assertReadEnabled();
  return subGetGeomExtents(extents);
}

Gzad::ErrorStatus GzDbEntity::explode(GzDbEntityArray& pieces) const {
  assertReadEnabled();
  return subExplode(pieces);
}

Gzad::ErrorStatus GzDbEntity::transformBy(const GzGeMatrix3d& matrix) { return subTransformBy(matrix); }

Gzad::ErrorStatus GzDbEntity::getGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                            GzDbIntArray& geometryIds) const {
  assertReadEnabled();
  return subGetGripPoints(points, snapModes, geometryIds);
}

Gzad::ErrorStatus GzDbEntity::moveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Gzad::ErrorStatus GzDbEntity::getStretchPoints(GzGePoint3dArray& points) const {
  assertReadEnabled();
  return subGetStretchPoints(points);
}

Gzad::ErrorStatus GzDbEntity::moveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  return subMoveStretchPointsAt(indices, offset);
}

Gzad::ErrorStatus GzDbEntity::getOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                             const GzGePoint3d& lastPoint, const GzGeMatrix3d& view,
                                             GzGePoint3dArray& points, GzDbIntArray& geometryIds) const {
  assertReadEnabled();
  return subGetOsnapPoints(mode, marker, pickPoint, lastPoint, view, points, geometryIds);
}

bool GzDbEntity::drawShape(GzGiGeometry&) const { return false; }

bool GzDbEntity::subWorldDraw(GzGiWorldDraw* draw) {
  drawShape(draw->geometry());
  return true;
}

void GzDbEntity::subViewportDraw(GzGiViewportDraw*) {}

Gzad::ErrorStatus GzDbEntity::subGetGeomExtents(GzDbExtents& extents) const {
  stand_in::Recorder recorder([&](const stand_in::Primitive& piece) { extents.addExt(ExtentsOf(piece)); });
  return drawShape(recorder) && !extents.isEmpty() ? Gzad::eOk : Gzad::eNotApplicable;
}

Gzad::ErrorStatus GzDbEntity::subExplode(GzDbEntityArray&) const { return Gzad::eNotApplicable; }

Gzad::ErrorStatus GzDbEntity::subTransformBy(const GzGeMatrix3d&) { return Gzad::eNotApplicable; }

Gzad::ErrorStatus GzDbEntity::subGetGripPoints(GzGePoint3dArray&, GzDbIntArray&, GzDbIntArray&) const {
  return Gzad::eNotApplicable;
}

Gzad::ErrorStatus GzDbEntity::subMoveGripPointsAt(const GzDbIntArray&, const GzGeVector3d&) {
  return Gzad::eNotApplicable;
}

Gzad::ErrorStatus GzDbEntity::subGetStretchPoints(GzGePoint3dArray& points) const {
  GzDbIntArray snapModes;
  GzDbIntArray geometryIds;
  return subGetGripPoints(points, snapModes, geometryIds);
}

Gzad::ErrorStatus GzDbEntity::subMoveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Gzad::ErrorStatus GzDbEntity::subGetOsnapPoints(GzDb::OsnapMode, GzGsMarker, const GzGePoint3d&, const GzGePoint3d&,
                                                const GzGeMatrix3d&, GzGePoint3dArray&, GzDbIntArray&) const {
  return Gzad::eNotApplicable;
}

Gzad::ErrorStatus GzDbEntity::subGetSubentPathsAtGsMarker(GzDb::SubentType, GzGsMarker, const GzGePoint3d&,
                                                          const GzGeMatrix3d&, std::vector<GzDbFullSubentPath>&) const {
  return Gzad::eNotApplicable;
}

Gzad::ErrorStatus GzDbEntity::subGetGsMarkersAtSubentPath(const GzDbFullSubentPath&, std::vector<GzGsMarker>&) const {
  return Gzad::eNotApplicable;
}

GzDbEntity* GzDbEntity::subSubentPtr(const GzDbFullSubentPath&) const { return nullptr; }
