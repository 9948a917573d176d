/*
 * Loads the symbol module and checks which names and classes it registers, then tests the symbol
 * base class and two helpers. A small symbol with two fixed strokes stands in for real marks, so
 * that drawing, extents, exploding, intersection, scale, units and angles can be checked against
 * simple numbers. The remaining tests cover the manipulator that opens and closes database objects
 * and the formatting of lengths. Several tests change the drawing's unit or ortho mode on the way,
 * so the order of their statements matters.
 */
#include <algorithm>
#include <numbers>

#include "EkCommon/ClassRegistration.h"
#include "EkCommon/ScopeExit.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "XEVTAppSet/XevtIUnitsService.h"
#include "XEVTKemRoot/XevtIDrawContext.h"
#include "XEVTSymbolObj/base/XevtManipulator.h"
#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/base/XevtUnitFormatUtl.h"
#include "XEVTSymbolObj/styles/XevtSymbolData.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyles.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "XevtDrawingObj/XevtDbInfo.h"
#include "platform/host/graphics/Recorder.h"
#include "tests/_Xevt/XEVTSymbolObj/SymbolTest.h"
#include "tests/support/MapNames.h"

namespace {

using std::numbers::pi;
using testing::ElementsAre;

using SymbolModule = HostTest;

// The rows are in the order of registration, not of number, and the trace is compared in that
// order, followed by the loading of the two base modules. A number has to be unique only within
// its own map: 3000 is an object, an attribute and a parameter at once. New names belong at the
// place where the module registers them.
TEST_F(SymbolModule, RegistersItsNamesAndLoadsItsBases) {
  constexpr XEVTCONTEXT_TYPE kCommon = kContextCommon;
  constexpr const char *kObj = "RegisterObj", *kAttr = "RegisterAttr", *kPar = "RegisterPar";
  const MapName names[] = {
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_AXIS", 4000},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_COTE", 4001},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_LEVEL", 4010},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_SECTION", 4002},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_SECTION_DESC", 4003},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_SECTION_MARK", 4004},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_VERTICAL_SECTION", 4007},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_DETAIL", 4009},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_HOLE", 4005},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_HOLECAST", 4006},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLE_PLATE_MAIN_DIRECTION", 4008},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_AXIS", 3000},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_SECTION", 3001},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_SECTION_DESC", 3003},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_SECTION_MARK", 3004},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_COTE", 3002},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_LEVEL", 3008},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_HOLE", 3005},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_HOLE_CAST", 3006},
      {kCommon, kAttr, L"XEVT_ATT_DESC_TEXT", 3000},
      {kCommon, kAttr, L"XEVT_ATT_DESC_TABLET", 3001},
      {kCommon, kAttr, L"XEVT_ATT_AXIS", 3002},
      {kCommon, kAttr, L"XEVT_ATT_BASELEVEL", 3003},
      {kCommon, kAttr, L"XEVT_ATT_COTE", 3004},
      {kCommon, kAttr, L"XEVT_ATT_LEVEL", 3020},
      {kCommon, kAttr, L"XEVT_ATT_SINGLE_COTE", 3005},
      {kCommon, kAttr, L"XEVT_ATT_UNIT", 2010},
      {kCommon, kAttr, L"XEVT_ATT_SECTION_MARK_STYLE", 3006},
      {kCommon, kAttr, L"XEVT_ATT_SECTION_MARK_TEXT", 3007},
      {kCommon, kAttr, L"XEVT_ATT_SECTION_DESC_STYLE", 3008},
      {kCommon, kAttr, L"XEVT_ATT_SECTION_DESC_TEXT", 3009},
      {kCommon, kAttr, L"XEVT_ATT_NAME", 2012},
      {kCommon, kAttr, L"XEVT_ATT_SECTION_MARK", 2013},
      {kCommon, kAttr, L"XEVT_ATT_SECTION_DESC", 2014},
      {kCommon, kAttr, L"XEVT_ATT_DEFAULT_STYLE_NAME", 3010},
      {kCommon, kAttr, L"XEVT_ATT_COTE_IGNORE_MOVE", 3011},
      {kCommon, kAttr, L"XEVT_ATT_NUMBER_DATA", 2011},
      {kCommon, kAttr, L"XEVT_ATT_POINTER", 2015},
      {kCommon, kAttr, L"XEVT_ATT_SYMBOL_BEHAVIOR", 2016},
      {kCommon, kAttr, L"XEVT_ATT_REFRESH", 3012},
      {kCommon, kAttr, L"XEVT_ATT_HOLE_SYMBOL_STYLE", 3013},
      {kCommon, kAttr, L"XEVT_ATT_HOLECAST_SYMBOL_STYLE", 3014},
      {kCommon, kAttr, L"XEVT_ATT_LINE", 3015},
      {kCommon, kAttr, L"XEVT_ATT_JUNCTION", 3016},
      {kCommon, kAttr, L"XEVT_ATT_DESCRIPTION_POSITION", 3017},
      {kCommon, kAttr, L"XEVT_ATT_ACTION", 3018},
      {kCommon, kAttr, L"XEVT_ATT_SYMBOL_MAIN_DIRECTION_STYLE", 3019},
      {kCommon, kPar, L"XEVT_PAR_SYMBOL", 2021},
      {kCommon, kPar, L"XEVT_PAR_HAS_ADDLINE", 2022},
      {kCommon, kPar, L"XEVT_PAR_PLUS_SIGN", 2040},
      {kCommon, kPar, L"XEVT_PAR_SUPPRESS_TRAILING_ZEROS", 2056},
      {kCommon, kPar, L"XEVT_PAR_COTE_ISMAIN", 2023},
      {kCommon, kPar, L"XEVT_PAR_COTE_ISINVERTED", 2024},
      {kCommon, kPar, L"XEVT_PAR_COTE_LEVEL", 2025},
      {kCommon, kPar, L"XEVT_PAR_MM_PER_MODEL_UNIT", 2026},
      {kCommon, kPar, L"XEVT_PAR_POS_MIN", 2027},
      {kCommon, kPar, L"XEVT_PAR_POS_MAX", 2028},
      {kCommon, kPar, L"XEVT_PAR_POS_FIRST_FREE", 2029},
      {kCommon, kPar, L"XEVT_PAR_POS_FIRST_MAX_FREE", 2030},
      {kCommon, kPar, L"XEVT_PAR_POS_NEXT", 2044},
      {kCommon, kPar, L"XEVT_PAR_POS_NEXT_FREE", 2045},
      {kCommon, kPar, L"XEVT_PAR_NUMBER", 2031},
      {kCommon, kPar, L"XEVT_PAR_ARROW", 2032},
      {kCommon, kPar, L"XEVT_PAR_UNDERLINE", 2033},
      {kCommon, kPar, L"XEVT_PAR_HAS_PREFIX", 2034},
      {kCommon, kPar, L"XEVT_PAR_PREFIX", 2035},
      {kCommon, kPar, L"XEVT_PAR_TXT_POINT", 2036},
      {kCommon, kPar, L"XEVT_PAR_TXT_ANGLE", 2037},
      {kCommon, kPar, L"XEVT_PAR_HAS_DESC", 2038},
      {kCommon, kPar, L"XEVT_PAR_ISINVERTED", 2039},
      {kCommon, kPar, L"XEVT_PAR_NUMBER_LONG", 2043},
      {kCommon, kPar, L"XEVT_PAR_HOLE_OFFSET", 1007},
      {kCommon, kPar, L"XEVT_PAR_IS_FILL", 1008},
      {kCommon, kPar, L"XEVT_PAR_FILLCOLOR", 1009},
      {kCommon, kPar, L"XEVT_PAR_HOLE_SYMB_ORIENT", 1010},
      {kCommon, kPar, L"XEVT_PAR_HOLE_SYMB_TYPE", 1011},
      {kCommon, kPar, L"XEVT_PAR_VISIBLE", 2047},
      {kCommon, kPar, L"XEVT_PAR_BEGIN_TABLET_VISIBLE", 2048},
      {kCommon, kPar, L"XEVT_PAR_END_TABLET_VISIBLE", 2049},
      {kCommon, kPar, L"XEVT_PAR_BEGIN_TABLET_USE_USER_ANGLE", 2050},
      {kCommon, kPar, L"XEVT_PAR_END_TABLET_USE_USER_ANGLE", 2051},
      {kCommon, kPar, L"XEVT_PAR_TYPE", 2057},
      {kCommon, kPar, L"XEVT_PAR_SYMBOL_KIND", 2058},
      {kCommon, kPar, L"XEVT_PAR_DESCRIPTION_POSITION", 2059},
      {kCommon, kPar, L"XEVT_PAR_MOVE", 2060},
      {kCommon, kPar, L"XEVT_PAR_ENDING_KIND", 2061},
      {kCommon, kObj, L"XEVT_OBJ_SYMBOL_STYLES_TEMP", 5000},
      {kCommon, kAttr, L"XEVT_ATT_SYMBOL_STYLES_TEMP", 4000},
      {kCommon, kPar, L"XEVT_PAR_STYLE_CATEGORY", 3000},
      {kCommon, kPar, L"XEVT_PAR_STYLE_CURRENT", 3001},
      {kCommon, kPar, L"XEVT_PAR_STYLE_ENABLE_HOLE", 3002},
      {kCommon, kPar, L"XEVT_PAR_STYLENAME", 2046},
  };
  std::vector<std::string> expected = TraceLinesOf(names);
  expected.insert(expected.end(), {"Load XEVTAppSet.kem", "Load XEVTRoot.kem"});
  EXPECT_THAT(TraceOf([] { LoadModule(L"XEVTSymbolObj.kem"); }, {"RegisterObj", "RegisterAttr", "RegisterPar", "Load"}),
              testing::ElementsAreArray(expected));
  // The trace shows that the calls were made; this looks the names up afterwards to see that they
  // arrived in the maps.
  ExpectInMaps(names);
}

// Rows stand in the order in which the classes are created, and a base class in the table comes
// before the classes derived from it. The interchange names are separate from the names in the
// object map: the hole style has XEVT_OBJ_SYMBOL_HOLE_SYMBOL here and XEVT_OBJ_SYMBOL_STYLE_HOLE
// there, so one cannot be derived from the other. Some include quotation marks as part of the
// text.
TEST_F(SymbolModule, RegistersItsClassesInOrder) {
  const struct {
    const wchar_t* name;
    const wchar_t* parent;
    const wchar_t* lqfName;  // Null for the short form, without versions, constructor or names.
  } classes[] = {
      {L"XevtSymbolStyleAxis", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_AXIS\""},
      {L"XevtSymbolStyleCote", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_COTE\""},
      {L"XevtSymbolStyleLevel", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_LEVEL\""},
      {L"XevtSymbolStyleSection", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_SECTION\""},
      {L"XevtSymbolStyleVerticalSection", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_VERTICAL_SECTION\""},
      {L"XevtSymbolStyleDetailMark", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_DETAIL\""},
      {L"XevtSymbolStyleHole", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_HOLE_SYMBOL\""},
      {L"XevtSymbolStyleHoleCast", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_HOLECAST_SYMBOL\""},
      {L"XevtSymbolStylePlateMainDirection", L"XevtBaseStyle", L"\"XEVT_OBJ_SYMBOL_STYLE_PLATE_MAIN_DIRECTION\""},
      {L"XevtSymbol", L"XevtCurveEntity", nullptr},
      {L"XevtSymbolAxis", L"XevtSymbol", L"XEVT_SYMBOL_AXIS"},
      {L"XevtSymbolCote", L"XevtSymbol", L"XEVT_SYMBOL_COTE"},
      {L"XevtSymbolLevelBase", L"XevtSymbol", nullptr},
      {L"XevtSymbolLevel", L"XevtSymbolLevelBase", L"XEVT_SYMBOL_LEVEL"},
      {L"XevtSymbolSectionBase", L"XevtSymbol", nullptr},
      {L"XevtSymbolSectionDesc", L"XevtSymbolSectionBase", L"XEVT_SYMBOL_SECTION_DESC"},
      {L"XevtSymbolSectionMark", L"XevtSymbolSectionBase", L"XEVT_SYMBOL_SECTION_MARK"},
      {L"XevtSymbolHoleBase", L"XevtSymbol", nullptr},
      {L"XevtSymbolHoleCastBase", L"XevtSymbol", nullptr},
      {L"XevtSymbolPlateMainDirection", L"XevtSymbol", nullptr},
      {L"XevtSymbolNumberDatabase", L"XevtObject", L"XEVT_SYMBOL_NUMBER_DATABASE"},
      {L"XevtSymbolData", L"XevtObject", L"XEVT_SYMBOL_DATA"},
  };
  std::vector<std::string> expected;
  for (const auto& row : classes) expected.push_back("newGzRxClass " + probes::Word(row.name));
  EXPECT_THAT(TraceOf([] { LoadModule(L"XEVTSymbolObj.kem"); }, {"newGzRxClass"}), testing::ElementsAreArray(expected));

  for (const auto& row : classes) {
    SCOPED_TRACE(testing::PrintToString(row.name));
    const GzRxClass* record = ek_class::Find(row.name);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->parent()->name(), row.parent);
    const GzRxClass::Registration& registration = record->registration();
    // The full form sets names, versions 29 and 37 and a constructor together. The short form
    // leaves all of them empty, so a class registered that way cannot be created from its record.
    const bool full = row.lqfName != nullptr;
    EXPECT_EQ(registration.lqfName, full ? row.lqfName : L"");
    EXPECT_EQ(registration.appName, full ? L"XevtSymbolObj" : L"");
    EXPECT_EQ(std::pair(registration.drawingVersion, registration.maintenanceRelease),
              full ? std::pair(29, 37) : std::pair(0, 0));
    EXPECT_EQ(registration.constructor != nullptr, full);
  }
  // This class is never registered, so it has no class record.
  EXPECT_EQ(XevtSymbolStyleSectionMark::desc(), nullptr);
  // A second initialisation must not create the class again.
  EXPECT_THAT(TraceOf(XevtSymbol::rxInit), testing::IsEmpty());
}

// Two strokes, from (0, 0) to (10, 0) and on to (10, 5).
class Hook : public XevtSymbol {
 public:
  using XevtSymbol::AngleOrtho;
  using XevtSymbol::RotateGrip;

  const wchar_t* GetName() const override { return L"Hook"; }
  XevtBaseStyle* GetDescStyle() override { return nullptr; }
  // Notes the scale in force together with the one announced. The first of the pair is still the
  // old value, which proves that the call comes before the new scale is stored.
  void BeforeSetScale(double scale) override { scaleChanges.emplace_back(Scale(), scale); }
  void Draw(XevtIDrawContext& context) const override {
    context.Polyline({{0, 0, 0}, {10, 0, 0}}, 1);
    context.Polyline({{10, 0, 0}, {10, 5, 0}}, 2);
  }

  std::vector<std::pair<double, double>> scaleChanges;
};

using SymbolBase = SymbolTest;

// One Draw method has to serve display, extents and explode alike. The recorder adds up what it is
// given, so two strokes become four after the second symbol.
TEST_F(SymbolBase, OneDrawServesEveryRequest) {
  Hook hook;
  stand_in::Recorder display;
  display.Draw(hook);
  EXPECT_EQ(display.Primitives().size(), 2);

  struct PerViewport : Hook {
    // Returning false asks for drawing per viewport. The strokes must then come from that second
    // route, and once only.
    bool subWorldDraw(GzGiWorldDraw*) override { return false; }
  } perViewport;
  display.Draw(perViewport);
  EXPECT_EQ(display.Primitives().size(), 4);

  GzDbExtents extents;
  ASSERT_EQ(hook.getGeomExtents(extents), Gzad::eOk);
  EXPECT_EQ(extents.maxPoint(), (GzGePoint3d{10, 5, 0}));

  GzDbEntityArray pieces;
  EXPECT_EQ(hook.explode(pieces), Gzad::eOk);
  EXPECT_EQ(pieces.size(), 2);
  // Explode hands over newly made entities that belong to the caller.
  for (const GzDbEntity* piece : pieces) delete piece;
}

// The other line stands at x = 20, beyond the end of the first stroke at x = 10. Extending the
// other line does not help, but extending the hook carries its first stroke on to (20, 0). Results
// are added to the array, so the earlier point must survive, and finding nothing still counts as
// success.
TEST_F(SymbolBase, MeetsOthersThroughItsPieces) {
  const Hook hook;
  const GzDbLine across({20, -1, 0}, {20, 1, 0});
  const GzGePoint3d earlier{7, 7, 7};
  GzGePoint3dArray points{earlier};
  const auto live = probes::LiveObjects();

  EXPECT_EQ(hook.intersectWith(&across, GzDb::kExtendArg, points), Gzad::eOk);
  EXPECT_THAT(points, ElementsAre(earlier));
  EXPECT_EQ(hook.intersectWith(&across, GzDb::kExtendThis, points), Gzad::eOk);
  EXPECT_THAT(points, ElementsAre(earlier, GzGePoint3d{20, 0, 0}));

  // This line passes 3 above the stroke and does not touch it in space. Projected onto the plane
  // they cross, and the point reported lies on the hook, at elevation 0.
  const GzDbLine above({5, -1, 3}, {5, 1, 3});
  points.clear();
  EXPECT_EQ(hook.intersectWith(&above, GzDb::kOnBothOperands, GzGePlane{}, points), Gzad::eOk);
  EXPECT_THAT(points, ElementsAre(GzGePoint3d{5, 0, 0}));

  // Lets the second allocation fail, when part of the work is already done. The one extra live
  // object is the line created after the count was taken, so the pieces made for the intersection
  // have been freed.
  probes::FailNth(probes::kAllocate, 2);
  EXPECT_EQ(hook.intersectWith(&across, GzDb::kExtendThis, points), Gzad::eOutOfMemory);
  EXPECT_EQ(probes::LiveObjects(), live + 1);
}

TEST_F(SymbolBase, HearsOfANewScaleBeforeItIsStoredAndCopiesHearForThemselves) {
  Hook hook;
  Put(hook, 2009, 2010, 0.5);
  // Parameter 2011 does not belong to the scale attribute. The value is refused and the hook hears
  // nothing of it.
  EXPECT_FALSE(hook.SetValue(2009, 2011, 9.0));
  EXPECT_THAT(hook.scaleChanges, ElementsAre(std::pair(1.0, 0.5)));

  Hook copy = hook;
  Hook assigned;
  assigned = hook;
  // Copies take over the scale of 0.5 as well as the list of changes, hence the look at the last
  // entry. If a copy still reported to the symbol it came from, the original's list would grow
  // beyond one.
  for (Hook* other : {&copy, &assigned}) {
    Put(*other, 2009, 2010, 2.0);
    EXPECT_EQ(other->scaleChanges.back(), std::pair(0.5, 2.0));
  }
  EXPECT_EQ(hook.scaleChanges.size(), 1);
}

TEST_F(SymbolBase, AsksItsOwnDrawingForTheUnitOnceAndRecordsUndoForARecord) {
  // The symbol's drawing has 10 mm per unit, while the working drawing is switched to a new one
  // with a unit of 1. Getting 10 shows that the symbol asks the drawing it is stored in.
  XEVTUtil::SetMMPerModelUnit(Drawing(), 10);
  const GzDbObjectId id = Append(std::make_unique<Hook>(Hook()));
  gzdbHostApplicationServices()->setWorkingDatabase(&NewDrawing());
  EXPECT_EQ(static_cast<double>(XevtAUnit()), 1);

  const Opened<XevtSymbol> symbol(id, GzDb::kForRead);
  EXPECT_EQ(ValueOf<double>(*symbol, 2010, 2026), 10);
  // The unit changes after the first question, and the later answer is still 10, because the
  // symbol keeps what it has once read.
  XEVTUtil::SetMMPerModelUnit(Drawing(), 1000);
  ASSERT_EQ(symbol->upgradeOpen(), Gzad::eOk);
  // Neither opening for write nor asking for an unknown attribute leaves an undo record. One
  // appears as soon as an existing attribute is handed out.
  EXPECT_EQ(symbol->GetAttribute(2011, 0), nullptr);
  EXPECT_FALSE(symbol->hasUndoMark());
  EXPECT_EQ(ValueOf<double>(*symbol, 2010, 2026), 10);
  EXPECT_TRUE(symbol->hasUndoMark());
}

TEST_F(SymbolBase, FilesItsScale) {
  Hook hook;
  const Stream entity = WrittenBy<GzDbEntity>(hook);
  // After the entity's own data come the symbol's version, the version of the scale attribute and
  // the scale itself. Each version is checked on its own, so a 2 in either place is refused.
  const Stream stored = entity + Stream{1, 1, 0.02};
  ASSERT_EQ(Read(stored, hook), Gzad::eOk);
  EXPECT_EQ(Written(hook), stored);
  EXPECT_EQ(Read(entity + Stream{2, 1, 0.5}, hook), Gzad::eNewerVersion);
  EXPECT_EQ(Read(entity + Stream{1, 2, 0.5}, hook), Gzad::eNewerVersion);
  ExpectRefusedWhenCutShort(stored, hook);

  EXPECT_EQ(WrittenGroups(hook), Groups{});
  // Having no groups at all is accepted and leaves the scale of 0.02 untouched.
  EXPECT_EQ(ReadGroups({}, hook), Gzad::eOk);
  EXPECT_EQ(ValueOf<double>(hook, 2009, 2010), 0.02);
  const Groups level{{100, L"XevtSymbol"}, {90, 1}};
  // A default scale attribute follows the symbol's heading and version, so reading it sets the
  // scale back to 1.
  EXPECT_EQ(ReadGroups(level + WrittenGroups(XevtAScale()), hook), Gzad::eOk);
  EXPECT_EQ(ValueOf<double>(hook, 2009, 2010), 1);
  EXPECT_EQ(ReadGroups(level + Groups{{100, L"XEVT_SCALE"}, {90, 2}}, hook), Gzad::eNewerVersion);
  // Group 91 stands where the version in group 90 is required. That is a malformed record and not
  // a newer one.
  EXPECT_EQ(ReadGroups({{100, L"XevtSymbol"}, {91, 1}}, hook), Gzad::eMalformedRecord);
  // Reading sets the scale directly, without announcing it through BeforeSetScale.
  EXPECT_THAT(hook.scaleChanges, testing::IsEmpty());
}

TEST_F(SymbolBase, MakesAnglesReadableAndSnapsThem) {
  // Turns an angle by half a circle where text would otherwise stand on its head: 1.6 is just past
  // the vertical and becomes 1.6 - pi. Of the two vertical directions pi / 2 is kept. The result
  // is not brought into one fixed range, since 5 is readable already and stays 5. Angles that are
  // not finite become 0.
  const std::pair<double, double> readable[] = {{-pi / 2, pi / 2}, {pi, 0},     {2 * pi, 0},   {1.6, 1.6 - pi}, {5, 5},
                                                {pi / 2, pi / 2},  {-1e-20, 0}, {INFINITY, 0}, {NAN, 0}};
  for (const auto& [angle, expected] : readable) EXPECT_NEAR(XevtSymbol::CorrectAngle(angle), expected, 1e-12) << angle;
  // At this size a double cannot resolve a turn, so only the range of the result is checked.
  EXPECT_LT(std::abs(XevtSymbol::CorrectAngle(-1e300)), 2 * pi);

  const Hook hook;
  // With ortho mode off the method returns false and must not touch the angle.
  double free = 0.8;
  EXPECT_FALSE(hook.AngleOrtho(free));
  EXPECT_EQ(free, 0.8);

  Drawing().setOrthoMode(true);
  // Angles go to the nearest quarter turn, and the two ties shown go to the horizontal: pi / 4
  // gives 0 and -3 * pi / 4 gives pi. 0.8 is just above pi / 4 and goes up, while 7 is first
  // reduced by a full turn to about 0.717. The results are compared exactly, so they must be the
  // constants themselves.
  const std::pair<double, double> snapped[] = {{0.8, pi / 2}, {pi / 4, 0},       {7, 0},    {-2.4, pi},
                                               {-1, -pi / 2}, {-3 * pi / 4, pi}, {2.4, pi}, {-INFINITY, 0}};
  for (auto [angle, expected] : snapped) {
    EXPECT_TRUE(hook.AngleOrtho(angle));
    EXPECT_EQ(angle, expected);
  }
}

TEST_F(SymbolBase, TurnsAnAngleWithItsGrip) {
  const auto turned = [](double angle, GzGeVector3d offset, double distance) {
    Hook().RotateGrip(angle, offset, distance);
    return angle;
  };
  // The grip sits at the given distance along the angle, at (2, 0). Moved by (0, 2) it lies at (2,
  // 2), which is pi / 4. Downwards the result is 7 * pi / 4 and not -pi / 4.
  EXPECT_NEAR(turned(0, {0, 2, 0}, 2), pi / 4, 1e-12);
  EXPECT_NEAR(turned(0, {0, -2, 0}, 2), 7 * pi / 4, 1e-12);
  Drawing().setOrthoMode(true);
  // No direction can be taken from a grip that is practically at the centre, or from one dragged
  // onto it as in the next case. The angle is then kept as it was, without snapping to ortho.
  EXPECT_EQ(turned(0.3, {0, 2, 0}, 1e-9), 0.3);
  EXPECT_EQ(turned(0.3, {-std::cos(0.3), -std::sin(0.3), 0}, 1), 0.3);
  // A grip that has not moved still goes through ortho mode, which takes 0.3 to 0.
  EXPECT_EQ(turned(0.3, {}, 1), 0);
}

using Manipulator = SymbolTest;

TEST_F(Manipulator, HoldsOnlyItsLastObjectAndNeverClosesOneAtHand) {
  const GzDbObjectId data = Store(L"data", std::make_unique<XevtSymbolData>());
  XevtTManipulator<XevtObject> manipulator;
  EXPECT_EQ(manipulator.OpenItem(GzDb::kForRead), nullptr);

  manipulator.SetObjectId(data);
  ASSERT_NE(manipulator.OpenItem(GzDb::kForWrite), nullptr);
  // The object is already open for write, and a second opening from the database would fail. The
  // manipulator returns the one it holds.
  EXPECT_NE(manipulator.OpenItem(GzDb::kForWrite), nullptr);
  // Setting another id does not close the held object yet. The next OpenItem does so, even though
  // it returns null because the model space is not an XevtObject.
  manipulator.SetObjectId(Drawing().modelSpaceId());
  EXPECT_EQ(probes::OpenObjects(), 1);
  EXPECT_EQ(manipulator.OpenItem(GzDb::kForRead), nullptr);
  EXPECT_EQ(probes::OpenObjects(), 0);

  const Opened<XevtObject> atHand(data, GzDb::kForRead);
  // An object handed in directly belongs to the caller. OpenItem returns it as it is, here open
  // for read although write was asked for, and CloseObjects leaves it open.
  manipulator.SetObject(atHand.Get());
  EXPECT_FALSE(manipulator.IsDbAccessor());
  EXPECT_EQ(manipulator.OpenItem(GzDb::kForWrite), atHand.Get());
  manipulator.CloseObjects();
  EXPECT_EQ(atHand->openCount(), 1);

  // The temporary opens the object a second time and closes it on destruction, so the count is
  // back at 1.
  XevtTManipulator<XevtObject>(data).OpenItem(GzDb::kForRead);
  EXPECT_EQ(atHand->openCount(), 1);
}

using UnitFormat = SymbolTest;

TEST_F(UnitFormat, WritesFixedPointTextOfAnyLength) {
  const auto format = [](double value, std::int32_t unit, int precision) {
    XEVTString text;
    // The value is passed as half of itself with a factor of 2, so each result also shows that the
    // factor is applied: 125 * 2 is 250.
    XevtUnitFormatUtl::Format(text, value / 2, 2, unit, precision);
    return std::wstring(text.View());
  };
  // Unit 3 divides by 1000 and unit 1 by 10, and trailing zeros are kept up to the precision. Unit
  // 7 is unknown and leaves the value as it is, and a negative precision counts as 0.
  EXPECT_EQ(format(250, 3, 2), L"0.25");
  EXPECT_EQ(format(250, 0, 0), L"250");
  EXPECT_EQ(format(-250, 1, 1), L"-25.0");
  EXPECT_EQ(format(250, 5, 3), L"0.000");
  EXPECT_EQ(format(250, 7, -4), L"250");
  // The length is made up of the sign, 309 digits, the point and 100 decimals. The precision is
  // thus capped at 100, and the text must not depend on a buffer of fixed size.
  EXPECT_EQ(format(-1.7e308, -1, INT32_MAX).size(), 1 + 309 + 1 + 100);
}

TEST_F(UnitFormat, AsksTheUnitsServiceWhenThereIsOne) {
  struct Units : XevtIUnitsService {
    XEVTString Format(double value, std::int32_t format, int precision) const override {
      return std::to_wstring(std::lround(value)) + L" " + std::to_wstring(format) + L" " + std::to_wstring(precision);
    }
  } units;
  XEVTString text = L"kept";
  // Without a registered service nothing is written, and the caller's text stays.
  XevtUnitFormatUtl::FormatUserDef(text, 250, 2, 2, 300);
  EXPECT_EQ(text, L"kept");

  gzrxRegisterService(L"XEVT_UNITS", &units);
  // Declared after the service object, so it runs first when the test ends and no pointer to a
  // destroyed local stays registered.
  const ScopeExit unregister([] { gzrxUnregisterService(L"XEVT_UNITS"); });
  XevtUnitFormatUtl::FormatUserDef(text, 250, 2, 2, 300);
  // The service gets the value already converted: 250 * 2 / 100 is 5. Unit 2 is passed on as
  // format 9, and the precision of 300 goes through without the cap that Format applies.
  EXPECT_EQ(text, L"5 9 300");
}

}  // namespace
