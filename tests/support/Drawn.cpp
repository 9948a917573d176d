/*
 * Records what entities or functions draw and gives tests matchers to hold it against expected
 * shapes. Recorded pieces and hand-written expectations are both reduced to a Summary, and
 * HasSummary compares the two within kNearby, so a matcher and a drawn piece meet in the same
 * form. Checked stands between the recorder and the test and rejects coordinates that are not
 * finite. ExpectOneDrawing builds on the same parts to hold an entity's display, explosion and
 * extents against each other.
 */
#include "tests/support/Drawn.h"

#include <algorithm>
#include <fstream>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "platform/host/graphics/Svg.h"

using stand_in::Primitive;
using testing::PrintToString;

namespace {

// A piece reduced to what tests compare.
struct Summary {
  // This is compared exactly. For text it includes the contents, so a different wording is a
  // different kind.
  std::string kind;
  GzGePoint3dArray points;
  // Holds the radius of a circle, or the height and direction of a text. It stays empty for shapes
  // that their points describe fully.
  std::vector<double> numbers{};
};

Summary Summarise(const GzGePoint3dArray& points) { return {"polyline", points}; }

Summary Summarise(const GzGeCircArc3d& arc) {
  if (arc.isClosed()) return {"circle", {arc.center()}, {arc.radius()}};
  // Three points fix the centre, the radius and which way round the arc runs. The two ends alone
  // would fit many arcs.
  return {"arc", {arc.startPoint(), arc.pointAt(0.5), arc.endPoint()}};
}

Summary Summarise(const GzGeLine3d& line) {
  // An endless line has no ends, so a second point one direction vector further on stands for
  // where it leads. The same line given from another base point has a different summary.
  return {"endless line", {line.pointOnLine(), line.pointOnLine() + line.direction()}};
}

Summary Summarise(const GzGiFill& area) {
  Summary summary{"fill", {}};
  for (const GzGiLoop& loop : area.loops) {
    for (const GzGePoint2d& point : loop.points) summary.points.push_back(gzgeTo3d(point, area.elevation));
    // A square may come as four corners or as five with the first repeated; both leave four here.
    // The size check keeps the point of a loop that has just one, where front and back are the
    // same element.
    if (loop.points.size() > 1 && loop.points.front() == loop.points.back()) summary.points.pop_back();
  }
  return summary;
}

Summary Summarise(const GzGiText& text) {
  // As a direction, rotations that differ by a full turn compare equal: 0 and 2π both give x = 1,
  // y = 0, within the tolerance.
  const GzGeVector3d direction = gzgeDirection(text.rotation);
  return {"text \"" + ek_text::ToUtf8(text.contents) + "\"", {text.position}, {text.height, direction.x, direction.y}};
}

Summary Summarise(const Primitive& piece) {
  return std::visit([](const auto& shape) { return Summarise(shape); }, piece.shape);
}

std::string Describe(const Summary& summary) {
  const std::string numbers = summary.numbers.empty() ? "" : " " + PrintToString(summary.numbers);
  return summary.kind + " " + PrintToString(summary.points) + numbers;
}

MATCHER_P(NearPoint, point, "is near " + PrintToString(point)) { return arg.distanceTo(point) <= kNearby; }

MATCHER_P(HasSummary, expected, "is " + Describe(expected)) {
  const Summary actual = Summarise(arg);
  // Both matchers also require equal lengths, so a missing or additional point fails rather than
  // being skipped.
  return actual.kind == expected.kind && testing::Value(actual.points, AreNear(expected.points)) &&
         testing::Value(actual.numbers, testing::Pointwise(testing::DoubleNear(kNearby), expected.numbers));
}

template <class Member>
PrimitiveMatcher HasTrait(const char* name, Member GzGiTraits::*member, Member value) {
  // Member is deduced from the field and from the value, and the two must agree. That is why
  // HasColour and HasLineWeight cast their int before they call this.
  return testing::Field(&Primitive::traits, testing::Field(name, member, value));
}

std::vector<testing::Matcher<GzGePoint3d>> EachNear(const GzGePoint3dArray& points) {
  std::vector<testing::Matcher<GzGePoint3d>> matchers(points.size());
  std::ranges::transform(points, matchers.begin(), IsNear);
  return matchers;
}

Primitives Checked(const stand_in::Recorder& recorder) {
  for (const Primitive& piece : recorder.Primitives()) {
    const Summary summary = Summarise(piece);
    double sum = 0;
    // One NaN or infinity makes the whole sum NaN or infinite, and opposite infinities add up to
    // NaN. A single check after the loops therefore covers every coordinate and number of the
    // piece.
    for (const GzGePoint3d& point : summary.points) sum += point.x + point.y + point.z;
    for (const double number : summary.numbers) sum += number;
    EXPECT_TRUE(std::isfinite(sum)) << Describe(summary);
  }
  return recorder.Primitives();
}

}  // namespace

Primitives Drawn(GzDbEntity& entity, const stand_in::View& view) {
  stand_in::Recorder recorder;
  recorder.Draw(entity, view);
  return Checked(recorder);
}

Primitives Drawn(GzDbObjectId entity, const stand_in::View& view) {
  const Opened<GzDbEntity> opened(entity, GzDb::kForRead);
  EXPECT_EQ(opened.Status(), Gzad::eOk);
  // A failed opening has already been reported above. The empty result lets the test go on without
  // dereferencing an entity that is not there.
  return opened ? Drawn(*opened, view) : Primitives();
}

Primitives DrawnBy(const std::function<void(GzGiWorldDraw*)>& draw) {
  struct Request : GzGiWorldDraw {
    GzGiRegenType regenType() const override { return kGzGiStandardDisplay; }
    // Each call hands out the same recorder, so everything that the function draws gathers in one
    // list, in the order drawn.
    GzGiGeometry& geometry() override { return recorder; }
    stand_in::Recorder recorder;
  } request;
  draw(&request);
  return Checked(request.recorder);
}

std::vector<std::unique_ptr<GzDbEntity>> Exploded(const GzDbEntity& entity) {
  GzDbEntityArray pieces;
  EXPECT_EQ(entity.explode(pieces), Gzad::eOk);
  // The array holds plain pointers. Each is wrapped here, so the caller owns the pieces and they
  // are deleted with the returned vector.
  return {pieces.begin(), pieces.end()};
}

GzGePoint3dArray Grips(const GzDbEntity& entity) {
  GzGePoint3dArray points;
  GzDbIntArray snapModes;
  GzDbIntArray geometryIds;
  EXPECT_EQ(entity.getGripPoints(points, snapModes, geometryIds), Gzad::eOk);
  return points;
}

GzGePoint3dArray SnapPoints(const GzDbEntity& entity, GzDb::OsnapMode mode, GzGsMarker marker,
                            const GzGePoint3d& pickPoint, const GzGePoint3d& lastPoint) {
  GzGePoint3dArray points;
  GzDbIntArray geometryIds;
  EXPECT_EQ(entity.getOsnapPoints(mode, marker, pickPoint, lastPoint, {}, points, geometryIds), Gzad::eOk);
  return points;
}

GzGePoint3dArray Intersections(const GzDbEntity& entity, const GzDbEntity& other, GzDb::Intersect type) {
  GzGePoint3dArray points;
  EXPECT_EQ(entity.intersectWith(&other, type, points), Gzad::eOk);
  return points;
}

void ExpectOneDrawing(GzDbEntity& entity) {
  std::vector<PrimitiveMatcher> displayed;
  GzDbExtents covered;
  for (const Primitive& piece : Drawn(entity)) {
    // Each displayed piece becomes the matcher for the exploded piece at the same place. Shape,
    // colour, line weight and linetype have to agree; markers are not compared.
    displayed.push_back(testing::AllOf(HasSummary(Summarise(piece)), HasColour(piece.traits.colour),
                                       HasLineWeight(piece.traits.lineWeight),
                                       HasTrait("linetype", &GzGiTraits::linetype, piece.traits.linetype)));
    covered.addExt(ExtentsOf(piece));
  }
  stand_in::Recorder explosion;
  // All exploded pieces go into one recorder, so one of them may draw several primitives. What
  // counts is the joint list, which must have the same length and order as the display.
  for (const auto& piece : Exploded(entity)) explosion.Draw(*piece);
  EXPECT_THAT(explosion.Primitives(), testing::ElementsAreArray(displayed));

  GzDbExtents extents;
  // An entity that draws nothing is expected to refuse its extents, and one that draws something
  // to supply them.
  EXPECT_EQ(entity.getGeomExtents(extents) == Gzad::eOk, !covered.isEmpty());
  EXPECT_THAT(extents, Spans(covered.minPoint(), covered.maxPoint()));
}

void WriteSvg(const std::filesystem::path& file, const Primitives& primitives, double scale) {
  // The flush comes before the stream is tested, because a write error could otherwise stay hidden
  // in the buffer until the file closes.
  EXPECT_TRUE(std::ofstream(file) << stand_in::ToSvg(primitives, scale) << std::flush) << file;
}

testing::Matcher<GzGePoint3d> IsNear(const GzGePoint3d& point) { return NearPoint(point); }

testing::Matcher<GzGePoint3dArray> AreNear(const GzGePoint3dArray& points) {
  return testing::ElementsAreArray(EachNear(points));
}

testing::Matcher<GzGePoint3dArray> AreNearInAnyOrder(const GzGePoint3dArray& points) {
  return testing::UnorderedElementsAreArray(EachNear(points));
}

testing::Matcher<GzDbExtents> Spans(const GzGePoint3d& least, const GzGePoint3d& greatest) {
  return testing::AllOf(testing::Property("minPoint", &GzDbExtents::minPoint, IsNear(least)),
                        testing::Property("maxPoint", &GzDbExtents::maxPoint, IsNear(greatest)));
}

PrimitiveMatcher IsPolyline(const GzGePoint3dArray& points) { return HasSummary(Summarise(points)); }

PrimitiveMatcher IsCircle(const GzGePoint3d& centre, double radius) {
  return HasSummary(Summary{"circle", {centre}, {radius}});
}

PrimitiveMatcher IsArc(const GzGePoint3d& start, const GzGePoint3d& middle, const GzGePoint3d& end) {
  return HasSummary(Summary{"arc", {start, middle, end}});
}

PrimitiveMatcher IsFill(const GzGePoint3dArray& corners) { return HasSummary(Summary{"fill", corners}); }

PrimitiveMatcher IsText(const std::wstring& contents, const GzGePoint3d& position, double height, double rotation) {
  // Going through GzGiText gives the expectation the same conversion of contents and rotation as a
  // drawn text.
  return HasSummary(Summarise(GzGiText{contents, position, height, rotation}));
}

PrimitiveMatcher HasMarker(GzGsMarker marker) { return HasTrait("marker", &GzGiTraits::marker, marker); }

PrimitiveMatcher HasColour(int colour) {
  return HasTrait("colour", &GzGiTraits::colour, static_cast<std::int16_t>(colour));
}

PrimitiveMatcher HasLineWeight(int weight) {
  return HasTrait("lineWeight", &GzGiTraits::lineWeight, static_cast<GzDb::LineWeight>(weight));
}

void PrintTo(const GzGePoint2d& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

void PrintTo(const GzDbExtents& extents, std::ostream* out) {
  *out << PrintToString(extents.minPoint()) << " to " << PrintToString(extents.maxPoint());
}

// This stands in the namespace of Primitive because GoogleTest finds PrintTo by argument-dependent
// lookup.
void stand_in::PrintTo(const Primitive& primitive, std::ostream* out) {
  *out << Describe(Summarise(primitive)) << " colour " << primitive.traits.colour << " weight "
       << primitive.traits.lineWeight << " marker " << primitive.traits.marker;
}
