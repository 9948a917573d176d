/*
 * Compares section marks, their descriptions and the junction symbol with exact expected
 * primitives, grips, labels and filed data. The Section fixture builds a mark labelled D and a
 * description labelled B. Whole symbols are drawn through Drawn, while the static painter
 * functions run through Painted on a bare context. Linked symbols hold each other's object ids, so
 * both must be appended before either can point to the other. The orbit flag lives outside the
 * symbols and has to be switched off again when its test ends.
 */
#include "EkCommon/ScopeExit.h"
#include "XEVTKemRoot/XevtDrawContext.h"
#include "XEVTSymbolObj/sections/XevtPseudoDiSymbolSectionJunction.h"
#include "XEVTSymbolObj/sections/XevtPseudoDiSymbolSectionMark.h"
#include "XeVTCore/XevtDbScope.h"
#include "XevtDrawingObj/XevtDbInfo.h"
#include "tests/_Xevt/XEVTSymbolObj/LabelledSymbols.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Mark = XevtSymbolSectionMark;
using Desc = XevtSymbolSectionDesc;
using Painter = XevtPseudoDiSymbolSectionMark;

// Makes two members of Mark callable from the tests. The constructor copies a finished Mark
// because Cut returns one by value.
struct OpenMark : Mark {
  explicit OpenMark(const Mark& mark) : Mark(mark) {}
  using Mark::CalcuateMarkAngle;
  using Mark::SetDataToPointer;
};

class Section : public LabelledSymbolTest {
 protected:
  static EkIData& Style(XevtSymbol& symbol) { return StyleOf<XevtBaseStyle>(symbol); }

  // The numbering kind goes into the style and the letter into the symbol's own tablet. A later
  // change of kind alone therefore alters what the label reads.
  static void Name(XevtSymbol& symbol, const wchar_t* letter) {
    Put<std::int32_t>(Style(symbol), XevtAtt::kDescText, XevtPar::kNumberKind, EkEDescription::kLargeLetter);
    Put(symbol, XevtAtt::kTablet, XevtPar::kNumber, letter);
  }
  // "D", of size 10 and laid out. The text is 4 high and 2.8 wide.
  static Mark Cut(const GzGePoint3dArray& points = {{0, 0}, {40, 0}}, std::int32_t shape = 0) {
    Mark mark;
    Name(mark, L"D");
    Put(Style(mark), XevtAtt::kSectionMarkStyle, XevtPar::kShape, shape);
    Put(Style(mark), XevtAtt::kSectionMarkStyle, XevtPar::kSize, 10.0);
    // The count comes first, because the loop below addresses the points by index and an index
    // beyond the count has no attribute.
    EXPECT_TRUE(mark.SetAttrNum(XevtAtt::kSectionMark, std::ssize(points)));
    for (int i = 0; i < std::ssize(points); ++i) Put(mark, XevtAtt::kSectionMark, XevtPar::kPoint, points[i], i);
    // Comes last, once shape, size and points are known, since the label positions are derived
    // from them.
    Put(mark, XevtAtt::kPolarCoord, XevtPar::kPolarTextPosition, 0);
    return mark;
  }
  // Gives the point record inside the mark, so writing to it changes the mark directly. The index
  // must exist: GetAttribute returns null past the last point, and that must not be dereferenced.
  static XevtASectionMarkPoint& End(Mark& mark, int index) {
    return dynamic_cast<XevtASectionMarkPoint&>(*mark.GetAttribute(XevtAtt::kSectionMark, index));
  }
  // "B-B", underlined. The text is 4 high and 8.4 wide.
  static Desc Title(const GzGePoint3d& point = {10, 20}, double angle = 0) {
    Desc desc;
    Name(desc, L"B");
    Put(Style(desc), XevtAtt::kSectionDescStyle, XevtPar::kUnderline, 1);
    Put(desc, XevtAtt::kSectionDesc, XevtPar::kPoint, point);
    Put(desc, XevtAtt::kSectionDesc, XevtPar::kAngle, angle);
    return desc;
  }

  static Opened<XevtSymbolSectionBase> Write(GzDbObjectId id) { return {id, GzDb::kForWrite}; }
  static GzDbObjectId PartnerOf(GzDbObjectId id) {
    return ValueOf<GzDbObjectId>(*Opened<XevtSymbol>(id, GzDb::kForRead), XevtAtt::kPointer, XevtPar::kObjectId);
  }
  // Links a mark and a description both ways. Their own letters differ, D and B, so a test can
  // tell from the drawn text whose label is in use.
  static std::pair<GzDbObjectId, GzDbObjectId> AppendPair() {
    const GzDbObjectId mark = Append(std::make_unique<Mark>(Cut()));
    const GzDbObjectId desc = Append(std::make_unique<Desc>(Title()));
    // The temporary from Write lasts until the end of the statement, so the description is
    // released again before the mark is opened.
    Put(*Write(desc), XevtAtt::kPointer, XevtPar::kObjectId, mark);
    Put(*Write(mark), XevtAtt::kPointer, XevtPar::kObjectId, desc);
    return {mark, desc};
  }
  static std::wstring Shown(GzDbObjectId id) { return ShapesOf<GzGiText>(Drawn(id)).at(0).contents; }
  // Asks a mark that is not in the drawing for the next free letter. Its own D does not count,
  // which is why an emptied drawing gives A.
  static std::wstring NextLetter() {
    Mark mark = Cut();
    return Label(mark, XevtPar::kPosFirstMaxFree);
  }

  static Primitives Painted(const std::function<void(XevtIDrawContext&)>& paint) {
    return DrawnBy([&](GzGiWorldDraw* draw) {
      XevtDrawContextDraw context(nullptr, draw);
      paint(context);
    });
  }
  // Draws a corner at bend with one neighbour 50 to the right and one 4 above. Scale 2 times size
  // 5 gives legs of 10, so the first leg ends at its own length and the second at its neighbour.
  // The last parameter is the return value expected from the painter.
  static Primitives Junction(std::int32_t kind, const GzGePoint3d& bend = {}, std::int32_t visible = 1,
                             int result = 1) {
    XevtAStyleVerticalSectionJunction junction;
    junction.visible = visible;
    junction.symbolKind = kind;
    junction.size = 5;
    junction.colour = 3;
    return Painted([&](XevtIDrawContext& context) {
      EXPECT_EQ(XevtPseudoDiSymbolSectionJunction::DrawSymbolSectionJunction(context, 2, bend + GzGeVector3d{50, 0},
                                                                             bend, bend + GzGeVector3d{0, 4}, junction),
                result);
    });
  }
};

TEST_F(Section, DrawsEachEndShape) {
  const auto line = [](GzGePoint3d start, GzGePoint3d end) { return IsPolyline({start, end}); };
  // Mirroring an end reverses the order of its corners, so either winding of the triangle is
  // accepted.
  const auto head = [](double tip, double base) {
    return testing::AnyOf(IsFill({{0, tip}, {0.41667, base}, {-0.41667, base}}),
                          IsFill({{0, tip}, {-0.41667, base}, {0.41667, base}}));
  };
  for (const double d : {1, -1}) {
    // The factor is 1 for a normal end and -1 for an inverted one. Inverting mirrors x and leaves
    // y alone, so one table serves both runs.
    const double barb = -0.35637 * d;
    // Each row holds what the shape of that index draws at size 10, which is scale 2 times size 5.
    // The last row is empty: shape 6 draws nothing and must not fail.
    const std::vector<PrimitiveMatcher> shapes[] = {
        {line({0, 10}, {0, 0}), head(0, 2.5), line({1.25 * d, 0}, {-1.25 * d, 0})},
        {line({0, 0}, {0, -10}), head(-10, -7.5), line({0, 0}, {6 * d, 0})},
        {line({0, 0}, {6 * d, 0}), line({0, -7.5}, {barb, -7.5}), line({0, -10}, {barb, -7.5}), line({0, -10}, {0, 0}),
         IsFill({{0, -10}, {0, -7.5}, {-barb, -7.5}})},
        {line({-10 * d, 0}, {0, 0}), line({-10 * d, -0.3}, {-6 * d, -0.3}), line({-10 * d, -0.3}, {-8 * d, -1.8}),
         line({-6 * d, -0.3}, {-8 * d, -1.8})},
        {line({0, -8}, {0, 2}), line({5.6 * d, 0}, {-1.4 * d, 0})},
        {line({0, -10}, {0, 0}), line({0, -10}, {-0.75 * d, -7.5}), line({7 * d, 0}, {0, 0})},
        {},
    };
    XevtASectionMarkPoint end;
    end.inverted = d < 0;
    XevtAStyleSectionMark mark;
    mark.size = 5;
    mark.colour = 3;
    mark.lineWeight = 50;
    for (mark.shape = 0; mark.shape < std::ssize(shapes); ++mark.shape) {
      SCOPED_TRACE(mark.shape * d);
      // The inverted run has no working drawing, which shows that painting an end does not depend
      // on one.
      const XevtDbScope working(d < 0 ? nullptr : &Drawing());
      const Primitives drawn = Painted([&](auto& context) { Painter::DrawSymbolSectionMark(context, 2, end, mark); });
      EXPECT_THAT(drawn, ElementsAreArray(shapes[mark.shape]));
      EXPECT_THAT(drawn, testing::Each(AllOf(HasColour(3), HasLineWeight(50), HasMarker(0))));
    }
  }
}

TEST_F(Section, PlacesItsLabelsByShapeAndDirection) {
  // Labels stand clear of the symbol by 1.2 times half their own extent: 2.4 for the height of 4
  // and 1.68 for the width of 2.8. For shape 0 the arrow of 10 is added, giving 12.4 above a
  // horizontal line and 11.68 beside a vertical one. The label lies to the left of the direction
  // from first to second point, so reversing the line puts it at -12.4. Coinciding points are
  // treated like a line to the right.
  const struct {
    std::int32_t shape;
    GzGePoint3d end, firstText, secondText;
  } cases[] = {
      {0, {40, 0}, {0, 12.4}, {40, 12.4}},        {7, {-40, 0}, {0, -12.4}, {-40, -12.4}},
      {0, {0, 40}, {-11.68, 0}, {-11.68, 40}},    {0, {0, 0}, {0, 12.4}, {0, 12.4}},
      {3, {40, 0}, {-1.68, 2.4}, {41.68, 2.4}},   {3, {0, -40}, {1.68, 2.4}, {1.68, -42.4}},
      {1, {40, 0}, {-1.68, -2.4}, {41.68, -2.4}}, {2, {0, 40}, {-1.68, 2.4}, {-1.68, 37.6}},
      {4, {0, -40}, {1.68, -2.4}, {1.68, -37.6}}, {5, {-40, 0}, {1.68, 2.4}, {-41.68, 2.4}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Mark mark = Cut({{0, 0}, row.end}, row.shape);
    const Primitives drawn = Drawn(mark);
    EXPECT_THAT(drawn.at(0), IsText(L"D", row.firstText, 4));
    EXPECT_THAT(drawn.at(1), IsText(L"D", row.secondText, 4));
  }

  // A single point keeps its angle, so the limits can be hit exactly.
  Mark single = Cut({{0, 0}});
  // These are the four diagonals, where the reading direction of the text changes. Three of them
  // give -45 degrees and only 135 degrees keeps its own angle.
  for (const auto& [markAngle, textAngle] :
       {std::pair{-3 * kPi / 4, -kPi / 4}, {-kPi / 4, -kPi / 4}, {kPi / 4, -kPi / 4}, {3 * kPi / 4, 3 * kPi / 4}}) {
    End(single, 0).markAngle = markAngle;
    single.SetPolarTextPosition(0);
    EXPECT_DOUBLE_EQ(End(single, 0).textAngle, textAngle);
  }

  OpenMark mark(Cut());
  End(mark, 1).markPoint = {0, 5};
  // The angle is measured from the point at index to the one after it. Index 1 is the last point
  // and has no successor, and for the largest int even computing index + 1 would overflow. All
  // three calls must leave the angles alone.
  for (const int index : {-1, 1, std::numeric_limits<int>::max()}) mark.CalcuateMarkAngle(index);
  EXPECT_EQ(End(mark, 1).markAngle, 0);
  mark.CalcuateMarkAngle(0);
  EXPECT_DOUBLE_EQ(End(mark, 1).markAngle, kPi / 2);
  EXPECT_EQ(ValueOf<std::int32_t>(mark, XevtAtt::kPolarCoord, XevtPar::kPolarTextPosition), 1);
}

TEST_F(Section, OnlyAFormworkDrawingLeavesLabelsOutInOrbit) {
  Mark mark = Cut();
  XEVTSetOrbit(true);
  // The orbit flag outlasts the mark, so it is cleared on every way out, including an exception
  // from a helper.
  const ScopeExit endOrbit([] { XEVTSetOrbit(false); });
  // Each of the two ends draws two lines and a filled head, which makes 6 primitives, and the two
  // labels make 8. The second count below lacks just the labels.
  EXPECT_EQ(Drawn(mark).size(), 8);
  XevtDbInfo::SetXevxStamp(Drawing(), true);
  EXPECT_EQ(Drawn(mark).size(), 6);
}

TEST_F(Section, MarkGripsMoveAndTurn) {
  Mark mark = Cut({{0, 0}, {40, 0}, {70, 0}});
  // The first point has five grips: the point, its text, the text corner that turns it, the middle
  // of the first segment and a handle that turns the segment. Each further point has the first
  // three, so point 1 starts at 5 and point 2 at 8.
  const GzGePoint3dArray shown{{0, 0},     {0, 12.4},    {1.4, 14.4}, {20, 0},    {22.82843, 2.82843}, {40, 0},
                               {40, 12.4}, {41.4, 14.4}, {70, 0},     {70, 12.4}, {71.4, 14.4}};
  EXPECT_THAT(Grips(mark), AreNear(shown));
  // Lists which point and text grips follow a dragged one. A point takes its text along, a text
  // moves alone, and the middle grip 3 moves both ends of the first segment with their texts.
  // Indices outside the 11 grips move nothing.
  const struct {
    int grip;
    std::vector<int> following;
  } moves[] = {{0, {0, 1}}, {1, {1}}, {3, {0, 1, 5, 6}}, {5, {5, 6}}, {6, {6}},
               {8, {8, 9}}, {11, {}}, {13, {}},          {16, {}},    {-8, {}}};
  for (const auto& row : moves) {
    Mark moved = mark;
    Drag(moved, row.grip, {0, 7});
    for (const int grip : {0, 1, 5, 6, 8, 9}) {
      const double rise = 7.0 * static_cast<double>(std::ranges::count(row.following, grip));
      EXPECT_THAT(Grips(moved).at(grip), IsNear(shown[grip] + GzGeVector3d{0, rise})) << row.grip << " " << grip;
    }
  }

  Drag(mark, 7, {0, 2});
  EXPECT_DOUBLE_EQ(End(mark, 1).textAngle, kPi / 4);
  // The first segment makes a quarter turn about its middle (20, 0). Point (0, 0) lands on (20,
  // -20), and the text at (40, 12.4), offset by (20, 12.4), goes to offset (-12.4, 20), which is
  // (7.6, 20).
  Drag(mark, 4, {1, -1});
  EXPECT_THAT(End(mark, 0).markPoint, IsNear({20, -20}));
  EXPECT_THAT(End(mark, 1).textPoint, IsNear({7.6, 20}));
  EXPECT_NEAR(End(mark, 1).markAngle, kPi / 2, kNearby);

  mark.transformBy(GzGeMatrix3d::translation({5, 0}));
  // Scale 0.5 doubles the text distance from 12.4 to 24.8. Going to 0 must not move the text, and
  // neither must leaving 0 for 0.25, since zero gives no usable ratio between the old and new
  // scale.
  for (const double scale : {0.5, 0.0, 0.25}) {
    SetScale(mark, scale);
    EXPECT_THAT(End(mark, 2).textPoint, IsNear({75, 24.8})) << scale;
  }
  // The count is filed as a 16-bit signed number, so 32768 is one too many. A refused count leaves
  // the three points in place, and index 3 is still past the end.
  EXPECT_FALSE(mark.SetAttrNum(XevtAtt::kSectionMark, -1) || mark.SetAttrNum(XevtAtt::kSectionMark, 32768));
  EXPECT_EQ(mark.GetAttribute(XevtAtt::kSectionMark, 3), nullptr);
}

TEST_F(Section, DescriptionDrawsMovesAndTurns) {
  Desc desc = Title();
  Put(Style(desc), XevtAtt::kSectionDescStyle, XevtPar::kColour, 3);
  // The underline runs 0.8, a fifth of the text height, beyond the text on each side and below it:
  // 8.4 + 1.6 gives the length 10, and 20 - 2 - 0.8 gives 17.2.
  EXPECT_THAT(Drawn(desc),
              ElementsAre(IsText(L"B-B", {10, 20}, 4), AllOf(IsPolyline({{5, 17.2}, {15, 17.2}}), HasColour(3))));
  desc.transformBy(GzGeMatrix3d::rotation(kPi, GzGeVector3d::kZAxis, {10, 20}));
  EXPECT_THAT(Drawn(desc), ElementsAre(IsText(L"B-B", {10, 20}, 4), IsPolyline({{15, 22.8}, {5, 22.8}})));
  EXPECT_THAT(Grips(desc), AreNear({{10, 20}, {5.8, 18}}));

  // Moving and turning must still work at scale 0. Grip 2 does not exist, so its drag is ignored
  // and the text ends at (11, 21), one step of (1, 1) from where it began.
  SetScale(desc, 0);
  Drag(desc, 0, {1, 1});
  Drag(desc, 1, {0, -2});
  Drag(desc, 2, {5, 5});
  EXPECT_NEAR(ValueOf<double>(desc, XevtAtt::kSectionDesc, XevtPar::kAngle), kPi / 4, kNearby);

  // A tenth of the scale makes the text ten times as high, 40 instead of 4. The Cyrillic kind puts
  // a font code in front of the prefix and the label, and without the underline a single text
  // remains.
  SetScale(desc, 0.1);
  Put(Style(desc), XevtAtt::kSectionDescStyle, XevtPar::kUnderline, 0);
  Put(Style(desc), XevtAtt::kSectionDescStyle, XevtPar::kHasPrefix, 1);
  Put(Style(desc), XevtAtt::kSectionDescStyle, XevtPar::kPrefix, L"S ");
  StyleOf<XevtSymbolStyleSectionDesc>(desc).GetDescText().numberKind = EkEDescription::kCyrillic;
  EXPECT_THAT(Drawn(desc), ElementsAre(IsText(L"\\Fc204;S B-B", {11, 21}, 40, kPi / 4)));
}

TEST_F(Section, PartnersShareTheirLabelUntilOneIsErased) {
  auto [mark, desc] = AppendPair();
  EXPECT_EQ(Shown(desc), L"D-D");
  EXPECT_EQ(Label(*Write(desc)), L"D");
  Put(*Write(mark), XevtAtt::kTablet, XevtPar::kNumber, L"F");
  SaveAndReload();
  // Reloading makes the earlier ids useless, so both symbols are looked up again in the order they
  // were appended.
  mark = ModelSpace().at(0);
  desc = ModelSpace().at(1);
  EXPECT_EQ(Shown(desc), L"F-F");
  EXPECT_EQ(Label(*Write(desc)), L"F");
  EXPECT_EQ(NextLetter(), L"G");

  // Erasing a copy of the mark must not cut the link between the original pair.
  Erase(DeepClone(mark, GzDb::kDcCopy));
  EXPECT_EQ(PartnerOf(desc), mark);
  // The copied description does not take over the letter. Once the mark is erased, the first
  // description falls back to its own B, while the copy has nothing to put on either side of the
  // dash.
  const GzDbObjectId secondDesc = DeepClone(desc, GzDb::kDcCopy);
  Erase(mark);
  EXPECT_TRUE(PartnerOf(desc).isNull());
  EXPECT_EQ(Shown(desc), L"B-B");
  EXPECT_EQ(Shown(secondDesc), L"-");

  Erase(desc);
  Erase(secondDesc);
  EXPECT_EQ(NextLetter(), L"A");
  // Passing false brings the mark back, and its F counts as taken again.
  Erase(mark, false);
  EXPECT_EQ(NextLetter(), L"G");
  // A clone made for exploding behaves differently from a copy: erasing it frees the letter
  // although the mark itself is still there.
  Erase(DeepClone(mark, GzDb::kDcExplode));
  EXPECT_EQ(NextLetter(), L"A");
}

TEST_F(Section, HandsAGivenLabelToThePartnerAsItIs) {
  const GzDbObjectId desc = Append(std::make_unique<Desc>());
  OpenMark mark(Cut());
  // Without a partner there is nobody to hand the label to, so the call reports false.
  EXPECT_FALSE(mark.SetDataToPointer(L"C", 1, L"x"));
  Put(mark, XevtAtt::kPointer, XevtPar::kObjectId, desc);
  Put<std::int32_t>(Style(*Write(desc)), XevtAtt::kDescText, XevtPar::kNumberKind, EkEDescription::kArabic);
  EXPECT_TRUE(mark.SetDataToPointer(L"C", 1, L"x"));
  // Opened only after the call, because the mark has to reach its partner through the object id by
  // itself. The letter C must arrive unconverted although the partner was set to Arabic numbers.
  const auto partner = Write(desc);
  EXPECT_EQ(Label(*partner), L"C");
  EXPECT_EQ(ValueOf<std::int32_t>(Style(*partner), XevtAtt::kDescText, XevtPar::kNumberKind), 1);
  EXPECT_EQ(TextOf(Style(*partner), XevtAtt::kDescText, XevtPar::kNumberPrefix), L"x");
}

TEST_F(Section, CopiesKeepTheLabelAndReferToThemselves) {
  const GzDbObjectId partner = Append(std::make_unique<Mark>(Cut()));
  const auto check = [&]<class Symbol>(Symbol source) {
    Name(source, L"K");
    Symbol assigned;
    assigned = source;
    Symbol constructed(source);
    for (Symbol* copy : {&assigned, &constructed}) {
      EXPECT_EQ(Written(*copy), Written(source));
      // Each copy must follow its own style and its own pointer. If either still referred to the
      // source, these changes would show in the source's K, which is checked at the end.
      Put<std::int32_t>(Style(*copy), XevtAtt::kDescText, XevtPar::kNumberKind, EkEDescription::kRoman);
      EXPECT_EQ(Label(*copy), L"I");
      Put(*copy, XevtAtt::kPointer, XevtPar::kObjectId, partner);
      EXPECT_EQ(Label(*copy), L"D");
    }
    EXPECT_EQ(Label(source), L"K");
  };
  check(Cut());
  check(Title());
}

TEST_F(Section, FilesInItsStoredOrderAndUpgradesTheLabel) {
  Mark mark;
  Desc desc;
  // Builds the part that marks and descriptions have in common, with the versions as parameters so
  // that single ones can be raised or lowered.
  const auto base = [&](int version, int tabletVersion = 3) {
    return WrittenBy<XevtSymbol>(mark) + Stream{version, tabletVersion, L"3", L"S", 5, 3, L"own", 1, SoftPointer{}};
  };
  const Stream markData = Stream{1, std::int16_t{1}, 1, GzGePoint3d{1, 2}, 0.5, GzGePoint3d{3, 4}, 0.25, true} +
                          Written(*mark.GetDescStyle());
  const Stream descData = Stream{1, 1, GzGePoint3d{1, 2}, true, 0.5} + Written(*desc.GetDescStyle());
  ASSERT_EQ(Read(base(2) + markData, mark), Gzad::eOk);
  ASSERT_EQ(Read(base(2) + descData, desc), Gzad::eOk);
  EXPECT_EQ(Written(mark), base(2) + markData);
  EXPECT_EQ(Written(desc), base(2) + descData);

  // Version 1 data is upgraded while reading: prefix S and number 3 become the single label S3,
  // and the number kind is reset to 0.
  ASSERT_EQ(Read(base(1) + markData, mark), Gzad::eOk);
  EXPECT_EQ(Label(mark, XevtPar::kNumber), L"S3");
  EXPECT_EQ(mark.GetTabletPosition()->GetNumberKind(), 0);

  // One version too high at each level in turn: the common section part, the tablet, and the mark
  // or description itself.
  for (const Stream& refused : {base(3), base(2, 4), base(2) + Stream{2}}) {
    EXPECT_EQ(Read(refused, mark), Gzad::eNewerVersion);
    EXPECT_EQ(Read(refused, desc), Gzad::eNewerVersion);
  }
  // A negative count is refused as well, and the point read before is gone afterwards.
  EXPECT_EQ(Read(base(2) + Stream{1, std::int16_t{-1}}, mark), Gzad::eNewerVersion);
  EXPECT_EQ(mark.GetAttribute(XevtAtt::kSectionMark, 0), nullptr);
}

TEST_F(Section, ReadsInterchangeDataButWritesNone) {
  const Groups base =
      Groups{{100, L"XevtSymbolSectionBase"}, {90, 2}, {100, L"XEVT_SYMBOL_TABLET"}, {90, 1}, {1, L"Q"}};
  const Groups markLevel = base + Groups{{100, L"XevtSymbolSectionMark"}, {90, 1}};
  const GzGePoint3d point{1, 2};
  Mark mark;
  Desc desc;
  EXPECT_EQ(ReadGroups(markLevel + Groups{{70, std::int16_t{1}},
                                          {100, L"XEVT_SYMBOL_SECTION_MARK"},
                                          {90, 1},
                                          {10, point},
                                          {40, 0.5},
                                          {10, point},
                                          {40, 0.0},
                                          {91, 1}},
                       mark),
            Gzad::eOk);
  EXPECT_EQ(Label(mark), L"Q");
  EXPECT_EQ(End(mark, 0).markAngle, 0.5);
  EXPECT_EQ(ReadGroups(base + Groups{{100, L"XevtSymbolSectionDesc"},
                                     {90, 1},
                                     {100, L"XEVT_SYMBOL_SECTION_DESC"},
                                     {90, 1},
                                     {10, point},
                                     {91, 1},
                                     {40, 0.0}},
                       desc),
            Gzad::eOk);
  EXPECT_EQ(Grips(desc).at(0), point);

  // A wrong group code where the count belongs is malformed data, while a negative count under the
  // right code is reported as a newer version.
  EXPECT_EQ(ReadGroups(markLevel + Groups{{71, std::int16_t{1}}}, mark), Gzad::eMalformedRecord);
  EXPECT_EQ(ReadGroups(markLevel + Groups{{70, std::int16_t{-1}}}, mark), Gzad::eNewerVersion);
  EXPECT_EQ(ReadGroups({{100, L"XevtSymbolSectionBase"}, {90, 3}}, desc), Gzad::eNewerVersion);
  EXPECT_THAT(WrittenGroups(mark) + WrittenGroups(desc), IsEmpty());
}

TEST_F(Section, GivesDefaultPlacesForADescription) {
  // Size 10, height 4 and width 6: x and y of the main place, then of the alternate one.
  const std::vector<double> places[] = {{-5, -4, -15, 0}, {5, -4, -5, 3},   {5, -4, -5, 3}, {0, -16, -5, -5},
                                        {4, -4, -5, 2.8}, {5, -4, -5, 3.5}, {9, 9, 9, 9}};
  for (int shape = 0; shape < std::ssize(places); ++shape) {
    const auto kind = static_cast<EkEDescription::EkDescriptionMark>(shape);
    // The 9s mark untouched outputs. Shape 6 is unknown, so both calls return false and must leave
    // the coordinates and the angle as they were.
    std::vector<double> got(4, 9);
    double angle = 9;
    EXPECT_EQ(Painter::GetDescriptionMainDefaultPosition({}, 2, 5, kind, {0, -1}, 4, 6, got[0], got[1], angle),
              shape < 6);
    EXPECT_DOUBLE_EQ(angle, shape < 6 ? 2 * kPi : 9);
    EXPECT_EQ(Painter::GetDescriptionAlternateDefaultPosition({}, 2, 5, kind, {1, 0}, 4, 6, got[2], got[3], angle),
              shape < 6);
    EXPECT_DOUBLE_EQ(angle, shape < 6 ? kPi / 2 : 9);
    EXPECT_THAT(got, testing::Pointwise(testing::DoubleNear(kNearby), places[shape])) << shape;
  }
}

TEST_F(Section, JunctionLegsEndAtTheirLengthOrAtTheNeighbour) {
  EXPECT_THAT(Junction(0),
              ElementsAre(AllOf(IsPolyline({{0, 0}, {10, 0}}), HasColour(3)), IsPolyline({{0, 0}, {0, 4}})));
  // Kind 2 is unknown and gives 0, yet with visible set to 2 the same kind gives 1. Visibility is
  // therefore decided before the kind is looked at.
  EXPECT_THAT(Junction(2, {}, 1, 0), IsEmpty());
  EXPECT_THAT(Junction(2, {}, 2, 1), IsEmpty());
  const XevtDbScope noDrawing(nullptr);
  // The dashed kind scales its pattern with the leg: a dash of 70 percent, a gap of 15 and a dash
  // to the end. That is 7 and 8.5 on the leg of 10, and 2.8 and 3.4 on the one cut to 4.
  EXPECT_THAT(Junction(1), ElementsAre(IsPolyline({{0, 0}, {7, 0}}), IsPolyline({{8.5, 0}, {10, 0}}),
                                       IsPolyline({{0, 0}, {0, 2.8}}), IsPolyline({{0, 3.4}, {0, 4}})));
}

TEST_F(Section, SurvivesDamagedData) {
  ExpectSurvivesDamage(Title());
  for (const int shape : {0, 2}) ExpectSurvivesDamage(Cut({{0, 0}, {40, 0}, {70, 0}}, shape));
}

TEST_F(Section, FitsOnASheetInEveryShape) {
  for (int shape = 0; shape < 6; ++shape) {
    const double x = 50.0 * shape;
    Mark mark = Cut({{x, 0}, {x + 22, 0}, {x + 12, -55}, {x + 12, -28}, {x + 22, -80}, {x, -90}}, shape);
    Desc desc = Title({x + 10, -115}, shape * kPi / 5);
    // The list needs its type spelled out, because pointers to a mark and to a description have no
    // common type to deduce.
    for (XevtSymbol* symbol : std::initializer_list<XevtSymbol*>{&mark, &desc}) {
      ExpectOneDrawing(*symbol);
      AddToSheet(Drawn(*symbol));
    }
    AddToSheet(Junction(shape % 2, {x + 5, -135}));
  }
  WriteSheet("sections.svg");
}

}  // namespace
