#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/graphics/Recorder.h"
#include "tests/support/Printers.h"

// What an entity draws, held against coordinates that were worked out by hand:
//
//   const auto drawn = Drawn(symbol);
//   EXPECT_THAT(drawn, ElementsAre(AllOf(IsPolyline({{0, 0}, {10, 0}}), HasMarker(2)), IsCircle({25, 0}, 25)));
//   EXPECT_THAT(ShapesOf<GzGiText>(drawn).at(0).position, IsNear({25, 0}));

using Primitives = std::vector<stand_in::Primitive>;

// As the host displays it. A coordinate that is not finite fails the test.
Primitives Drawn(GzDbEntity& entity, const stand_in::View& view = {});
Primitives Drawn(GzDbObjectId entity, const stand_in::View& view = {});
// What a function draws into a request; an XevtDrawContextDraw can be built around that.
Primitives DrawnBy(const std::function<void(GzGiWorldDraw*)>& draw);

// Each fails the test when the entity refuses.
std::vector<std::unique_ptr<GzDbEntity>> Exploded(const GzDbEntity& entity);
GzGePoint3dArray Grips(const GzDbEntity& entity);
GzGePoint3dArray SnapPoints(const GzDbEntity& entity, GzDb::OsnapMode mode, GzGsMarker marker,
                            const GzGePoint3d& pickPoint = {}, const GzGePoint3d& lastPoint = {});
GzGePoint3dArray Intersections(const GzDbEntity& entity, const GzDbEntity& other,
                               GzDb::Intersect type = GzDb::kOnBothOperands);

// The entity's explosion draws what the entity does, with the same pens, and its extents are those of that drawing.
void ExpectOneDrawing(GzDbEntity& entity);

// Writes them as an SVG picture; see stand_in::ToSvg for the scale.
void WriteSvg(const std::filesystem::path& file, const Primitives& primitives, double scale = 0);

// The pieces of one kind: GzGePoint3dArray, GzGeCircArc3d, GzGiFill or GzGiText.
template <class Shape>
std::vector<Shape> ShapesOf(const Primitives& primitives) {
  std::vector<Shape> shapes;
  for (const stand_in::Primitive& piece : primitives) {
    if (const auto* shape = std::get_if<Shape>(&piece.shape)) shapes.push_back(*shape);
  }
  return shapes;
}

// Near enough for expectations that are written with five decimals.
inline constexpr double kNearby = 1e-5;

testing::Matcher<GzGePoint3d> IsNear(const GzGePoint3d& point);
testing::Matcher<GzGePoint3dArray> AreNear(const GzGePoint3dArray& points);
testing::Matcher<GzGePoint3dArray> AreNearInAnyOrder(const GzGePoint3dArray& points);
testing::Matcher<GzDbExtents> Spans(const GzGePoint3d& least, const GzGePoint3d& greatest);

using PrimitiveMatcher = testing::Matcher<stand_in::Primitive>;

PrimitiveMatcher IsPolyline(const GzGePoint3dArray& points);
PrimitiveMatcher IsCircle(const GzGePoint3d& centre, double radius);
PrimitiveMatcher IsArc(const GzGePoint3d& start, const GzGePoint3d& middle, const GzGePoint3d& end);
// One loop through these corners in this order, at their z; whether it repeats the first does not matter.
PrimitiveMatcher IsFill(const GzGePoint3dArray& corners);
// `position` is the location of a multiline text and the alignment point of a single line.
PrimitiveMatcher IsText(const std::wstring& contents, const GzGePoint3d& position, double height, double rotation = 0);
PrimitiveMatcher HasMarker(GzGsMarker marker);
PrimitiveMatcher HasColour(int colour);
PrimitiveMatcher HasLineWeight(int weight);

void PrintTo(const GzGePoint2d& point, std::ostream* out);
void PrintTo(const GzDbExtents& extents, std::ostream* out);
namespace stand_in {
void PrintTo(const Primitive& primitive, std::ostream* out);
}
