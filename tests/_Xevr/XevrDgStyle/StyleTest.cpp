/*
 * Checks a drawing style by comparing the stream of typed items it writes with a stream put
 * together here by hand. Adjoining, SectionViews, Layout, Dimensioning and Description build the
 * five parts, and Defaults joins them behind the base record and a version, in the order in which
 * the style files them. The expected pointers come from the style documents of the working
 * database, so an expected stream has to be built under the same database and job settings as the
 * style it is compared with. DgStyleTest loads the modules for its tests, while the DgStartUp
 * tests begin on a bare host because loading is what they look at.
 */
#include "Tessary/GzRxDynamicLinker.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "XevrDgStyle/XevrDgUtil.h"
#include "tests/support/DamagedStreams.h"
#include "tests/support/HostTest.h"
#include "tests/support/MapNames.h"

namespace {

using namespace XevrDgUtil;
using _protected::InitializeXevrDgStyleByDefaults;
using testing::ElementsAre;
using Version = std::int16_t;

// The values that depend on the unit of the job. Layout has no entry here, because the one double
// in its records is zero in the defaults.
struct Lengths {
  double adjoining, section, view2, view7, dimensioning2, dimensioning3, description;
};

// Also the expected result where no conversion takes effect, as after a failed conversion or for
// parts that older data lacks.
constexpr Lengths kMillimetres = {500, 30, 20, 5, 10, 7, 10};

// Repeats a stream by recursion: Times(13, x) is x thirteen times over, and a count of 0 gives an
// empty stream. The count must not be negative, since only 0 ends the recursion.
Stream Times(int count, const Stream& stream) { return count == 0 ? Stream() : Times(count - 1, stream) + stream; }

// Looks a style up by making its kind and then its name current, and leaves the document in that
// state. A missing name is noted as a failure without ending the test. The check of the database
// catches a style that was added to the document but not saved in the working drawing.
HardPointer Saved(XevtStyleDoc* document, std::int32_t kind, const wchar_t* name = L"Standard") {
  document->SetCurrentDesc(kind);
  if (!document->SetCurrentStyl(name)) ADD_FAILURE() << "no such style of kind " << kind;
  const GzDbObjectId id = document->GetStyle() ? document->GetStyle()->objectId() : GzDbObjectId();
  EXPECT_EQ(id.database(), WorkingDatabase()) << "kind " << kind;
  return {id};
}

// The five parts of a style at its defaults, with the styles of the working database.

Stream Adjoining(double d) {
  // The items are compared by type as well as by value, so Version{1} and a plain 1 are different
  // entries. A wrong literal type breaks the comparison even where the number is right.
  const Stream all = {Version{1}, d, d, d, d};
  const Stream slab = {Version{1}, 0.0, 0.0, d, d};
  const Stream footing = {Version{1}, 0.0, 0.0, d, 0.0};
  const Stream ringBeam = {Version{1}, d, 0.0, d, d};
  // Thirteen records, one for each element. The ring beam is the eleventh: with d = 500 it files
  // 500, 0, 500, 500, which AStoredStyleIsReadAndChangedByItsIdentity relies on.
  return Stream{Version{1}} + all + all + footing + all + footing + slab + all + all + slab + slab + ringBeam + all +
         all;
}

// The texts do not follow the row order of Layout: the one for the spread footing stands sixth
// here, while its row in Layout is the third. Each part needs its own order kept.
Stream SectionViews(const Lengths& lengths) {
  const Stream symbols = {true, Saved(DESC_SYMBOL(), 4000), true, Saved(DESC_SYMBOL(), 4001), true, true, false, true};
  Stream stream = {Version{1}};
  // Taken as std::wstring because the + below has to join text, and two plain literals cannot be
  // added.
  for (const std::wstring element :
       {L"Wall ", L"Column ", L"Beam ", L"Floor slab ", L"Lintel ", L"Spread footing ", L"Continuous footing ",
        L"Ground beam ", L"Raft foundation ", L"Stairs ", L"Ring beam ", L"Arbitrary ", L""}) {
    // One element. The same run of symbol items occurs twice, and the bar description style of
    // kind 113 closes the record.
    stream = stream + Stream{Version{2}, Version{1}, lengths.section, true, true, Saved(DESC_SYMBOL(), 4002)} +
             symbols + Stream{Version{3}, 2, lengths.view2, element + L"{%El_name}", L"Scale {%Scale}"} +
             Stream{HardPointer{WorkingDatabase()->standardTextStyleId()}, std::uint16_t{1}} + symbols +
             Stream{lengths.view7, Version{1}, Saved(DESC_BAR(), 113)};
  }
  return stream;
}

// Every element files four views, so the stream holds 13 * 4 = 52 view records. The scale belongs
// to the whole row and is repeated in each view that is in use.
Stream Layout() {
  const struct {
    int scale;
    int views[4];
  } elements[] = {{20, {301, 302, 1, 1}},     {20, {201, 202, 1, 1}}, {20, {706, 705, 703, 1}},
                  {20, {101, 102, 104, 1}},   {20, {801, 1, 1, 1}},   {50, {401, 1, 1, 1}},
                  {20, {501, 502, 1, 1}},     {20, {901, 902, 1, 1}}, {50, {1001, 1, 1, 1}},
                  {20, {1101, 1, 1103, 1}},   {50, {602, 1, 1, 1}},   {50, {1201, 1202, 1, 1}},
                  {50, {1301, 1304, 1305, 1}}};
  Stream stream = {Version{1}};
  for (const auto& element : elements) {
    stream.emplace_back(Version{1});
    for (const int view : element.views) {
      // View code 1 fills an unused place and gets scale 0. The row {50, {401, 1, 1, 1}} gives
      // view 401 at scale 50 and then three views of code 1 at scale 0.
      stream = stream + Stream{Version{2}, view, view == 1 ? 0 : element.scale, 1, false, 1, 0.0, false, false};
    }
  }
  return stream;
}

// All thirteen records point to the current dimension style of the working database, so that
// database must not be null here.
Stream Dimensioning(const Lengths& lengths) {
  const HardPointer style{WorkingDatabase()->currentDimStyleId()};
  return Stream{Version{1}} + Times(13, Stream{Version{1}, style, lengths.dimensioning2, lengths.dimensioning3} +
                                            Times(3, {Version{1}, true, 1, 1, true, 0, true, 0, 0, true, true}));
}

// Each of the four views of an element starts with two lengths, which makes 13 * 4 * 2 = 104 of
// them. Kind 101 is filed twice because the job can name a second style of that kind; without such
// a name both pointers are the same.
Stream Description(double length) {
  const Stream view =
      Stream{Version{1}, length, length, 0, 0, 2, 2, 0, 0} +
      Stream{Saved(DESC_BAR(), 101), Saved(DESC_BAR(), 101), Saved(DESC_BAR(), 100), Saved(DESC_BAR(), 111)};
  return Stream{Version{1}} +
         Times(13, Stream{Version{1}, true, 0, Saved(DESC_TAB(), 700), true, Saved(DESC_BAR(), 103)} + Times(4, view));
}

// The base record is written from the style under test itself, so a comparison with this stream
// tells nothing about the base. Version 3 is the one with all five parts.
Stream Defaults(const XevrDgStyle& style, const Lengths& lengths) {
  return WrittenBy<XevtDgStyle>(style) + Stream{Version{3}} + Adjoining(lengths.adjoining) + SectionViews(lengths) +
         Layout() + Dimensioning(lengths) + Description(lengths.description);
}

// A style of that version in which every record is blank.
Stream Blank(Version version) {
  // The parts are taken from a style that is constructed but not given its defaults.
  const XevrDgStyle style;
  Stream stream = WrittenBy<XevtDgStyle>(style) + Stream{version} + Written(style.GetAdjoiningElementsStyle()) +
                  Written(style.GetSectionViewPrametersStyle()) + Written(style.GetDrawingLayoutStyle());
  // Dimensioning is filed from version 2 on. The descriptions, which belong to version 3, are not
  // added, so this helper suits versions 1 and 2.
  return version >= 2 ? stream + Written(style.GetDimensioningStyle()) : stream;
}

class DgStyleTest : public HostTest {
 protected:
  // The symbol module goes first so that the defaults find its styles. The last test of DgStartUp
  // shows the defaults without it.
  DgStyleTest() {
    LoadModule(L"XEVTSymbolObj.kem");
    LoadModule(L"XevrDgStyle.kem");
  }

  // The defaults are set before the style is in a drawing, so what they refer to comes from the
  // working database and not from the style's own.
  static GzDbObjectId AddDefaulted(const wchar_t* name) {
    auto style = std::make_unique<XevrDgStyle>();
    EXPECT_TRUE(InitializeXevrDgStyleByDefaults(style.get()));
    return Add(std::move(style), name);
  }

  static GzDbObjectId Add(std::unique_ptr<XevrDgStyle> style, const wchar_t* name) {
    const GzDbObjectId id = AddXevrDgStyle(style.get(), name);
    // Once the style is in the drawing it belongs to the drawing and must not be deleted here.
    // After a null id the pointer keeps it and deletes it on return.
    if (!id.isNull()) std::ignore = style.release();
    return id;
  }

  // Gives the document's kind a further style, which is not saved.
  static void AddStyle(XevtStyleDoc* document, std::int32_t kind, const wchar_t* name) {
    // The kind has to be current first, because the new style is made from the current
    // description.
    document->SetCurrentDesc(kind);
    XevtBaseStyle* style = nullptr;
    document->SetDefaultStyle(&style, document->GetCurrentDesc());
    EXPECT_TRUE(document->AddStyle(style, name));
  }
};

TEST_F(DgStyleTest, TheModuleRegistersTheNameAndTheClass) {
  EXPECT_EQ(GetObjectMaps(kContextReinforcement)->Obj2Num(L"XEVR_OBJ_STYLE_DG"), 3300);
  const GzRxClass* record = ek_class::Find(L"XevrDgStyle");
  // Ends the test on a mismatch, since the lines below go through this pointer.
  ASSERT_EQ(record, XevrDgStyle::desc());
  EXPECT_STREQ(record->parent()->name(), L"XevtDgStyle");
  EXPECT_EQ(record->registration().lqfName, L"XEVT_OBJ_DICT_DG");
  EXPECT_EQ(record->registration().appName, L"XevrDgStyle");
  EXPECT_STREQ(XevrDgStyle().GetName(), L"XEVR_OBJ_STYLE_DG");
}

// The first six lengths are the same for mm, cm and m, and only the last follows the unit: 10, 1
// and 0.01. Inches and feet share one set of values.
TEST_F(DgStyleTest, DefaultsFollowTheUnitOfTheJob) {
  const struct {
    const wchar_t* unit;
    Lengths lengths;
  } jobs[] = {{L"mm", kMillimetres},
              {L"cm", {500, 30, 20, 5, 10, 7, 1}},
              {L"m", {500, 30, 20, 5, 10, 7, 0.01}},
              {L"in", {20, 1.2, 0.8, 0.2, 0.4, 0.3, 0.4}},
              {L"ft", {20, 1.2, 0.8, 0.2, 0.4, 0.3, 0.4}}};
  for (const auto& job : jobs) {
    SCOPED_TRACE(testing::PrintToString(job.unit));
    REINF_JOBSET()->lengthUnit = job.unit;
    XevrDgStyle style;
    EXPECT_TRUE(InitializeXevrDgStyleByDefaults(&style));
    EXPECT_EQ(Written(style), Defaults(style, job.lengths));
  }
}

TEST_F(DgStyleTest, AFailedConversionLeavesTheDefaultsUnscaled) {
  REINF_JOBSET()->lengthUnit = L"m";
  XevrDgStyle style;
  // Makes the first conversion fail. The call then reports false, yet the style is left complete,
  // with the values for millimetres.
  probes::FailNth(probes::kConvert, 1);
  EXPECT_FALSE(InitializeXevrDgStyleByDefaults(&style));
  // True means that the failure did occur, so the test cannot pass merely because no conversion
  // was tried.
  EXPECT_TRUE(probes::StopFailing());
  EXPECT_EQ(Written(style), Defaults(style, kMillimetres));
  EXPECT_FALSE(InitializeXevrDgStyleByDefaults(nullptr));
}

// The styles are put into the documents unsaved. As Saved checks the database of each one it looks
// up, the expectations below also show that setting the defaults has saved them.
TEST_F(DgStyleTest, DefaultsTakeTheStylesThatTheJobAndTheDrawingName) {
  XEVTReinfJobSettings& job = *REINF_JOBSET();
  for (const std::int32_t kind : {100, 101, 103, 111, 113}) {
    job.descriptionStyles[kind] = std::to_wstring(kind);
    AddStyle(DESC_BAR(), kind, job.descriptionStyles[kind].c_str());
  }
  // Kind 101 now has two styles, which lets the first and the second pointer of a view be told
  // apart. The assignment yields the string kept in the job, so the pointer from c_str() does not
  // dangle.
  AddStyle(DESC_BAR(), 101, (job.secondBarDescriptionStyle = L"Second").c_str());
  // No table style of this name exists. The defaults still succeed, and the table pointer stays
  // null.
  job.tableStyles[700] = L"Missing";
  AddStyle(DESC_SYMBOL(), 4001, L"Chosen");
  DESC_SYMBOL()->SetDefaultStyleName(L"Chosen");

  XevrDgStyle style;
  EXPECT_TRUE(InitializeXevrDgStyleByDefaults(&style));
  const auto bar = [](std::int32_t kind, const wchar_t* name) { return Saved(DESC_BAR(), kind, name).id; };
  const auto& views = *style.GetSectionViewPrametersStyle().GetSVPDataForElement(XevrDgEnums::kLintel);
  EXPECT_EQ(views.GetSVPDataForCommon().barDescriptionStyle, bar(113, L"113"));
  EXPECT_EQ(views.GetSVPDataForTabView().coteStyle, Saved(DESC_SYMBOL(), 4001, L"Chosen").id);
  const auto& description = *style.GetReinfDescStyle().GetSDDataForElement(XevrDgEnums::kLintel);
  EXPECT_THAT(description.GetCDDDataForView(XevrDgStyleDataRD::kView2).descriptionStyles,
              ElementsAre(bar(101, L"101"), bar(101, L"Second"), bar(100, L"100"), bar(111, L"111")));
  EXPECT_EQ(description.descriptionStyle, bar(103, L"103"));
  EXPECT_TRUE(description.tableStyle.isNull());
}

TEST_F(DgStyleTest, TheDefaultStyleIsSavedWithTheDrawing) {
  AddDefaulted(L"First");
  const GzDbObjectId second = AddDefaulted(L"Second");
  // A null database stands for the working one. Two styles exist by now, but neither counts as the
  // default until it is set.
  EXPECT_TRUE(GetXevrDgDefaultStyle(nullptr).isNull());
  EXPECT_EQ(SetXevrDgDefaultStyle(second), second);
  // The ids are collected afresh after this, and the default is compared with the second of them
  // instead of the id from before the reload.
  SaveAndReload();

  std::vector<GzDbObjectId> ids;
  std::vector<XEVTString> names;
  ASSERT_TRUE(GetXevrDgStyles(&ids, &names, nullptr));
  ASSERT_THAT(names, ElementsAre(L"First", L"Second"));
  EXPECT_EQ(GetXevrDgDefaultStyle(&Drawing()), ids[1]);
  const Opened<XevrDgStyle> style(ids[1], GzDb::kForRead);
  ASSERT_TRUE(style);
  EXPECT_EQ(Written(*style), Defaults(*style, kMillimetres));
}

// Questions about a drawing must not change it, so the ids of its objects are compared before and
// after.
TEST_F(DgStyleTest, OnlyAskingToCreateTheDictionaryCreatesIt) {
  GzDbDatabase& other = NewDrawing();
  const auto before = other.objectIds();
  EXPECT_TRUE(GetXevrDgDefaultStyle(&other).isNull());
  EXPECT_FALSE(GetXevrDgStyles(nullptr, nullptr, &other));
  EXPECT_EQ(other.objectIds(), before);

  const GzDbObjectId dictionary = GetOrCreateXevrDgStylesDict(&other);
  EXPECT_EQ(dictionary.database(), &other);
  EXPECT_EQ(GetOrCreateXevrDgStylesDict(&other), dictionary);
  EXPECT_TRUE(GetXevrDgStyles(nullptr, nullptr, &other));
  // Null means the working drawing, which still has no dictionary: the one made above belongs to
  // the other drawing.
  EXPECT_FALSE(GetXevrDgStyles(nullptr, nullptr, nullptr));
}

TEST_F(DgStyleTest, WhatCannotBeAddedOrMadeTheDefaultGivesNull) {
  // Lets the first allocation or insertion fail, then the second, and so on, until a round passes
  // without a failure. If adding took five such steps, round 6 would be the last.
  for (std::int64_t n = 1;; ++n) {
    // A fresh drawing for each round keeps whatever a failed round left behind, and the name it
    // tried, out of the next one.
    gzdbHostApplicationServices()->setWorkingDatabase(&NewDrawing());
    // Made before the failure is armed, so that its own allocation is not counted.
    auto style = std::make_unique<XevrDgStyle>();
    probes::FailNth(probes::kAllocate | probes::kInsert, n);
    const GzDbObjectId id = Add(std::move(style), L"Style");
    const bool failed = probes::StopFailing();
    ASSERT_EQ(id.isNull(), failed) << n;
    if (!failed) break;
  }
  // The last round succeeded in this drawing, so the name is taken and a second style under it is
  // refused.
  EXPECT_TRUE(Add(std::make_unique<XevrDgStyle>(), L"Style").isNull());
  EXPECT_TRUE(AddXevrDgStyle(nullptr, L"Other").isNull());
  EXPECT_TRUE(SetXevrDgDefaultStyle(WorkingDatabase()->modelSpaceId()).isNull());

  gzdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_TRUE(Add(std::make_unique<XevrDgStyle>(), L"Other").isNull());
  EXPECT_TRUE(GetXevrDgDefaultStyle(nullptr).isNull());
}

TEST_F(DgStyleTest, AStoredStyleIsReadAndChangedByItsIdentity) {
  const GzDbObjectId id = AddDefaulted(L"Style");
  XevrDgStyleCommonDataDL position;
  EXPECT_TRUE(GetCDDLDataFromXevrDgStyleId(id, XevrDgEnums::kSpreadFooting, XevrDgStyleDataDL::kAlign2, position));
  // An unknown element is refused and the output is left alone, which is why the view code read
  // before it can be checked after it.
  EXPECT_FALSE(GetCDDLDataFromXevrDgStyleId(id, XevrDgEnums::kUnknown, XevrDgStyleDataDL::kAlign0, position));
  EXPECT_EQ(position.viewCode, 703);

  XevrDgStyleAdjoiningElements changed;
  ASSERT_TRUE(GetAdjoiningElementsStyleFromXevrDgStyleId(id, changed));
  // This changes a copy. The drawing sees the new distance only through the Set call below.
  changed.AEDataForElement(XevrDgEnums::kRingBeam)->distances[3] = 75;
  EXPECT_TRUE(SetAdjoiningElementsStyleFromXevrDgStyleId(id, changed));
  XevrDgStyleAdjoiningElements read;
  ASSERT_TRUE(GetAdjoiningElementsStyleFromXevrDgStyleId(id, read));
  EXPECT_THAT(read.GetAEDataForElement(XevrDgEnums::kRingBeam)->distances, ElementsAre(500, 0, 500, 75));

  // Neither a null id nor the id of an object of another class may be taken for a style.
  for (const GzDbObjectId other : {GzDbObjectId(), Drawing().modelSpaceId()}) {
    EXPECT_FALSE(GetCDDLDataFromXevrDgStyleId(other, XevrDgEnums::kWall, XevrDgStyleDataDL::kAlign0, position));
    EXPECT_FALSE(GetAdjoiningElementsStyleFromXevrDgStyleId(other, read));
    EXPECT_FALSE(SetAdjoiningElementsStyleFromXevrDgStyleId(other, read));
  }

  // Asking for a part through the accessor for changes while the style is open for reading counts
  // as one misuse.
  Opened<XevrDgStyle>(id, GzDb::kForRead)->DimensioningStyle();
  EXPECT_EQ(probes::TakeMisuse().size(), 1U);
}

// Assignment copies the five parts and keeps the target's own name, whereas the copy constructor
// takes the base as well.
TEST_F(DgStyleTest, AssignmentTakesThePartsAndLeavesTheBase) {
  const Opened<XevrDgStyle> source(AddDefaulted(L"Source"), GzDb::kForRead);
  const Opened<XevrDgStyle> target(Add(std::make_unique<XevrDgStyle>(), L"Target"), GzDb::kForWrite);
  *target = *source;
  EXPECT_EQ(target->GetUserName(), L"Target");
  EXPECT_EQ(Written(*target), Defaults(*target, kMillimetres));
  EXPECT_EQ(Written(XevrDgStyle(*source)), Written(*source));
}

TEST_F(DgStyleTest, ScalingAndCollectingReachEveryRecord) {
  // With a number of its own in every length and identity, a record that is passed over shows.
  XevrDgStyle style;
  Stream stream = Written(style);
  std::set<GzDbObjectId> filed;
  // Every length becomes 1 and every pointer gets its own id, so the set of filed ids has as many
  // members as there are pointers.
  for (std::int32_t number = 0; StreamItem & item : stream) {
    if (std::holds_alternative<double>(item)) item = 1.0;
    if (auto* pointer = std::get_if<HardPointer>(&item)) filed.insert(pointer->id = GzDbObjectId::fromRaw(number++));
  }
  ASSERT_EQ(Read(stream, style), Gzad::eOk);
  std::set<GzDbObjectId> collected;
  style.GetAllGzDbObjectIds(collected);
  // Equal sets mean that no pointer was passed over and none was made up.
  EXPECT_EQ(collected, filed);

  EXPECT_TRUE(style.ScaleObject(2, false));
  const auto doubled = [](const auto& part) { return std::ranges::count(Written(part), StreamItem(2.0)); };
  EXPECT_EQ(doubled(style.GetDrawingLayoutStyle()), 13 * 4);
  EXPECT_EQ(doubled(style.GetReinfDescStyle()), 13 * 4 * 2);
  // 52 lengths of the layout and 104 of the descriptions make 156. The total for the whole style
  // is the same, so the lengths of the other parts have stayed at 1.
  EXPECT_EQ(doubled(style), 13 * 4 * 3);
}

// The job is in metres, yet a missing description part gets the length 10 and not 0.01. Version 2
// brings its own dimensioning part, which stays blank as it was read.
TEST_F(DgStyleTest, OlderDataGetsUnscaledDefaultsForThePartsItLacks) {
  REINF_JOBSET()->lengthUnit = L"m";
  for (const Version version : {1, 2}) {
    XevrDgStyle style;
    ASSERT_EQ(Read(Blank(version), style), Gzad::eOk);
    EXPECT_EQ(Written(style.GetDimensioningStyle()),
              version == 1 ? Dimensioning(kMillimetres) : Written(XevrDgStyleDimensioning()));
    EXPECT_EQ(Written(style.GetReinfDescStyle()), Description(10));
  }
}

TEST_F(DgStyleTest, WithoutAWorkingDatabaseDefaultsReferToNothing) {
  gzdbHostApplicationServices()->setWorkingDatabase(nullptr);
  XevrDgStyle style;
  EXPECT_TRUE(InitializeXevrDgStyleByDefaults(&style));
  EXPECT_EQ(Read(Blank(1), style), Gzad::eOk);
  std::set<GzDbObjectId> ids;
  style.GetAllGzDbObjectIds(ids);
  // The set holds the null id alone, so every pointer in the style is null.
  EXPECT_THAT(ids, ElementsAre(GzDbObjectId()));
}

TEST_F(DgStyleTest, DamagedDataIsRefusedAtAnyDepthAndNothingIsDefaulted) {
  XevrDgStyle style;
  const Stream sound = Written(style);
  ExpectRefusesDamage(sound, style);

  Stream old = Blank(1);
  // One item short, the last part of version 1 cannot be read in full. The style must then remain
  // blank, without defaults for the parts that this version lacks.
  old.pop_back();
  EXPECT_EQ(Read(old, style), Gzad::eEndOfFile);
  EXPECT_EQ(Written(style), sound);
}

using DgStartUp = HostTest;

// The map entries come first, then the loading of the base module, then the classes. The failed
// load of XevtKemRoot.kem must not keep the class from being registered.
TEST_F(DgStartUp, TakesItsStepsInOrderAndGoesOnWithoutItsBaseModule) {
  const MapName names[] = {{kContextReinforcement, "RegisterObj", L"XEVR_OBJ_STYLE_DG", 3300}};
  std::vector<std::string> expected = TraceLinesOf(names);
  expected.insert(expected.end(), {"LoadModules", "Load XevtKemRoot.kem", "RegisterClasses", "newGzRxClass XevrDgStyle",
                                   "RegisterClassServants"});
  probes::FailNth(probes::kLoadModule, 1);
  // The maps and the services take no step of the base.
  EXPECT_THAT(TraceOf([] { LoadModule(L"XevrDgStyle.kem"); },
                      {"InitializeMaps", "RegisterObj", "RegisterAttr", "RegisterPar", "LoadModules", "Load",
                       "RegisterClasses", "newGzRxClass", "RegisterClassServants", "RegisterServices"}),
              testing::ElementsAreArray(expected));
  EXPECT_TRUE(probes::StopFailing());
  ExpectInMaps(names);
  EXPECT_NE(ek_class::Find(L"XevrDgStyle"), nullptr);

  // UnRegisterServices is watched for but not expected. The services are withdrawn before the
  // classes, and the modules come last.
  EXPECT_THAT(TraceOf([] { EXPECT_TRUE(gzrxDynamicLinker()->unloadModule(L"XevrDgStyle.kem")); },
                      {"UnRegisterServices", "UnRegisterClassServants", "UnRegisterClasses", "UnLoadModules"}),
              ElementsAre("UnRegisterClassServants", "UnRegisterClasses", "UnLoadModules"));
  EXPECT_EQ(ek_class::Find(L"XevrDgStyle"), nullptr);
}

TEST_F(DgStartUp, DefaultsBeforeTheSymbolModuleHasStartedLeaveTheDrawingFitToSave) {
  LoadModule(L"XevrDgStyle.kem");
  XevrDgStyle style;
  EXPECT_TRUE(InitializeXevrDgStyleByDefaults(&style));
  // The style itself is not added to the drawing. What is tested is whether anything that the
  // defaults left there prevents saving.
  SaveAndReload();
}

}  // namespace
