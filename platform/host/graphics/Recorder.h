#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "Tessary/GzGiDraw.h"

namespace stand_in {

// One drawn piece. A point array is a polyline of at least two points; an arc is never degenerate.
struct Primitive {
  std::variant<GzGePoint3dArray, GzGeCircArc3d, GzGeLine3d, GzGiFill, GzGiText> shape;
  GzGiTraits traits;
};

// What an entity is drawn for.
struct View {
  GzDbObjectId viewport{};  // A GzDbViewport, or null for the plain model.
  GzGiRegenType regenType = kGzGiStandardDisplay;
};

// Takes down what is drawn. Display, extents, explosion and intersection all read from it.
class GZ_API Recorder final : public GzGiGeometry {
 public:
  using Sink = std::function<void(const Primitive&)>;

  // With a sink, each piece goes there at once and none is kept.
  explicit Recorder(Sink sink = {}) : sink_(std::move(sink)) {}

  // As the host displays an entity: a world draw and, when that answers false, a viewport draw.
  void Draw(GzDbEntity& entity, const View& view = {});
  // Every entity of the model space, in order. Stops at one that cannot be opened; proxies show nothing.
  Gzad::ErrorStatus DrawModelSpace(const GzDbDatabase& drawing, const View& view = {});

  const std::vector<Primitive>& Primitives() const { return primitives_; }

  void polyline(std::span<const GzGePoint3d> points) override;
  void circularArc(const GzGeCircArc3d& arc) override;
  void xline(const GzGeLine3d& line) override { Take({line, traits}); }
  void fill(const GzGiFill& area) override { Take({area, traits}); }
  void text(const GzGiText& text) override { Take({text, traits}); }

 private:
  void Take(Primitive primitive);

  Sink sink_;
  std::vector<Primitive> primitives_;
};

// The pen with which the entity starts to draw.
GZ_API GzGiTraits TraitsOf(const GzDbEntity& entity);

// Empty for a text that shows nothing.
GZ_API GzDbExtents ExtentsOf(const Primitive& primitive);

// An entity of the host that draws the piece again; null without memory.
GZ_API std::unique_ptr<GzDbEntity> EntityOf(const Primitive& primitive);

// The edges of a loop, the closing one included; a straight edge is a degenerate arc.
std::vector<GzGeCircArc3d> EdgesOf(const GzGiLoop& loop, double elevation);

// For std::visit.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace stand_in
