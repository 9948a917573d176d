#pragma once

#include <memory>

#include "XEVTKemRoot/XevtIDrawContext.h"

// The four contexts, each built on the stack around one entity for one request of the host. Every piece reaches the
// host's object as it is drawn.

// Turns the operations into the host's primitives.
class GZ_API XevtDrawContext : public XevtIDrawContext {
 public:
  XevtDrawContext(const XevtDrawContext&) = delete;
  XevtDrawContext& operator=(const XevtDrawContext&) = delete;

  void Polyline(int count, const GzGePoint3d* points, GzGsMarker marker) override;
  void Polyline(const GzGePoint3dArray& points, GzGsMarker marker) override;
  void Circle(const GzGePoint3d& centre, double radius, const GzGeVector3d& normal, GzGsMarker marker) override;
  void Arc(const GzGePoint3d& start, const GzGePoint3d& end, const GzGePoint3d& centre, const GzGeVector3d& normal,
           GzGsMarker marker) override;
  void CircularArc(const GzGeCircArc3d& arc, GzGsMarker marker) override;
  void MText(const GzDbMText& text, bool flag) override;
  void Text(const GzDbText& text, GzGsMarker marker) override;
  void FormworkMText(const GzDbMText& text, bool flag) override;
  void Entity(const GzDbEntity& entity, GzGsMarker marker, bool contextColour, bool contextLine) override;
  void Arrow(const GzGePoint3d& start, const GzGePoint3d& end, const wchar_t* headBlock, double headSize,
             bool flag) override;

  void SetColourIndex(std::int16_t colour) override;
  void SetFillType(std::int32_t type) override;
  void SetLineType(GzDbObjectId linetype) override;
  void SetLineWeight(std::int32_t weight) override;
  void SetLineTypeScale(double scale) override;

 protected:
  // The entity may be null.
  XevtDrawContext(const GzDbEntity* entity, GzGiGeometry& target);
  XevtDrawContext(const GzDbEntity* entity, std::unique_ptr<GzGiGeometry> target);

 private:
  GzGiGeometry& Marked(GzGsMarker marker);

  std::unique_ptr<GzGiGeometry> ownTarget_;
  GzGiGeometry& target_;
};

class GZ_API XevtDrawContextDraw final : public XevtDrawContext {
 public:
  XevtDrawContextDraw(const GzDbEntity* entity, GzGiWorldDraw* draw) : XevtDrawContext(entity, draw->geometry()) {}

  // The drawing is complete: no viewport draw has to follow.
  operator int() const { return 1; }
};

class GZ_API XevtDrawContextViewport final : public XevtDrawContext {
 public:
  XevtDrawContextViewport(const GzDbEntity* entity, GzGiViewportDraw* draw)
      : XevtDrawContext(entity, draw->geometry()) {}
};

// Adds to the extents.
class GZ_API XevtDrawContextExtents final : public XevtDrawContext {
 public:
  XevtDrawContextExtents(const GzDbEntity* entity, GzDbExtents& extents);

  // eNotApplicable while the extents are empty.
  operator Gzad::ErrorStatus() const { return extents_.isEmpty() ? Gzad::eNotApplicable : Gzad::eOk; }

 private:
  GzDbExtents& extents_;
};

// Adds a new entity for each piece, which the caller of the explosion owns: a polyline of two points becomes a line,
// and an arrow a line and a hatch.
class GZ_API XevtDrawContextExplode final : public XevtDrawContext {
 public:
  XevtDrawContextExplode(const GzDbEntity* entity, GzDbEntityArray& pieces);

  // eOutOfMemory when a piece could not be made; the others are in the array all the same.
  operator Gzad::ErrorStatus() const { return status_; }

 private:
  Gzad::ErrorStatus status_ = Gzad::eOk;
};
