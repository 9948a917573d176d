#include "XEVTKemRoot/XevtDrawContext.h"

#include <array>

#include "platform/host/graphics/Recorder.h"

using stand_in::Primitive;
using stand_in::Recorder;

XevtDrawContext::XevtDrawContext(const GzDbEntity* entity, GzGiGeometry& target) : target_(target) {
  if (entity) target_.traits = stand_in::TraitsOf(*entity);
}

XevtDrawContext::XevtDrawContext(const GzDbEntity* entity, std::unique_ptr<GzGiGeometry> target)
    : XevtDrawContext(entity, *target) {
  ownTarget_ = std::move(target);
}

GzGiGeometry& XevtDrawContext::Marked(GzGsMarker marker) {
  target_.traits.marker = marker;
  return target_;
}

void XevtDrawContext::Polyline(int count, const GzGePoint3d* points, GzGsMarker marker) {
  if (points && count > 0) Marked(marker).polyline({points, static_cast<std::size_t>(count)});
}

void XevtDrawContext::Polyline(const GzGePoint3dArray& points, GzGsMarker marker) { Marked(marker).polyline(points); }

void XevtDrawContext::Circle(const GzGePoint3d& centre, double radius, const GzGeVector3d& normal, GzGsMarker marker) {
  CircularArc(GzGeCircArc3d::circle(centre, normal, radius), marker);
}

void XevtDrawContext::Arc(const GzGePoint3d& start, const GzGePoint3d& end, const GzGePoint3d& centre,
                          const GzGeVector3d& normal, GzGsMarker marker) {
  const auto angleOf = [&](const GzGePoint3d& point) { return normal.perpVector().angleTo(point - centre, normal); };
  CircularArc(GzGeCircArc3d::fromAngles(centre, normal, centre.distanceTo(start), angleOf(start), angleOf(end)),
              marker);
}

void XevtDrawContext::CircularArc(const GzGeCircArc3d& arc, GzGsMarker marker) { Marked(marker).circularArc(arc); }

void XevtDrawContext::MText(const GzDbMText& text, bool /*flag*/) { Entity(text, 0, false, true); }

void XevtDrawContext::Text(const GzDbText& text, GzGsMarker marker) { Entity(text, marker, false, true); }

void XevtDrawContext::FormworkMText(const GzDbMText& text, bool flag) { MText(text, flag); }

void XevtDrawContext::Entity(const GzDbEntity& entity, GzGsMarker marker, bool contextColour, bool contextLine) {
  const GzGiTraits settings = target_.traits;
  if (!contextColour) SetColourIndex(entity.colourIndex());
  if (!contextLine) {
    SetLineType(entity.linetypeId());
    SetLineTypeScale(entity.linetypeScale());
    SetLineWeight(entity.lineWeight());
  }
  entity.drawShape(Marked(marker));
  target_.traits = settings;
}

void XevtDrawContext::Arrow(const GzGePoint3d& start, const GzGePoint3d& end, const wchar_t* /*headBlock*/,
                            double headSize, bool /*flag*/) {
  Marked(0).polyline(std::array{start, end});
  const GzGeVector2d back = gzgeTo2d((start - end).normal()) * headSize;
  if (!(headSize > 0 && back.length() > 0)) return;
  const GzGePoint2d tip = gzgeTo2d(end);
  const GzGeVector2d barb = back.perpVector() * (1.0 / 6);
  target_.fill({{{{tip, tip + back + barb, tip + back + barb * -1}, {0, 0, 0}}}, end.z});
}

void XevtDrawContext::SetColourIndex(std::int16_t colour) { target_.traits.colour = colour; }

void XevtDrawContext::SetFillType(std::int32_t type) { target_.traits.fillType = static_cast<GzGiFillType>(type); }

void XevtDrawContext::SetLineType(GzDbObjectId linetype) { target_.traits.linetype = linetype; }

void XevtDrawContext::SetLineWeight(std::int32_t weight) {
  target_.traits.lineWeight = static_cast<GzDb::LineWeight>(weight);
}

void XevtDrawContext::SetLineTypeScale(double scale) { target_.traits.linetypeScale = scale; }

XevtDrawContextExtents::XevtDrawContextExtents(const GzDbEntity* entity, GzDbExtents& extents)
    : XevtDrawContext(
          entity, std::make_unique<Recorder>([&extents](const Primitive& piece) { extents.addExt(ExtentsOf(piece)); })),
      extents_(extents) {}

XevtDrawContextExplode::XevtDrawContextExplode(const GzDbEntity* entity, GzDbEntityArray& pieces)
    : XevtDrawContext(entity, std::make_unique<Recorder>([this, &pieces](const Primitive& piece) {
                        if (std::unique_ptr<GzDbEntity> made = EntityOf(piece)) return pieces.push_back(made.release());
                        status_ = Gzad::eOutOfMemory;
                      })) {}
