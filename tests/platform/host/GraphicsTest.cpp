#include <numbers>

#include "Tessary/GzDbHatch.h"
#include "Tessary/GzDbText.h"
#include "platform/host/graphics/Svg.h"
#include "tests/support/Drawn.h"
#include "tests/support/HostTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr double kPi = std::numbers::pi;
constexpr GzGeVector3d kUp{0, 0, 1};

using Graphics = HostTest;

// A failed call is recorded as a test failure, but the extents are still returned, so the caller's
// own comparison runs as well.
GzDbExtents ExtentsOf(const GzDbEntity& entity) {
  GzDbExtents extents;
  EXPECT_EQ(entity.getGeomExtents(extents), Gzad::eOk);
  return extents;
}

TEST_F(Graphics, TextIsMeasuredByItsVisibleCharacters) {
  // Format codes and grouping braces take no room, while an escaped brace or backslash counts as
  // one character, as does a lone backslash at the end. Trailing spaces are dropped, but inner
  // ones count: "1 5" is 3 * 7 = 21. A font code without its semicolon swallows the rest of the
  // text. Two lines take the width of the longer, 4 * 7 = 28, and the height 10 + 15 = 25. Empty
  // text keeps the height of one line.
  const struct {
    const wchar_t* contents;
    double width, height;
  } cases[] = {{L"", 0, 10},         {L"\\Fc204;", 0, 10},    {L"\\Fc204;A-A", 21, 10},
               {L"1 5  ", 21, 10},   {L"{a}\\{\\\\", 21, 10}, {L"ab\\Pcdef", 28, 25},
               {L"a\\Fopen", 7, 10}, {L"a\\", 14, 10}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.contents);
    GzDbMText text;
    text.setContents(row.contents);
    text.setTextHeight(10);
    EXPECT_DOUBLE_EQ(text.actualWidth(), row.width);
    EXPECT_DOUBLE_EQ(text.actualHeight(), row.height);
    // The style's own measurement must agree with the entity's, or text would be laid out by one
    // size and drawn by another.
    EXPECT_EQ((GzGiTextStyle{{}, 10}.extents(row.contents)), (GzGePoint2d{text.actualWidth(), text.actualHeight()}));
  }
}

TEST_F(Graphics, TextsLieAsTheirModesSay) {
  GzDbMText label({.contents = L"AB", .position = {100, 50}, .height = 10});
  label.setAttachment(GzDb::kBottomLeft);
  EXPECT_THAT(ExtentsOf(label), Spans({100, 50}, {114, 60}));
  label.setAttachment(GzDb::kMiddleCenter);
  EXPECT_THAT(ExtentsOf(label), Spans({93, 45}, {107, 55}));
  label.setAttachment(GzDb::kTopRight);
  // The direction's length does not matter, only its angle. A quarter turn about the top right
  // corner takes the box from 14 by 10 to 10 by 14, reaching right and down from (100, 50).
  label.setDirection({0, 3, 0});
  EXPECT_THAT(ExtentsOf(label), Spans({100, 36}, {110, 50}));

  GzDbText line({1, 2}, L"AB", {}, 10, 0);
  // With the default modes the alignment point has no effect, so the text still starts at its
  // position.
  line.setAlignmentPoint({100, 50});
  EXPECT_THAT(ExtentsOf(line), Spans({1, 2}, {15, 12}));
  line.setHorizontalMode(GzDb::kTextRight);
  line.setVerticalMode(GzDb::kTextBottom);
  // Works the position back from the alignment point: 100 - 14 = 86 for the right edge, and 50 +
  // 2.5 for the baseline, which lies a quarter of the height above the bottom. The text is still
  // drawn from the alignment point.
  line.adjustAlignment();
  EXPECT_THAT(line.position(), IsNear({86, 52.5}));
  EXPECT_THAT(Drawn(line), ElementsAre(IsText(L"AB", {100, 50}, 10)));
}

TEST_F(Graphics, HatchIsDrawnOnlyWhenItHasArea) {
  // Points without bulges are joined by straight sides, and the last point is joined to the first.
  // In the third row the way back has the opposite bulge, so it retraces the same half circle and
  // encloses nothing.
  const struct {
    const char* name;
    GzGePoint2dArray points;
    std::vector<double> bulges;
    bool hasArea;
  } cases[] = {{"triangle", {{0, 0}, {0, 2}, {2, 0}, {0, 0}}, {}, true},
               {"half disc", {{0, 0}, {2, 0}}, {-1}, true},
               {"arc there and back", {{0, 0}, {2, 0}}, {1, -1}, false},
               {"in line", {{0, 0}, {1, 1}, {3, 3}}, {}, false},
               {"empty", {}, {}, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    GzDbHatch hatch;
    // An empty hatch takes a loop at index 0 only. A loop without area is still accepted there; it
    // is evaluateHatch that refuses it, and nothing is drawn before that call succeeds.
    EXPECT_EQ(hatch.insertLoopAt(1, GzDbHatch::kDefault, row.points, row.bulges), Gzad::eInvalidInput);
    EXPECT_EQ(hatch.insertLoopAt(0, GzDbHatch::kDefault, row.points, row.bulges), Gzad::eOk);
    EXPECT_THAT(Drawn(hatch), IsEmpty());
    EXPECT_EQ(hatch.evaluateHatch() == Gzad::eOk, row.hasArea);
    EXPECT_EQ(Drawn(hatch).size(), row.hasArea ? 1U : 0U);
  }
}

TEST_F(Graphics, ExtentsFollowArcs) {
  // The arc runs from 270 to 30 degrees and passes 0, so its right edge is 10 + 2 = 12, farther
  // than either end. Its top is the end point, 2 * sin 30 = 1.
  EXPECT_THAT(ExtentsOf(GzDbArc({10, 0, 1}, kUp, 2, 1.5 * kPi, kPi / 6)), Spans({10, -2, 1}, {12, 1, 1}));
  EXPECT_THAT(ExtentsOf(GzDbCircle({}, {1, 0, 0}, 2)), Spans({0, -2, -2}, {0, 2, 2}));
  EXPECT_THAT(ExtentsOf(GzDbHatch({{{{{0, 0}, {2, 0}}, {-1, 0}}}, 4})), Spans({0, 0, 4}, {2, 1, 4}));
}

TEST_F(Graphics, EntitiesComeBackFromTheFile) {
  auto hatch = std::make_unique<GzDbHatch>(GzGiFill{{{{{0, 0}, {2, 0}, {0, 2}}, {0, 0.5, 0}}}, 4});
  hatch->setColourIndex(3);
  Append(std::move(hatch));
  Append(std::make_unique<GzDbLine>(GzGePoint3d{1, 2}, GzGePoint3d{3, 4}));
  Append(std::make_unique<GzDbPolyline>(GzGePoint3dArray{{0, 0}, {1, 0}, {1, 1}}));
  Append(std::make_unique<GzDbCircle>(GzGePoint3d{1, 2}, kUp, 3));
  Append(std::make_unique<GzDbArc>(GzGePoint3d{}, kUp, 2, kPi, 0));
  Append(std::make_unique<GzDbText>(GzGePoint3d{5, 6}, L"one", GzDbObjectId(), 2, 1));
  Append(std::make_unique<GzDbMText>(GzGiText{L"two", {7, 8}, 3, 2}));
  SaveAndReload();

  // Primitives come in the order in which the entities were appended. The half circle from 180 to
  // 360 degrees is recognised by its start, middle and end.
  stand_in::Recorder recorder;
  ASSERT_EQ(recorder.DrawModelSpace(Drawing()), Gzad::eOk);
  ASSERT_THAT(recorder.Primitives(),
              ElementsAre(AllOf(IsFill({{0, 0, 4}, {2, 0, 4}, {0, 2, 4}}), HasColour(3)), IsPolyline({{1, 2}, {3, 4}}),
                          IsPolyline({{0, 0}, {1, 0}, {1, 1}}), IsCircle({1, 2}, 3), IsArc({-2, 0}, {0, -2}, {2, 0}),
                          IsText(L"one", {5, 6}, 2, 1), IsText(L"two", {7, 8}, 3, 2)));
  // IsFill was given corner points alone, so the bulges are compared here. The assertion above
  // makes the index 0 valid.
  EXPECT_THAT(ShapesOf<GzGiFill>(recorder.Primitives())[0].loops[0].bulges, ElementsAre(0, 0.5, 0));
}

TEST_F(Graphics, SvgIsThePlanInPaperMillimetres) {
  auto dashed = std::make_unique<GzDbLinetypeTableRecord>();
  dashed->setName(L"Dashed");
  dashed->setDashes({3, -1, 0, -1});
  GzDbObjectId linetype;
  const Opened<GzDbLinetypeTable> table(Drawing().symbolTableId(GzDbLinetypeTable::desc()), GzDb::kForWrite);
  ASSERT_EQ(table->add(linetype, dashed.get()), Gzad::eOk);
  // After a successful add the record must not be deleted here, so the unique_ptr lets go of it
  // before it is closed. Until then a failed assertion would still free it.
  dashed.release()->close();

  auto line = std::make_unique<GzDbLine>(GzGePoint3d{0, 0}, GzGePoint3d{1000, 500});
  line->setColourIndex(1);
  line->setLineWeight(GzDb::LineWeight{50});
  line->setLinetype(linetype);
  line->setLinetypeScale(20);
  Append(std::move(line));
  Append(std::make_unique<GzDbArc>(GzGePoint3d{}, kUp, 100, 0, kPi / 2));
  Append(std::make_unique<GzDbMText>(GzGiText{L"\\Fc204;\uFFC1<&", {500, 100}, 50, kPi / 2}));
  // Lines with a coordinate that is not finite must neither reach the output nor stretch the page,
  // whose size is checked below.
  Append(std::make_unique<GzDbLine>(GzGePoint3d{}, GzGePoint3d{std::nan(""), 0}));
  Append(std::make_unique<GzDbLine>(GzGePoint3d{}, GzGePoint3d{HUGE_VAL, 0}));

  std::string svg;
  ASSERT_EQ(stand_in::ModelSpaceToSvg(Drawing(), svg, 0.1), Gzad::eOk);
  // At scale 0.1 the plan is 100 by 50 mm, and a margin of 10 mm on each side makes 120 by 70. A
  // point (x, y) goes to (10 + 0.1x, 60 - 0.1y), as y runs downward on the page.
  EXPECT_THAT(svg, HasSubstr(R"(width="120mm" height="70mm")"));
  // Dashes are multiplied by 20 * 0.1 = 2, so 3 and -1 become 6 and 2. The dot of length 0 is
  // written as 0.1. Line weight 50 gives 0.5 mm.
  EXPECT_THAT(svg, HasSubstr(R"("M10 60L110 10" fill="none" stroke="#ff0000" stroke-width="0.5")"
                             R"( stroke-dasharray="6 2 0.1 2")"));
  EXPECT_THAT(svg, HasSubstr(R"("M20 60A10 10 0 0 0 10 50" fill="none" stroke="#000000")"));
  // The quarter turn is negated because the y axis is flipped. Under the font code the character
  // U+FFC1 comes out as U+0411, and the markup characters are escaped.
  EXPECT_THAT(svg, AllOf(HasSubstr("translate(60 50) rotate(-90)"), HasSubstr(">\u0411&#60;&#38;</text>")));
  EXPECT_THAT(svg, AllOf(Not(HasSubstr("nan")), Not(HasSubstr("inf"))));
}

}  // namespace
