#pragma once

#include <cstdint>
#include <vector>

#include "Tessary/GzDbExtents.h"
#include "Tessary/GzDbObject.h"
#include "Tessary/GzGeMatrix.h"

class GzDbEntity;
class GzGiGeometry;
class GzGiViewportDraw;
class GzGiWorldDraw;
struct GzGePlane;

// Tells the pieces of an entity's drawing apart when one is picked; 0 is none.
using GzGsMarker = std::int32_t;
using GzDbIntArray = std::vector<int>;
// Whoever asks for the array to be filled owns the entities.
using GzDbEntityArray = std::vector<GzDbEntity*>;

namespace GzCm {

// 1 to 255 are the colours of the host's palette.
enum ColourIndex : std::int16_t { kByBlock = 0, kByLayer = 256 };

}  // namespace GzCm

namespace GzDb {

// Values from 0 up are hundredths of a millimetre.
enum LineWeight : std::int32_t { kLineWeightByLayer = -1, kLineWeightByBlock = -2, kLineWeightDefault = -3 };

enum Intersect : std::int32_t { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };

// The same request as the other entity sees it.
constexpr Intersect swapped(Intersect type) {
  if (type == kExtendThis) return kExtendArg;
  return type == kExtendArg ? kExtendThis : type;
}

enum OsnapMode : std::int32_t { kOsModeEnd = 1, kOsModeMid = 2, kOsModeCentre = 3, kOsModePerp = 8, kOsModeNear = 10 };

enum SubentType : std::int32_t { kNullSubentType = 0, kFaceSubentType = 1, kEdgeSubentType = 2, kVertexSubentType = 3 };

}  // namespace GzDb

// Names one part of an entity.
struct GzDbFullSubentPath {
  GzDbObjectId entity{};
  GzDb::SubentType type = GzDb::kNullSubentType;
  std::int32_t index = 0;
};

// An object that is drawn, and that a block owns. Setters need write access.
class GZ_API GzDbEntity : public GzDbObject {
  GZ_DECLARE_CLASS(GzDbEntity);

  GzDbObjectId layerId() const { return layer_; }
  // eInvalidInput unless the identity names a layer. The stand-in has no sub-entities and no hidden layers.
  Gzad::ErrorStatus setLayer(GzDbObjectId layer, bool withSubentities = true, bool allowHidden = false);

  std::int16_t colourIndex() const { return colour_; }
  void setColourIndex(std::int16_t colour);
  // Null: that of the layer.
  GzDbObjectId linetypeId() const { return linetype_; }
  void setLinetype(GzDbObjectId linetype);
  double linetypeScale() const { return linetypeScale_; }
  void setLinetypeScale(double scale);
  GzDb::LineWeight lineWeight() const { return lineWeight_; }
  void setLineWeight(GzDb::LineWeight weight);
  // Null: that of the layer.
  GzDbObjectId materialId() const { return material_; }
  void setMaterial(GzDbObjectId material);

  // Puts the entity on the default layer of that drawing, or else of its own or the working one.
  void setDatabaseDefaults(GzDbDatabase* database = nullptr);
  // Asks for the entity to be drawn again. Read access is enough, as while it is being drawn.
  void recordGraphicsModified(bool modified = true);

  // Each of the following requests goes to the hook of the same name. All of them add to the arrays that they are
  // given.

  // False: the drawing depends on the viewport, and viewportDraw has to follow.
  bool worldDraw(GzGiWorldDraw* draw);
  void viewportDraw(GzGiViewportDraw* draw);
  Gzad::ErrorStatus getGeomExtents(GzDbExtents& extents) const;
  Gzad::ErrorStatus explode(GzDbEntityArray& pieces) const;
  Gzad::ErrorStatus transformBy(const GzGeMatrix3d& matrix);

  // Having no point in common is success. Lines extend without end, arcs to circles, open polylines at both ends.
  Gzad::ErrorStatus intersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                  GzGsMarker thisMarker = 0, GzGsMarker otherMarker = 0) const;
  // As both appear on the plane, in which the points then lie. eNotApplicable for an arc that is tilted against it.
  Gzad::ErrorStatus intersectWith(const GzDbEntity* other, GzDb::Intersect type, const GzGePlane& plane,
                                  GzGePoint3dArray& points, GzGsMarker thisMarker = 0,
                                  GzGsMarker otherMarker = 0) const;

  Gzad::ErrorStatus getGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes, GzDbIntArray& geometryIds) const;
  Gzad::ErrorStatus moveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset);
  Gzad::ErrorStatus getStretchPoints(GzGePoint3dArray& points) const;
  Gzad::ErrorStatus moveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset);
  Gzad::ErrorStatus getOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                   const GzGePoint3d& lastPoint, const GzGeMatrix3d& view, GzGePoint3dArray& points,
                                   GzDbIntArray& geometryIds) const;

  // The host's own entities draw their shape with the traits in force and answer true; their display, extents and
  // intersections all follow from it. Entities of applications leave this alone and override the hooks.
  virtual bool drawShape(GzGiGeometry& geometry) const;

  // Hooks. Unless overridden, the stretch points are the grips, and what does not follow from drawShape is
  // eNotApplicable. An entity of the host leaves its intersection with an application's entity to that one.
  virtual bool subWorldDraw(GzGiWorldDraw* draw);
  virtual void subViewportDraw(GzGiViewportDraw* draw);
  virtual Gzad::ErrorStatus subGetGeomExtents(GzDbExtents& extents) const;
  virtual Gzad::ErrorStatus subExplode(GzDbEntityArray& pieces) const;
  virtual Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d& matrix);
  virtual Gzad::ErrorStatus subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                             GzGsMarker thisMarker, GzGsMarker otherMarker) const;
  virtual Gzad::ErrorStatus subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, const GzGePlane& plane,
                                             GzGePoint3dArray& points, GzGsMarker thisMarker,
                                             GzGsMarker otherMarker) const;
  virtual Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                             GzDbIntArray& geometryIds) const;
  virtual Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset);
  virtual Gzad::ErrorStatus subGetStretchPoints(GzGePoint3dArray& points) const;
  virtual Gzad::ErrorStatus subMoveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset);
  virtual Gzad::ErrorStatus subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                              const GzGePoint3d& lastPoint, const GzGeMatrix3d& view,
                                              GzGePoint3dArray& points, GzDbIntArray& geometryIds) const;
  virtual Gzad::ErrorStatus subGetSubentPathsAtGsMarker(GzDb::SubentType type, GzGsMarker marker,
                                                        const GzGePoint3d& pickPoint, const GzGeMatrix3d& view,
                                                        std::vector<GzDbFullSubentPath>& paths) const;
  virtual Gzad::ErrorStatus subGetGsMarkersAtSubentPath(const GzDbFullSubentPath& path,
                                                        std::vector<GzGsMarker>& markers) const;
  // A copy of the part, which the caller owns, or null.
  virtual GzDbEntity* subSubentPtr(const GzDbFullSubentPath& path) const;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  static void Fields(auto& filer, auto& entity);

  GzDbObjectId layer_;
  GzDbObjectId linetype_;
  GzDbObjectId material_;
  double linetypeScale_ = 1;
  GzDb::LineWeight lineWeight_ = GzDb::kLineWeightByLayer;
  std::int16_t colour_ = GzCm::kByLayer;
};
