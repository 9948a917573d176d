/*
 * Checks the records inside an option set: how defaults are converted by type, how the cursors for
 * attributes and parameters move, what setters accept and how the saved copy works. Most tests
 * make a set from described options, change or walk it, and compare values, an outline or the
 * stored profile.
 */
#include "System/ExtensionLibrary.h"
#include "XEVTAppSet/XEVTLibrary.h"
#include "tests/_Xevt/XEVTOpt/OptionsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OptionRecords = HostTest;

// "ATTRIBUTE: PARAMETER PARAMETER" for each attribute.
std::vector<std::wstring> Outline(XEVTUsrOpt& options) {
  std::vector<std::wstring> lines;
  options.ResetPrefAttributes();
  // Names are gathered before any parameters are walked, because both walks share the current
  // attribute.
  for (CString name; options.EnumeratePrefAttrbutes(name);) lines.emplace_back(name.c_str());
  for (std::wstring& line : lines) {
    CString name;
    // The line still holds the bare attribute name here; the colon is added only after the lookup.
    bool more = options.EnumerateAttrParameters(line, name);
    for (line += L":"; more; more = options.EnumerateCurrentAttrParameters(name)) line.append(L" ").append(name);
  }
  return lines;
}

TEST_F(OptionRecords, TheLibraryAttachesItselfAndHasNoEntryPoint) {
  EXPECT_TRUE(ExtensionLibrary::IsAttached("XEVTOpt"));
  HMODULE library = XEVTLoadLibrary(L"libXEVTOpt.so", XEVT::kPlainLibrary);
  EXPECT_TRUE(GetProcAddress(library, "gzrxGetApiVersion"));
  EXPECT_FALSE(GetProcAddress(library, "gzrxEntryPoint"));
}

// For type 3 the length counts UTF-16 units with the closing zero: "a" and a surrogate pair make
// 4, and 1500 characters are cut to 1023 plus the zero. Types such as 1 and 25 count bytes, so
// "ab" gives 6 and the long text 2048. A flag described as 9 becomes 1. Only type 3 can be read as
// text, though the others are stored in quotes.
OPTIONS_TEST(OptionRecords, DefaultsFollowTheTypeCode) {
  const XEVTContext scope(kContextReinforcement);
  const std::wstring longText(1500, L'x');
  const struct {
    std::uint32_t type;
    std::wstring described;
    std::uint32_t length;
    std::optional<std::int32_t> integer;
    std::wstring text;
    std::wstring stored;
  } cases[] = {
      {2, L"-7", 4, -7, L"(refused)", L"-7"},
      {5, L"3", 4, 3, L"(refused)", L"3"},
      {7, L"70000", 4, 70000, L"(refused)", L"70000"},
      {4, L"9", 4, 1, L"(refused)", L"1"},
      {3, L"a\U0001F3D7", 4, {}, L"a\U0001F3D7", L"'a\U0001F3D7'"},
      {3, longText, 1024, {}, longText.substr(0, 1023), L"'" + longText.substr(0, 1023) + L"'"},
      {1, L"ab", 6, {}, L"(refused)", L"'ab'"},
      {6, L"ab", 6, {}, L"(refused)", L"'ab'"},
      {8, L"ab", 6, {}, L"(refused)", L"'ab'"},
      {9, L"ab", 6, {}, L"(refused)", L"'ab'"},
      {25, longText, 2048, {}, L"(refused)", L"'" + longText.substr(0, 1023) + L"'"},
      {12, L"ab", 0, {}, L"(refused)", L"''"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.type);
    DescribeReinforcement({{1, L"A", {{2, L"P", static_cast<DATA_TYPE>(row.type), row.described}}}});
    XEVTReinforcementOptions options;
    options.GetDefaults();
    std::uint32_t type = 0;
    // Starts at 99 so that the 0 expected for type 12 must really be written.
    std::uint32_t length = 99;
    XEVT_DATA data{};
    EXPECT_TRUE(options.GetParameterValue(1, 2, type, data, length));
    EXPECT_EQ(type, row.type);
    EXPECT_EQ(length, row.length);
    EXPECT_EQ(IntegerOf(options, 1, 2), row.integer);
    EXPECT_EQ(TextOf(options, 1, 2), row.text);
    options.SaveProfile(nullptr);
    EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")), ElementsAre(L"A\\P=" + row.stored));
  }
}

OPTIONS_TEST(OptionRecords, NamesAndDefaultsComeFromTheCurrentContext) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  const XEVTContext other(kContextCommon);
  // The set was made for reinforcement, but under the common context the same numbers are not
  // found.
  EXPECT_EQ(IntegerOf(options, kBars, kCover), std::nullopt);
  options.GetDefaults();
  EXPECT_THAT(Outline(options), ElementsAre(L"XEVT_INTERNATIONAL: XEVT_LANG"));
}

OPTIONS_TEST(OptionRecords, AFailingDescriptorDatabaseLeavesTheRecordsSoFar) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  stand_in::BeforeEachDescriptorStep([step = 0]() mutable {
    // The third step fails, after BARS and COVER. GetDefaults has dropped the full set of records
    // by then, so GRADE and NETS are missing from the outline.
    if (++step == 3) throw new CDBException(std::wstring(300, L'!'));
  });
  options.GetDefaults();
  EXPECT_THAT(Outline(options), ElementsAre(L"BARS: COVER"));
}

OPTIONS_TEST(OptionRecords, CursorsWalkAndStartAgain) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  EXPECT_THAT(Outline(options), ElementsAre(L"BARS: COVER GRADE", L"EMPTY:", L"NETS: HOOKS LAP"));

  CString name;
  const auto next = [&] { return options.EnumerateCurrentAttrParameters(name) ? name : L"(none)"; };
  EXPECT_TRUE(options.SetAttr(kNets) && options.SetCurrentParameter(kLap));
  EXPECT_FALSE(options.SetCurrentAttribute(L"bars"));
  EXPECT_FALSE(options.SetCurrentParameter(kCover));
  // A selected parameter is itself the next one given. After the last, one call fails and the walk
  // begins again at HOOKS.
  EXPECT_EQ(next(), L"LAP");
  EXPECT_EQ(next(), L"(none)");
  EXPECT_EQ(next(), L"HOOKS");
  // The failure keeps NETS current but rewinds its parameters, so HOOKS comes again instead of
  // LAP.
  EXPECT_FALSE(options.EnumerateAttrParameters(kUnknown, name));
  EXPECT_EQ(next(), L"HOOKS");

  // Past the last attribute.
  EXPECT_TRUE(options.EnumeratePrefAttrbutes(name));
  EXPECT_FALSE(options.SetCurrentValue(kTypeLong, {}, 4));
  EXPECT_FALSE(options.SetCurrentParameter(kHooks));
  EXPECT_FALSE(options.EnumeratePrefAttrbutes(name));
  EXPECT_EQ(next(), L"COVER");

  // An attribute that is found stays current when its parameter is not.
  EXPECT_FALSE(options.SetParameterValue(kNets, kUnknown, 1));
  EXPECT_EQ(next(), L"HOOKS");

  options.ResetAttrVect();
  EXPECT_EQ(next(), L"(none)");
  EXPECT_THAT(Outline(options), IsEmpty());
}

OPTIONS_TEST(OptionRecords, SettersReplaceTheTypeAndRefuseWhatDoesNotFit) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  EXPECT_TRUE(options.SetParameterValue(kNets, kLap, L"ok"));
  EXPECT_TRUE(options.SetParameterValue(kNets, kHooks, 3));

  // The limit is 1024 units with the zero: 1024 letters need 1025, and 512 characters outside the
  // basic plane take two units each. The length 0x80000001 would wrap to 2 if doubled in 32 bits.
  // After all these refusals HOOKS still holds 3.
  EXPECT_FALSE(options.SetParameterValue(kNets, kHooks, std::wstring(1024, L'x')));
  EXPECT_FALSE(options.SetVal(kHooks, std::wstring(512, L'\U0001F3D7')));
  EXPECT_FALSE(options.SetCurrentValue(kTypeText, {}, 1025));
  EXPECT_FALSE(options.SetCurrentValue(kTypeText, {}, 0x80000001));
  EXPECT_FALSE(options.SetParameterValue(kNets, kHooks, kTypePath, {}, 2049));

  std::uint32_t type = 0;
  std::uint32_t length = 0;
  // The dots show how much is written: "ok" and its zero fill three units, and the fourth stays a
  // dot.
  XEVT_DATA data{.text = u"........"};
  EXPECT_TRUE(options.GetParameterValue(kNets, kLap, type, data, length));
  EXPECT_EQ(std::tuple(type, length, std::u16string(data.text, 4)), std::tuple(3u, 3u, std::u16string(u"ok\0.", 4)));
  EXPECT_TRUE(options.GetParameterValue(L"NETS", L"HOOKS", type, data, length));
  EXPECT_EQ(std::tuple(type, length, data.integer), std::tuple(7u, 4u, 3));
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")), IsEmpty());
}

OPTIONS_TEST(OptionRecords, ATextWithoutItsZeroEndsWithinItsBounds) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  XEVT_DATA data{};
  std::ranges::fill(data.text, u'x');
  // At the full 1024 units the last one gives way to the zero, which leaves 1023; a length of 2
  // keeps both characters.
  for (const auto& [length, characters] : {std::pair(1024u, 1023u), std::pair(2u, 2u), std::pair(0u, 0u)}) {
    EXPECT_TRUE(options.SetParameterValue(kBars, kGrade, kTypeText, data, length));
    const std::wstring expected(characters, L'x');
    EXPECT_EQ(TextOf(options, kBars, kGrade), expected);
    options.SaveProfile(nullptr);
    EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")), testing::Contains(L"BARS\\GRADE='" + expected + L"'"));
  }
}

OPTIONS_TEST(OptionRecords, TheSavedCopyBringsBackTypesAndValues) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  options.SetParameterValue(kBars, kCover, 40);
  // Nothing was saved by hand yet, so the 25 comes from a copy taken when the set was made.
  options.RestoreAttrVect();
  EXPECT_EQ(IntegerOf(options, kBars, kCover), 25);

  options.SetParameterValue(kBars, kGrade, L"a longer grade");
  options.SaveAttrVect();
  // Turns the text into an integer, so the restore has to bring back the type as well.
  options.SetParameterValue(kBars, kGrade, 1);
  options.RestoreAttrVect();
  EXPECT_EQ(TextOf(options, kBars, kGrade), L"a longer grade");
}

}  // namespace
