/*
 * Checks elevation marks in two forms: cotes, which hold a list of points with levels, and single
 * level marks. A test typically builds a symbol with the fixture, changes a few style records or
 * parameters, and compares the recorded primitives, in drawing order, with expected shapes. Other
 * tests compare grips, snap points, stored levels or filed streams after an edit. The drawing's
 * unit, the active job and the registered units service also shape the texts, so tests that depend
 * on them set them before drawing.
 */
#include <numbers>

#include "EkCommon/ScopeExit.h"
#include "XEVTAppSet/XevtIUnitsService.h"
#include "XEVTKemRoot/XevtTextStyle.h"
#include "XevtDrawingObj/XevtDbInfo.h"
#include "tests/_Xevt/XEVTSymbolObj/Marks.h"

namespace {

using std::numbers::pi;
using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps the drawing order, so a single cote gives its number first and its sign second, while a
// level mark gives one text, or two when its sign stands apart.
std::vector<std::wstring> Texts(GzDbEntity& entity) {
  std::vector<std::wstring> texts;
  for (const GzGiText& text : ShapesOf<GzGiText>(Drawn(entity))) texts.push_back(text.contents);
  return texts;
}

std::vector<double> Levels(XevtSymbolCote& cote) {
  int count = 0;
  EXPECT_TRUE(cote.GetAttrNum(XevtAtt::kSingleCote, count));
  std::vector<double> levels(count);
  for (int i = 0; i < count; ++i) levels[i] = ValueOf<double>(cote, XevtAtt::kSingleCote, XevtPar::kCoteLevel, i);
  return levels;
}

using Cotes = MarkTest;

TEST_F(Cotes, DrawsEveryKind) {
  // With size 3 at (10, 20) the small head reaches 3 / 3 = 1 sideways and up, and the staff ends 3
  // above the point. The large head reaches the full 3 both ways.
  const GzGePoint3dArray flag{{12, 21}, {9, 21}, {10, 20}, {10, 23}};
  const GzGePoint3dArray large{{13, 23}, {7, 23}, {10, 20}, {13, 23}};
  const struct {
    std::int32_t kind;
    std::vector<GzGePoint3dArray> lines;
    GzGePoint3dArray fill;
    GzGePoint3d number;
    double signX;
    // Half of the size for kinds 0 to 4, 3 / 2 = 1.5, and one and a half sizes for the rest, 3 *
    // 1.5 = 4.5.
    double halfLevelLine;
  } cases[] = {
      {0, {flag}, {}, {10.33333, 21.33333}, 9.66667, 1.5},
      {1, {flag}, {{9, 21}, {10, 20}, {10, 21}}, {10.33333, 21.33333}, 9.66667, 1.5},
      {2,
       {{{10, 20}, {9, 21}, {11, 21}, {10, 20}, {10, 23}, {12, 23}}},
       {{10, 20}, {11, 21}, {10, 21}},
       {10.33333, 23.33333},
       9.66667,
       1.5},
      {3,
       {{{10, 20}, {9, 21}, {11, 21}, {10, 20}, {10, 23}}, {{9, 22}, {12, 22}}},
       {},
       {10.33333, 22.33333},
       9.66667,
       1.5},
      {4, {{{9, 21}, {10, 20}, {11, 21}}, {{10, 20}, {10, 23}, {12, 23}}}, {}, {10.33333, 23.33333}, 9.66667, 1.5},
      {5, {large}, {}, {7, 23}, 7, 4.5},
      {6, {large}, {{13, 23}, {10, 20}, {7, 23}}, {7, 23}, 7, 4.5},
      {7, {large}, {{13, 23}, {10, 20}, {10, 23}}, {7, 23}, 7, 4.5},
      {8, {{{19, 23}, {7, 23}, {10, 20}, {13, 23}}}, {{13, 23}, {10, 20}, {10, 23}}, {7, 23}, 7, 4.5},
      {9, {large}, {}, {7, 23}, 7, 4.5},
      {-1, {large}, {}, {7, 23}, 7, 4.5},
  };
  // The kinds 9 and -1 lie outside the known range and are expected to look like kind 5.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.kind);
    XevtSymbolCote cote = Cote(row.kind, {{{10, 20}, 12.5}});
    const GzGePoint3dArray levelLine{{10 + row.halfLevelLine, 20}, {10 - row.halfLevelLine, 20}};
    // The ends of the level line can be snapped to even while the line itself isn't drawn;
    // hasAddLine is set further down.
    EXPECT_THAT(SnapPoints(cote, GzDb::kOsModeEnd, 1), AreNear(levelLine));

    const PrimitiveMatcher pen = AllOf(HasColour(kLineColour), HasLineWeight(kWeight));
    std::vector<PrimitiveMatcher> pieces;
    pieces.reserve(row.lines.size());
    for (const GzGePoint3dArray& line : row.lines) pieces.emplace_back(AllOf(IsPolyline(line), pen, HasMarker(1)));
    if (!row.fill.empty()) pieces.emplace_back(AllOf(IsFill(row.fill), pen));
    pieces.emplace_back(AllOf(IsText(L"12.50 ", row.number, 0.5), HasColour(kTextColour)));
    pieces.emplace_back(AllOf(IsText(L"+", {row.signX, row.number.y}, 0.5), HasColour(kTextColour)));
    EXPECT_THAT(Drawn(cote), ElementsAreArray(pieces));

    MarkOf(cote).hasAddLine = 1;
    // The level line comes before the other pieces, so it goes in at the front and the rest of the
    // expectation stays as it was.
    pieces.insert(pieces.begin(), IsPolyline(levelLine));
    EXPECT_THAT(Drawn(cote), ElementsAreArray(pieces));
    ExpectOneDrawing(cote);
  }
}

TEST_F(Cotes, HangsWhenInvertedAndMarksEachSingleCote) {
  XevtSymbolCote cote = Cote(1, {{}, {{10, 20, 7}, -2}});
  // Index 1 is the second single cote, whose pieces carry marker 2, since markers count from 1.
  // Its shape is mirrored below the point: the head lies at 20 - 1 = 19, the staff ends at 20 - 3
  // = 17 and the texts sit at 19 - 1/3. The first four primitives belong to the upright cote.
  Put(cote, XevtAtt::kSingleCote, XevtPar::kCoteIsInverted, -1, 1);
  const Primitives drawn = Drawn(cote);
  EXPECT_THAT(drawn, ElementsAre(_, _, _, _,
                                 AllOf(IsPolyline({{12, 19, 7}, {9, 19, 7}, {10, 20, 7}, {10, 17, 7}}), HasMarker(2),
                                       HasColour(kLineColour)),
                                 IsFill({{9, 19, 0}, {10, 20, 0}, {10, 19, 0}}),
                                 AllOf(IsText(L"2.00 ", {10.33333, 18.66667, 7}, 0.5), HasMarker(2)),
                                 AllOf(IsText(L"-", {9.66667, 18.66667, 7}, 0.5), HasMarker(2))));
  std::vector<std::pair<int, int>> modes;
  for (const GzGiText& text : ShapesOf<GzGiText>(drawn)) {
    modes.emplace_back(text.horizontal, text.vertical);
    EXPECT_EQ(text.style, FindTextStyleId(L"Standard"));
  }
  // Inverting changes the vertical mode from 1 to 3 and leaves the horizontal one alone: 0 for the
  // number, 2 for the sign.
  EXPECT_EQ(modes, (std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {0, 3}, {2, 3}}));

  EXPECT_THAT(SnapPoints(cote, GzDb::kOsModeMid, 2), AreNear({{10, 20, 7}}));
  EXPECT_THAT(SnapPoints(cote, GzDb::kOsModeCentre, 2), IsEmpty());
  // Two single cotes make 1 and 2 the valid markers; others give no points.
  for (const GzGsMarker none : {0, 3, INT32_MIN}) EXPECT_THAT(SnapPoints(cote, GzDb::kOsModeEnd, none), IsEmpty());
}

TEST_F(Cotes, SizesFollowScaleAndUnit) {
  XEVTUtil::SetMMPerModelUnit(Drawing(), 10);
  XevtSymbolCote cote = Cote(5, {{}});
  // At scale 0.01 the paper size 3 becomes 3 / 0.01 = 300 mm, or 30 units of 10 mm. A zero or
  // negative scale is expected to leave the size at 3. The text height keeps its ratio to the
  // size, 0.5 / 3 = 1/6.
  for (const auto& [scale, size] : {std::pair{0.01, 30.0}, {0, 3}, {-2, 3}}) {
    SetScale(cote, scale);
    EXPECT_THAT(Drawn(cote), ElementsAre(IsPolyline({{size, size}, {-size, size}, {0, 0}, {size, size}}),
                                         IsText(L"0.00 ", {-size, size}, size / 6), _));
  }
}

TEST_F(Cotes, WritesMillimetresWithASignAndLevelsWriteModelUnits) {
  XEVTUtil::SetMMPerModelUnit(Drawing(), 10);
  const struct {
    double level;
    bool plus;
    const wchar_t* number;
    const wchar_t* sign;
  } cases[] = {
      {0.0004, true, L"0.00 ", L"±"}, {-0.0004, true, L"0.00 ", L"±"}, {0.002, true, L"0.02 ", L"+"},
      {0.002, false, L"0.02 ", L""},  {-0.002, false, L"0.02 ", L"-"},
  };
  // The sign follows the rounded number: 0.0004 units are 0.004 mm, which rounds to 0.00 and takes
  // the plus-minus sign even when the level is negative. 0.002 units are 0.02 mm and keep their
  // sign. Without plusSign a positive level still yields a sign text, but an empty one.
  for (const auto& row : cases) {
    XevtSymbolCote cote = Cote(0, {{{}, row.level}});
    MarkOf(cote).plusSign = row.plus;
    EXPECT_THAT(Texts(cote), ElementsAre(row.number, row.sign));
  }

  XevtSymbolLevel level = Level(0, {}, -250);
  TextStyleOf(level).unitKey = 2;
  TextStyleOf(level).precision = 3;
  EXPECT_THAT(Texts(level), ElementsAre(L"-2.500 "));
}

TEST_F(Cotes, AReinforcementJobAsksTheUnitsServiceAndZerosAreTrimmed) {
  struct Units : XevtIUnitsService {
    XEVTString Format(double value, std::int32_t, int) const override {
      asked = value;
      return answer;
    }
    mutable double asked = 0;
    XEVTString answer;
  } units;
  stand_in::SetActiveJob(kContextReinforcement);
  XEVTUtil::SetMMPerModelUnit(Drawing(), 10);
  XevtSymbolCote cote = Cote(0, {{{}, -3}});
  Put(cote, XevtAtt::kSingleCote, XevtPar::kString, L"top", 0);
  MarkOf(cote).suppressTrailingZeros = 1;
  // With no service registered the number is empty, yet the separating space, the cote's own
  // string and the sign are still written.
  EXPECT_THAT(Texts(cote), ElementsAre(L" top", L"-"));

  gzrxRegisterService(XevtIUnitsService::kName, &units);
  // The service is a local object, so it must be unregistered before it goes. Being declared
  // later, this guard runs first, also when an assertion or exception leaves the test early.
  const ScopeExit unregister([] { gzrxUnregisterService(XevtIUnitsService::kName); });
  // Zeros go after a decimal point or comma, and the separator goes with them when nothing is left
  // behind it. 120 has no separator and stays whole, as does a number with both a comma and a
  // point. The joined text is cut at 99 characters: 97 digits leave room for the space and one
  // letter.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"1.50", L"1.5 top"},
      {L"0.00", L"0 top"},
      {L"20,00", L"20 top"},
      {L"120", L"120 top"},
      {L"1,200.50", L"1,200.50 top"},
      {std::wstring(97, L'7'), std::wstring(97, L'7') + L" t"},
      {std::wstring(500, L'7'), std::wstring(99, L'7')},
  };
  for (const auto& [answer, shown] : cases) {
    units.answer = answer;
    EXPECT_EQ(Texts(cote).at(0), shown);
  }
  // The service gets the magnitude in millimetres, 3 * 10 = 30; the minus is written as a separate
  // text.
  EXPECT_EQ(units.asked, 30);

  units.answer = L"4.50";
  // A level mark asks for 4 * 10 = 40 and puts the plus into the same text. Its zero stays because
  // suppressTrailingZeros was set on the cote's style alone.
  XevtSymbolLevel level = Level(0, {}, 4);
  EXPECT_THAT(Texts(level), ElementsAre(L"+4.50 "));
  EXPECT_EQ(units.asked, 40);
}

TEST_F(Cotes, LevelsFollowTheFirstMainCote) {
  XevtSymbolCote cote = Cote(0, {{{5, -2.5}}, {{0, 0}, 100, true}, {{1, 4}, 0, true}});
  // The first main cote in list order, at height 0 with level 100, is the reference. The others
  // get 100 - 2.5 = 97.5 and 100 + 4 = 104, so the second one marked main is treated as an
  // ordinary cote.
  EXPECT_TRUE(cote.Refresh());
  EXPECT_THAT(Levels(cote), ElementsAre(97.5, 100, 104));

  // Of the three indices just 1 exists. The main cote rises by 2 to level 102, and the others,
  // which haven't moved, keep their levels.
  cote.moveGripPointsAt({1, -1, 3}, {1, 2, 0});
  EXPECT_THAT(Levels(cote), ElementsAre(97.5, 102, 104));
  cote.moveStretchPointsAt({2}, {0, 3, 0});
  EXPECT_THAT(Levels(cote), ElementsAre(97.5, 102, 107));

  // With this flag the main cote follows the rotation from (1, 2) to (-2, 1), and the others are
  // shifted along without being turned: (5, -2.5) lay (4, -4.5) from it and lands at (2, -3.5).
  // Heights relative to it survive, so the levels do too. The flag is back at 0 after one
  // transform.
  Put(cote, XevtAtt::kCoteIgnoreMove, XevtPar::kLong, 1);
  EXPECT_EQ(cote.transformBy(GzGeMatrix3d::rotation(pi / 2, GzGeVector3d::kZAxis)), Gzad::eOk);
  EXPECT_THAT(Grips(cote), AreNear({{2, -3.5}, {-2, 1}, {-2, 6}}));
  EXPECT_THAT(Levels(cote), testing::Pointwise(testing::DoubleEq(), {97.5, 102.0, 107.0}));
  EXPECT_EQ(ValueOf<std::int32_t>(cote, XevtAtt::kCoteIgnoreMove, XevtPar::kLong), 0);
  GzGePoint3dArray stretched;
  cote.getStretchPoints(stretched);
  EXPECT_EQ(stretched, Grips(cote));

  // Without a main cote, the translation is expected to leave both points and levels alone.
  XevtSymbolCote loose = Cote(0, {{{5, 5}, 1}, {{6, 9}, 2}});
  loose.transformBy(GzGeMatrix3d::translation({1, 1, 0}));
  EXPECT_THAT(Grips(loose), AreNear({{5, 5}, {6, 9}}));
  EXPECT_THAT(Levels(loose), ElementsAre(1, 2));
}

TEST_F(Cotes, EditsItsList) {
  constexpr std::int32_t kList = XevtAtt::kSingleCote;
  XevtSymbolCote cote = Cote(0, {{{}, 3}, {{}, 1}, {{}, 2}, {{}, 7}, {{}, 5}});
  // Removes levels 1 and 2, leaving 3, 7, 5. A start beyond the end succeeds and removes nothing,
  // whereas negative arguments and attributes that aren't lists are refused.
  EXPECT_TRUE(cote.DeleteAttr(kList, 1, 2));
  EXPECT_TRUE(cote.DeleteAttr(kList, 9, 1));
  EXPECT_FALSE(cote.DeleteAttr(kList, -1, 2) || cote.DeleteAttr(kList, 1, -1) || cote.DeleteAttr(XevtAtt::kCote, 0, 1));
  EXPECT_FALSE(cote.SetAttrNum(kList, -1) || cote.SetAttrNum(kList, 32768) || cote.SetAttrNum(XevtAtt::kCote, 1));
  EXPECT_EQ(cote.GetAttribute(kList, 3), nullptr);
  EXPECT_EQ(cote.GetAttribute(kList, -1), nullptr);

  XevtSymbolCote copy(cote);
  XevtSymbolCote assigned;
  assigned = cote;
  // Setting kRefresh sorts by falling level. The source keeps 3, 7, 5, which shows that neither
  // copying nor assigning shares the list.
  for (XevtSymbolCote* sorted : {&copy, &assigned}) {
    Put(*sorted, XevtAtt::kRefresh, 0, 0);
    EXPECT_THAT(Levels(*sorted), ElementsAre(7, 5, 3));
  }
  EXPECT_THAT(Levels(cote), ElementsAre(3, 7, 5));

  // A count running past the end removes what is there, even where start plus count would overflow
  // an int. Growing the list again adds an entry with level 0.
  EXPECT_TRUE(cote.DeleteAttr(kList, 1, INT32_MAX));
  EXPECT_TRUE(cote.SetAttrNum(kList, 2));
  EXPECT_THAT(Levels(cote), ElementsAre(3, 0));
  EXPECT_TRUE(cote.SetAttrNum(kList, 32767));
}

TEST_F(Cotes, FilesItsList) {
  XevtSymbolCote cote = Cote(2, {{{1, 2, 3}, 4.5, true, false}});
  Put(cote, XevtAtt::kSingleCote, XevtPar::kString, L"top", 0);
  // Builds the expected layout around the current cote: base data, version, 16-bit count, the
  // single cote with its own version, then the style.
  const auto stream = [&cote](int version, std::int16_t count, int singleVersion) {
    return WrittenBy<XevtSymbol>(cote) +
           Stream{version, count, singleVersion, GzGePoint3d{1, 2, 3}, 4.5, L"top", true, false} +
           Written(*cote.GetDescStyle());
  };
  EXPECT_EQ(Written(cote), stream(1, 1, 1));

  XevtSymbolCote read = Cote(0, {{}, {}});
  // A newer list version is refused before the old list is touched, so two grips remain. A
  // negative count is refused after the list has been emptied.
  EXPECT_EQ(Read(stream(2, 1, 1), read), Gzad::eNewerVersion);
  EXPECT_THAT(Grips(read), SizeIs(2));
  EXPECT_EQ(Read(stream(1, -1, 1), read), Gzad::eNewerVersion);
  EXPECT_THAT(Grips(read), IsEmpty());
  EXPECT_EQ(Read(stream(1, 1, 2), read), Gzad::eNewerVersion);
}

using LevelMarks = MarkTest;

TEST_F(LevelMarks, DrawsEveryBorder) {
  const PrimitiveMatcher circle = AllOf(IsCircle({10, 20}, 1.5), HasMarker(1));
  // Seven eighths of the outer radius, 1.5 * 0.875.
  const PrimitiveMatcher inner = IsCircle({10, 20}, 1.3125);
  const PrimitiveMatcher upright = IsPolyline({{10, 18}, {10, 22}});
  const PrimitiveMatcher flat = IsPolyline({{8, 20}, {12, 20}});
  const PrimitiveMatcher quarter = IsFill({{10, 20}, {10, 21.5}, {11.5, 20}});
  const std::vector<PrimitiveMatcher> inside{IsText(L"+12.50 ", {10, 20}, 0.5)};
  const std::vector<PrimitiveMatcher> split{IsText(L"12.50 ", {10, 19.8}, 0.5),
                                            AllOf(IsText(L"+", {10, 20.3}, 0.5), HasMarker(1))};
  // Two units from the centre at 65 degrees: 2 * cos 65 = 0.84524 and 2 * sin 65 = 1.81262.
  const std::vector<PrimitiveMatcher> beside{IsText(L"+12.50 ", {10.84524, 21.81262}, 0.5)};
  const struct {
    std::int32_t kind;
    std::vector<PrimitiveMatcher> texts;
    std::vector<PrimitiveMatcher> border;
    GzGePoint3dArray ends;
  } cases[] = {
      {0, inside, {circle}, {{11.5, 20}, {8.5, 20}}},
      {1, split, {circle}, {{11.5, 20}, {8.5, 20}}},
      {2, inside, {circle, inner}, {{11.5, 20}, {8.5, 20}}},
      {3, split, {circle, inner}, {{11.5, 20}, {8.5, 20}}},
      {4, beside, {IsPolyline({{10, 18.5}, {10, 21.5}}), IsPolyline({{8.5, 20}, {11.5, 20}})}, {{11.5, 20}, {8.5, 20}}},
      {5, beside, {circle, upright, flat, quarter, IsFill({{10, 20}, {10, 18.5}, {8.5, 20}})}, {{12, 20}, {8, 20}}},
      {6,
       beside,
       {IsArc({11.5, 20}, {10, 21.5}, {8.5, 20}), IsPolyline({{10, 20}, {10, 22}}), flat, quarter},
       {{12, 20}, {8, 20}}},
      {7,
       beside,
       {circle, IsPolyline({{10, 18}, {10, 18.5}}), IsPolyline({{10, 22}, {10, 21.5}}),
        IsPolyline({{8, 20}, {8.5, 20}}), IsPolyline({{12, 20}, {11.5, 20}})},
       {{12, 20}, {8, 20}}},
      {8, beside, {circle, upright, flat}, {{12, 20}, {8, 20}}},
      {9, beside, {}, {}},
      {-1, beside, {}, {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.kind);
    XevtSymbolLevel level = Level(row.kind, {10, 20});
    std::vector<PrimitiveMatcher> pieces;
    pieces.reserve(row.texts.size() + row.border.size());
    for (const auto& text : row.texts) pieces.emplace_back(AllOf(text, HasColour(kTextColour)));
    for (const auto& piece : row.border)
      pieces.emplace_back(AllOf(piece, HasColour(kLineColour), HasLineWeight(kWeight)));
    const Primitives drawn = Drawn(level);
    EXPECT_THAT(drawn, ElementsAreArray(pieces));
    for (const GzGiFill& fill : ShapesOf<GzGiFill>(drawn)) {
      // The arc is a clockwise quarter circle, and a bulge is the tangent of a quarter of the
      // angle: -tan(22.5 degrees) = -0.41421.
      EXPECT_THAT(fill.loops.at(0).bulges, ElementsAre(0, testing::DoubleNear(-0.41421, kNearby), 0, 0));
    }
    const bool centred = row.kind >= 0 && row.kind <= 3;
    for (const GzGiText& text : ShapesOf<GzGiText>(drawn)) {
      EXPECT_EQ(text.horizontal, centred ? GzDb::kTextCenter : GzDb::kTextLeft);
      EXPECT_EQ(text.vertical == GzDb::kTextVertMid, centred);
    }
    EXPECT_THAT(SnapPoints(level, GzDb::kOsModeEnd, 1), AreNear(row.ends));
    ExpectOneDrawing(level);
  }
}

TEST_F(LevelMarks, OnlyANumberOutsideGetsALeader) {
  XevtSymbolLevel level = Level(4, {10, 20});
  MarkOf(level).hasAddLine = 1;
  // Six characters, since the leader doesn't run under the trailing space.
  const double width = 6 * 0.5 * GzGiTextStyle::kAdvance;
  // The leader bends 2.5 from the centre at 70 degrees, (0.85505, 2.34923) away, and runs level to
  // the end of the text. The text starts 3 out on the same ray, raised by a further 0.0625.
  EXPECT_THAT(Drawn(level),
              ElementsAre(IsText(L"+12.50 ", {11.02606, 22.88158}, 0.5),
                          AllOf(IsPolyline({{10, 20}, {10.85505, 22.34923}, {11.02606 + width, 22.34923}}),
                                HasColour(kLineColour), HasLineWeight(kWeight)),
                          _, _));

  MarkOf(level).symbol = 1;
  MarkOf(level).plusSign = 0;
  EXPECT_THAT(Drawn(level), ElementsAre(IsText(L"12.50 ", {10, 20}, 0.5), IsCircle({10, 20}, 1.5)));
}

TEST_F(LevelMarks, NeitherSymbolWritesWithoutAWorkingDrawing) {
  XevtSymbolLevel level = Level(1, {});
  XevtSymbolCote cote = Cote(0, {{}});
  // Without a working database the texts are left out, but the border and the flag are still
  // drawn.
  gzdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_THAT(Drawn(level), ElementsAre(IsCircle({}, 1.5)));
  EXPECT_THAT(Drawn(cote), ElementsAre(IsPolyline({{2, 1}, {-1, 1}, {0, 0}, {0, 3}})));
}

TEST_F(LevelMarks, MovesWithoutChangingItsLevel) {
  XevtSymbolLevel level = Level(0, {10, 20});
  // Index 0 is the one grip. The point goes to (11, 22, 3), then (12, 22, 3), and the quarter turn
  // takes it to (-22, 12, 3).
  level.moveGripPointsAt({0, 1, -1}, {1, 2, 3});
  level.moveStretchPointsAt({0}, {1, 0, 0});
  level.transformBy(GzGeMatrix3d::rotation(pi / 2, GzGeVector3d::kZAxis));
  EXPECT_THAT(Drawn(level), ElementsAre(IsText(L"+12.50 ", {-22, 12, 3}, 0.5), IsCircle({-22, 12, 3}, 1.5)));
  EXPECT_THAT(Grips(level), AreNear({{-22, 12, 3}}));
  EXPECT_THAT(SnapPoints(level, GzDb::kOsModeMid, 1), AreNear({{-22, 12, 3}}));
  EXPECT_THAT(SnapPoints(level, GzDb::kOsModeEnd, 2), IsEmpty());

  int count = 0;
  EXPECT_TRUE(level.GetAttrNum(XevtAtt::kLevel, count));
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(level.SetValue(XevtAtt::kLevel, 0, 1));
  EXPECT_TRUE(level.SetValue(XevtAtt::kRefresh, 0, 1));
}

TEST_F(LevelMarks, ReadsEveryVersion) {
  XevtSymbolLevel level = Level(0, {});
  const auto stream = [&level](int baseVersion, const Stream& record, int version) {
    return WrittenBy<XevtSymbol>(level) + Stream{baseVersion} + record + Written(*level.GetDescStyle()) +
           Stream{version};
  };
  const Stream withoutValue{2, GzGePoint3d{1, 2, 3}, 0.0, L"top", true};
  ASSERT_EQ(Read(stream(1, withoutValue, 1), level), Gzad::eOk);
  EXPECT_EQ(Written(level), stream(1, withoutValue, 1));
  EXPECT_THAT(Texts(level), ElementsAre(L"±--- top"));

  // The version 1 record ends without the last flag. Dashes are still expected for the number,
  // with the minus in front taken from -4.
  ASSERT_EQ(Read(stream(1, {1, GzGePoint3d{}, -4.0, L"old"}, 1), level), Gzad::eOk);
  EXPECT_THAT(Texts(level), ElementsAre(L"---- old"));

  // One newer version in turn: that of the symbol, of the record, and the one that closes the
  // stream.
  EXPECT_EQ(Read(stream(2, withoutValue, 1), level), Gzad::eNewerVersion);
  EXPECT_EQ(Read(stream(1, {3}, 1), level), Gzad::eNewerVersion);
  EXPECT_EQ(Read(stream(1, withoutValue, 2), level), Gzad::eNewerVersion);
}

TEST_F(LevelMarks, BothSymbolsComeBackFromASavedDrawing) {
  Append(std::make_unique<XevtSymbolCote>(Cote(6, {{{1, 2}, 3, true}, {{4, 5}, 6, false, true}})));
  Append(std::make_unique<XevtSymbolLevel>(Level(5, {7, 8})));
  const auto picture = [this] {
    stand_in::Recorder recorder;
    EXPECT_EQ(recorder.DrawModelSpace(Drawing()), Gzad::eOk);
    // Two cotes of kind 6 give a line, a fill, a number and a sign apiece, 8 in all; the level of
    // kind 5 gives a text, a circle, two lines and two fills.
    EXPECT_THAT(recorder.Primitives(), SizeIs(8 + 6));
    return testing::PrintToString(recorder.Primitives());
  };
  const std::string before = picture();
  SaveAndReload();
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(XevtSymbolCote::desc()->registration().lqfName, L"XEVT_SYMBOL_COTE");
  EXPECT_EQ(XevtSymbolLevel::desc()->registration().lqfName, L"XEVT_SYMBOL_LEVEL");
}

}  // namespace
