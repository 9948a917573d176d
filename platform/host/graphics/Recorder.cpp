/*
 * Turns the drawing calls of entities into a list of primitives, and primitives into extents or
 * new entities. Draw sets the traits from the entity and hands it a Request, through which the
 * entity reaches this recorder as its geometry. Each geometry call pairs its shape with the traits
 * of that moment and ends in Take, which passes the piece to the sink or keeps it. ExtentsOf and
 * EntityOf then work on single pieces, without the recorder.
 */
#include "platform/host/graphics/Recorder.h"

#include <array>

#include "EkCommon/Opened.h"
#include "Tessary/GzDbHatch.h"
#include "Tessary/GzDbText.h"
#include "platform/host/graphics/TextLayout.h"

namespace stand_in {
namespace {

// Serves both kinds of draw with one geometry and view. It holds the geometry by reference, so it
// must not outlive the Draw call that makes it.
class Request final : public GzGiWorldDraw, public GzGiViewportDraw {
 public:
  Request(GzGiGeometry& geometry, const View& view) : geometry_(geometry), view_(view) {}

  GzGiRegenType regenType() const override { return view_.regenType; }
  GzGiGeometry& geometry() override { return geometry_; }
  std::int32_t viewportId() const override { return view_.viewport.raw(); }
  bool isValidId(std::int32_t viewportId) const override { return GzDbObjectId::fromRaw(viewportId).isValid(); }
  GzDbObjectId viewportObjectId() const override { return view_.viewport; }

 private:
  GzGiGeometry& geometry_;
  View view_;
};

void AddArc(GzDbExtents& extents, const GzGeCircArc3d& arc) {
  extents.addPoint(arc.startPoint());
  extents.addPoint(arc.endPoint());
  if (arc.isDegenerate()) return;
  // Besides its ends, an arc can reach farthest only where its circle does along an axis. An
  // extreme outside the sweep falls back to an end and adds nothing: a half circle from (1, 0)
  // over (0, 1) to (-1, 0) gains (0, 1), but not (0, -1).
  for (const GzGeVector3d& axis : {GzGeVector3d::kXAxis, GzGeVector3d::kYAxis, GzGeVector3d::kZAxis}) {
    extents.addPoint(arc.closestPointTo(arc.center() + axis * arc.radius()));
    extents.addPoint(arc.closestPointTo(arc.center() - axis * arc.radius()));
  }
}

// These overloads give a bare new object, one for each shape of the variant; EntityOf takes
// ownership of it at once.
GzDbEntity* NewEntity(const GzGePoint3dArray& points) {
  if (points.size() == 2) return new GzDbLine(points[0], points[1]);
  return new GzDbPolyline(points);
}

GzDbEntity* NewEntity(const GzGeCircArc3d& arc) {
  if (arc.isClosed()) return new GzDbCircle(arc.center(), arc.normal(), arc.radius());
  return new GzDbArc(arc.center(), arc.normal(), arc.radius(), arc.startAngle(), arc.startAngle() + arc.sweep());
}

GzDbEntity* NewEntity(const GzGeLine3d& line) { return new GzDbXline(line.pointOnLine(), line.direction()); }

GzDbEntity* NewEntity(const GzGiFill& area) { return new GzDbHatch(area); }

GzDbEntity* NewEntity(const GzGiText& text) {
  if (text.multiline) return new GzDbMText(text);
  auto* line = new GzDbText(text.position, text.contents, text.style, text.height, text.rotation);
  if (!line) return nullptr;
  line->setHorizontalMode(text.horizontal);
  line->setVerticalMode(text.vertical);
  line->adjustAlignment();
  return line;
}

}  // namespace

void Recorder::Draw(GzDbEntity& entity, const View& view) {
  Request request(*this, view);
  traits = TraitsOf(entity);
  if (entity.worldDraw(&request)) return;
  // The world draw may have changed the traits, so the viewport draw starts from the entity's own
  // again.
  traits = TraitsOf(entity);
  entity.viewportDraw(&request);
}

Gzad::ErrorStatus Recorder::DrawModelSpace(const GzDbDatabase& drawing, const View& view) {
  const Opened<GzDbBlockTableRecord> model(drawing.modelSpaceId(), GzDb::kForRead);
  if (!model) return model.Status();
  for (const GzDbObjectId id : model->entityIds()) {
    const Opened<GzDbObject> object(id, GzDb::kForRead);
    // What was drawn before the failure stays recorded, or has already gone to the sink.
    if (!object) return object.Status();
    if (GzDbEntity* entity = GzDbEntity::cast(object.Get())) Draw(*entity, view);
  }
  return Gzad::eOk;
}

void Recorder::polyline(std::span<const GzGePoint3d> points) {
  // Fewer than two points draw nothing, which keeps the promise that Primitive makes about its
  // point arrays.
  if (points.size() >= 2) Take({GzGePoint3dArray(points.begin(), points.end()), traits});
}

void Recorder::circularArc(const GzGeCircArc3d& arc) {
  // A degenerate arc is recorded as a polyline, so code that reads primitives meets no such arc in
  // them.
  if (arc.isDegenerate()) return polyline(std::array{arc.startPoint(), arc.endPoint()});
  Take({arc, traits});
}

void Recorder::Take(Primitive primitive) {
  // The sink gets a reference to a local piece and must copy what it wants to keep.
  if (sink_) return sink_(primitive);
  primitives_.push_back(std::move(primitive));
}

GzGiTraits TraitsOf(const GzDbEntity& entity) {
  return {.colour = entity.colourIndex(),
          .lineWeight = entity.lineWeight(),
          .linetype = entity.linetypeId(),
          .linetypeScale = entity.linetypeScale(),
          .layer = entity.layerId()};
}

GzDbExtents ExtentsOf(const Primitive& primitive) {
  GzDbExtents extents;
  const auto addPoints = [&](const GzGePoint3dArray& points) {
    for (const GzGePoint3d& point : points) extents.addPoint(point);
  };
  std::visit(Overloaded{addPoints, [&](const GzGeCircArc3d& arc) { AddArc(extents, arc); },
                        [&](const GzGeLine3d& line) { extents.addPoint(line.pointOnLine()); },
                        [&](const GzGiText& text) { addPoints(TextLayout(text).Corners()); },
                        [&](const GzGiFill& area) {
                          for (const GzGiLoop& loop : area.loops) {
                            for (const GzGeCircArc3d& edge : EdgesOf(loop, area.elevation)) AddArc(extents, edge);
                          }
                        }},
             primitive.shape);
  return extents;
}

std::unique_ptr<GzDbEntity> EntityOf(const Primitive& primitive) {
  std::unique_ptr<GzDbEntity> entity(std::visit([](const auto& shape) { return NewEntity(shape); }, primitive.shape));
  if (!entity) return nullptr;
  const GzGiTraits& traits = primitive.traits;
  entity->setColourIndex(traits.colour);
  entity->setLineWeight(traits.lineWeight);
  entity->setLinetype(traits.linetype);
  entity->setLinetypeScale(traits.linetypeScale);
  // Without a layer of its own, the piece leaves the new entity on the layer it was made with.
  if (!traits.layer.isNull()) entity->setLayer(traits.layer);
  return entity;
}

std::vector<GzGeCircArc3d> EdgesOf(const GzGiLoop& loop, double elevation) {
  std::vector<GzGeCircArc3d> edges;
  for (std::size_t i = 0; i < loop.points.size(); ++i) {
    const GzGePoint2d& from = loop.points[i];
    // The remainder leads the last point back to the first: of four points, the one at index 3
    // goes to (3 + 1) % 4 = 0.
    const GzGePoint2d& to = loop.points[(i + 1) % loop.points.size()];
    // The list of bulges may be shorter than the points; edges beyond it are straight.
    const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0;
    // Equal neighbours give no edge, so a loop that repeats its first point at the end gets no
    // closing edge without length.
    if (from != to)
      edges.push_back(GzGeCircArc3d::fromBulge(gzgeTo3d(from, elevation), gzgeTo3d(to, elevation), bulge));
  }
  return edges;
}

}  // namespace stand_in
