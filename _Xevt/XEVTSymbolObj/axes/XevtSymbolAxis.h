#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "XEVTSymbolObj/base/XevtAStylePointer.h"
#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleAxis.h"
#include "XEVTSymbolObj/tablets/XevtPseudoDiTablet.h"
#include "XeVTRoot/XevtADescPoint.h"

// A grid axis, with a tablet that shows its name at either end. A straight axis is the polyline through its points. An
// arc axis has five: a segment, an arc through the middle three, and a segment. An axis that lacks the points of its
// kind has no line, grips or curves. It draws by its own copy of a style.
class GZ_API XevtSymbolAxis : public XevtSymbol {
  EK_DECLARE_FILED_CLASS(XevtSymbolAxis);

  // What has happened to the axis since it was last opened.
  enum ChangeType : std::uint16_t { kLeftItsLine = 1 };

  XevtSymbolAxis();
  // A copy has the source's number and name.
  XevtSymbolAxis(const XevtSymbolAxis& source);
  XevtSymbolAxis& operator=(const XevtSymbolAxis& source);

  // A new axis without points, in the default style and with the next number, that is drawn at each viewport's scale.
  // The caller appends or deletes it. Null without memory.
  static XevtSymbolAxis* Create(bool arc, bool movable);
  // Such an axis, straight and movable, with the source's first two points, tablet points, name and look. Null when the
  // source does not open.
  static XevtSymbolAxis* CreateCopy(const GzDbObjectId& source);
  // Prepares an axis of one drawing for another, and copies the line type and text style that are missing there.
  static void MoveToDb(XevtSymbolAxis* axis, GzDbDatabase* source, GzDbDatabase* destination);
  // Takes over the source's pens, tablet shape, sizes and text style; from now on the viewport's scale counts.
  void GetGraphicRepresentation(XevtSymbolAxis* source);

  XevtASymbolTablet* GetTabletPosition() { return &tablet_; }
  const wchar_t* GetAxisDescription() const { return tablet_.GetDescription().c_str(); }
  void SetAxisDescription(const wchar_t* description) { tablet_.SetDescription(description); }
  // Enters the axis into the drawing's number database.
  void Register();

  bool IsArc() const;
  // From now on transformations are ignored, and the ends only slide along the axis.
  void DisableMove();
  void DrawTabletOnly(bool tabletOnly);
  void SetChangeType(ChangeType flag) { changeType_ |= flag; }
  std::uint16_t GetChangeType() const { return changeType_; }

  double GetModelTabletSize() const;
  // Adds the extents of the beginning tablet (0) or the end tablet (1). False when it is not drawn.
  bool GetTabletExtents(GzDbExtents& extents, int which) const;
  static std::int32_t getTabletGripType() { return XevtPseudoDiTablet::kRotationGrip; }

  const wchar_t* GetName() const override;
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;
  bool GetAttrNum(std::int32_t attribute, int& count) override;
  bool SetAttrNum(std::int32_t attribute, int count) override;

  bool subWorldDraw(GzGiWorldDraw* draw) override;
  void subViewportDraw(GzGiViewportDraw* draw) override;
  Gzad::ErrorStatus subOpen(GzDb::OpenMode mode) override;
  Gzad::ErrorStatus subClose() override;
  Gzad::ErrorStatus subErase(bool erasing) override;
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* /*filer*/) override { return Gzad::eOk; }
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* /*filer*/) const override { return Gzad::eOk; }
  Gzad::ErrorStatus subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                 bool isPrimary) const override;
  Gzad::ErrorStatus subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d& pickPoint,
                                      const GzGePoint3d& lastPoint, const GzGeMatrix3d& view, GzGePoint3dArray& points,
                                      GzDbIntArray& geometryIds) const override;
  Gzad::ErrorStatus subTransformBy(const GzGeMatrix3d& matrix) override;
  Gzad::ErrorStatus subExplode(GzDbEntityArray& pieces) const override;
  // The points and the middles between them (of an arc axis: the ends and their middle), then the tablets' grips.
  Gzad::ErrorStatus subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& snapModes,
                                     GzDbIntArray& geometryIds) const override;
  Gzad::ErrorStatus subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  Gzad::ErrorStatus subGetStretchPoints(GzGePoint3dArray& points) const override;
  Gzad::ErrorStatus subMoveStretchPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) override;
  // An axis has no sub-entities.
  Gzad::ErrorStatus subGetSubentPathsAtGsMarker(GzDb::SubentType, GzGsMarker, const GzGePoint3d&, const GzGeMatrix3d&,
                                                std::vector<GzDbFullSubentPath>&) const override {
    return Gzad::eNotApplicable;
  }
  Gzad::ErrorStatus subGetGsMarkersAtSubentPath(const GzDbFullSubentPath&, std::vector<GzGsMarker>&) const override {
    return Gzad::eNotApplicable;
  }
  GzDbEntity* subSubentPtr(const GzDbFullSubentPath&) const override { return nullptr; }
  using XevtSymbol::subIntersectWith;
  // In a formwork drawing an axis meets only the product's own curves and construction lines.
  Gzad::ErrorStatus subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                     GzGsMarker thisMarker, GzGsMarker otherMarker) const override;
  bool GetEntityCurves(std::vector<GzGeCurve3d*>& curves) const override;
  // The tablets keep their distance on paper from the ends.
  void BeforeSetScale(double scale) override;
  XevtBaseStyle* GetDescStyle() override { return &style_; }
  void Draw(XevtIDrawContext& context) const override;

 protected:
  enum End { kBegin = 0, kEnd = 1 };

  // These need two points, and pass over a tablet that is not shown.
  int DrawTablet(XevtIDrawContext& context, End end) const;
  void getTabletGripPoints(End end, GzGePoint3dArray& points) const;
  // Answers how many grip indices the tablet takes.
  int moveTabletGripPointsAt(End end, int index, const GzGeVector3d& offset);

 private:
  enum Kind : std::int32_t { kStraight = 0, kArc = 1 };
  enum Behaviour : std::int32_t { kOwnScale = 0, kViewportScale = 1 };
  static constexpr End kEnds[] = {kBegin, kEnd};
  static constexpr std::size_t kArcPoints = 5;
  static constexpr double kDefaultViewportScale = 0.01;

  // Where an end lands that slides on the ray from the anchor through its old place: never on or behind the anchor.
  static GzGePoint3d GetGripPointForArcEnd(const GzGePoint3d& anchor, const GzGePoint3d& through,
                                           const GzGePoint3d& dragged);

  bool HasItsPoints() const { return axisKind_.Get() == kArc ? points_.size() == kArcPoints : points_.size() >= 2; }
  const GzGePoint3d& Point(std::size_t index) const { return points_[index].Get(); }
  // The point that lies that many places inwards of the end.
  const GzGePoint3d& FromEnd(End end, std::size_t inwards = 0) const {
    return Point(end == kBegin ? inwards : points_.size() - 1 - inwards);
  }
  bool ShowsTablet(End end) const;
  std::int32_t& UseUserAngle(End end);
  XevtPseudoDiTablet::Tablet TabletAt(End end) const;

  double DrawingFactor() const;
  void DrawAxisLine(XevtIDrawContext& context) const;
  void MoveGrip(int index, const GzGeVector3d& offset);
  void MoveEnd(End end, const GzGeVector3d& offset, bool slide);

  static std::int32_t Fields(auto& filer, auto& axis);
  void Upgrade(std::int32_t storedVersion);

  XevtADescPoint tabletPoints_[2];  // By End.
  std::vector<XevtAPoint3d> points_;
  XevtALong behaviour_;
  XevtALong axisKind_;
  bool moveDisabled_ = false;
  bool tabletOnly_ = false;
  XevtSymbolStyleAxis style_;
  XevtAStylePointer styleLink_{style_};
  double viewportScale_ = kDefaultViewportScale;  // Of the last viewport draw; always positive.
  bool formworkStamp_;
  XevtASymbolTablet tablet_;
  std::uint16_t changeType_ = 0;
};
