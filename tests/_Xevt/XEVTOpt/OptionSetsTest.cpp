/*
 * Checks how the four option sets are picked and made, and how they serve their users, the job
 * settings and each other. An XEVTContext object makes a context current for its scope, and OPT()
 * answers with the set of that context, made at the first request. Counting profile reactors shows
 * how many sets are alive; reading the registry or loading job settings anew shows what was
 * stored.
 */
#include <stdexcept>

#include "XEVTAppSet/XEVTConfig.h"
#include "XEVTAppSet/XEVTSteelJobSettings.h"
#include "platform/product/settings/Job.h"
#include "tests/_Xevt/XEVTOpt/OptionsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OptionSets = HostTest;

// The hook throws only while the given context is current, so just that application's set cannot
// be made.
void FailToCreate(XEVTCONTEXT_TYPE context) {
  stand_in::BeforeEachDescriptorStep([context] {
    if (XEVTContext::GetContext() == context) throw std::runtime_error("no descriptors");
  });
}

OPTIONS_TEST(OptionSets, TheContextPicksASetThatIsMadeOnce) {
  const auto in = [](std::int32_t context) {
    const XEVTContext scope(static_cast<XEVTCONTEXT_TYPE>(context));
    return OPT();
  };
  EXPECT_EQ(in(1), STEEL_OPT());
  EXPECT_EQ(stand_in::ProfileReactorCount(), 1u);
  EXPECT_EQ(in(0), REINF_OPT());
  EXPECT_EQ(in(4), FORMWORK_OPT());
  // Numbers without an application of their own fall to the common set. It is asked for four times
  // but adds one reactor, the fourth after steel, reinforcement and formwork.
  for (const std::int32_t context : {2, 3, -1, 77}) EXPECT_EQ(in(context), COMMON_OPT());
  EXPECT_EQ(stand_in::ProfileReactorCount(), 4u);
}

// A failed creation gives null, attaches no reactor and brings the previous context back. The null
// is not remembered: the next request tries again and succeeds once the hook is gone.
OPTIONS_TEST(OptionSets, ASetThatCannotBeMadeIsNullUntilItCan) {
  FailToCreate(kContextSteel);
  EXPECT_EQ(STEEL_OPT(), nullptr);
  EXPECT_EQ(stand_in::ProfileReactorCount(), 0u);
  EXPECT_EQ(XEVTContext::GetContext(), kContextCommon);
  stand_in::BeforeEachDescriptorStep({});
  EXPECT_NE(STEEL_OPT(), nullptr);
}

OPTIONS_TEST(OptionSets, EachCopyHasAReactorOfItsOwn) {
  const SampleOptions sample;
  {
    XEVTReinforcementOptions first;
    first.SetParameterValue(kBars, kCover, 40);
    XEVTReinforcementOptions copy = first;
    EXPECT_EQ(IntegerOf(copy, kBars, kCover), 40);
    EXPECT_EQ(stand_in::ProfileReactorCount(), 2u);
    // The assignment takes over the values, here the default 25 in place of 40, but no reactor:
    // the temporary's goes with it, and the count stays at 2.
    copy = XEVTReinforcementOptions();
    EXPECT_EQ(IntegerOf(copy, kBars, kCover), 25);
    EXPECT_EQ(stand_in::ProfileReactorCount(), 2u);
  }
  EXPECT_EQ(stand_in::ProfileReactorCount(), 0u);
}

// Registering again neither adds a call nor replaces the context noted at first, so the staying
// user keeps formwork. Unregistering a user that is already gone changes nothing.
OPTIONS_TEST(OptionSets, UsersAreRegisteredOnce) {
  XEVTCommonOptions options;
  CountingUser staying;
  CountingUser leaving;
  options.Register(&leaving);
  {
    const XEVTContext scope(kContextFormwork);
    options.Register(&staying);
  }
  options.Register(&staying);
  options.Unregister(&leaving);
  options.Unregister(&leaving);
  options.ReinitRegisteredUsers();
  EXPECT_EQ(std::pair(staying.calls, leaving.calls), std::pair(1, 0));
  EXPECT_EQ(staying.Context(), kContextFormwork);
}

OPTIONS_TEST(OptionSets, UsersAreToldInTheOrderOfRegistration) {
  struct User final : XEVTOptionsUser {
    MOCK_METHOD(void, Reinit, (), (override));
  } users[3];
  XEVTCommonOptions options;
  const testing::InSequence order;
  // The order 1, 2, 0 differs from that of the array, so a list sorted by address would break the
  // sequence.
  for (const int at : {1, 2, 0}) {
    options.Register(&users[at]);
    EXPECT_CALL(users[at], Reinit);
  }
  options.ReinitRegisteredUsers();
}

OPTIONS_TEST(OptionSets, PathsComeFromTheConfiguration) {
  CFG()->SetPath(L"PATHDOC", L"/doc");
  CString path = L"PATHDOC";
  CString file = L"help.txt";
  EXPECT_EQ(OPT()->GetPathAndFile(path, file, 49), L"/doc\\49\\help.txt");
}

OPTIONS_TEST(OptionSets, DefaultStyleNamesComeFromTheJobForTheirOwnNumbersOnly) {
  const struct {
    XEVTCONTEXT_TYPE application;
    XEVTStyleNames& names;
    std::function<const wchar_t*(std::int32_t)> ask;
    std::vector<std::int32_t> numbers;
  } cases[] = {
      {kContextReinforcement,
       REINF_JOBSET()->descriptionStyles,
       std::bind_front(&XEVTReinforcementOptions::GetDefaultDescrStyleName, REINF_OPT()),
       {100, 101, 102, 103, 104, 105, 106, 107, 111, 112, 113, 114}},
      {kContextReinforcement,
       REINF_JOBSET()->tableStyles,
       std::bind_front(&XEVTReinforcementOptions::GetDefaultTableStyleName, REINF_OPT()),
       {700, 701, 702, 703, 704, 707, 708, 709, 710}},
      {kContextSteel,
       STEEL_JOBSET()->tableStyles,
       std::bind_front(&XEVTSteelOptions::GetDefaultTableStyleName, STEEL_OPT()),
       {63, 64, 65, 70, 73, 86, 87, 88, 89, 90, 92, 93}},
      {kContextFormwork,
       FORMWORK_JOBSET()->descriptionStyles,
       std::bind_front(&XEVTFormworkOptions::GetDefaultDescrStyleName, FORMWORK_OPT()),
       {602}},
      {kContextFormwork,
       FORMWORK_JOBSET()->tableStyles,
       std::bind_front(&XEVTFormworkOptions::GetDefaultTableStyleName, FORMWORK_OPT()),
       {2501, 2502, 2503, 2504, 2505, 2506}},
  };
  for (const auto& row : cases) {
    std::vector<std::int32_t> named;
    // Each number is stored as its own style name just before the question, so an answer taken
    // from a wrong entry shows up as another number. The bound lies above the greatest number
    // served, 2506.
    for (std::int32_t number = 0; number < 2600; ++number) {
      row.names[number] = std::to_wstring(number);
      if (CString(row.ask(number)) != L"Standard") named.push_back(std::stoi(row.ask(number)));
    }
    EXPECT_EQ(named, row.numbers);
  }
  // Rows of one application share its settings, so these are removed only after the loop above has
  // finished with all rows.
  for (const auto& row : cases) {
    stand_in::RemoveJobSettings(row.application);
    EXPECT_STREQ(row.ask(row.numbers[0]), L"Standard");
  }
}

// The other sets take the language over and save it, while the source leaves its own profile
// alone. In the first round steel is set to 49: XEVR, XEVX and XEVT each store a line with 49,
// XEVS none.
OPTIONS_TEST(OptionSets, ALanguageReachesAndSavesTheOtherThreeSets) {
  const struct {
    XEVTCONTEXT_TYPE context;
    CString name;
    std::int32_t parameter;
  } applications[] = {
      {kContextSteel, L"XEVS", 5},
      {kContextReinforcement, L"XEVR", 154},
      {kContextFormwork, L"XEVX", 100},
      {kContextCommon, L"XEVT", 1005},
  };
  std::int32_t language = 49;
  for (const auto& source : applications) {
    SCOPED_TRACE(source.parameter);
    const XEVTContext scope(source.context);
    ASSERT_TRUE(OPT()->SetCurrentAttribute(source.name + L"_INTERNATIONAL"));
    EXPECT_TRUE(OPT()->SetVal(source.parameter, language));
    EXPECT_EQ(XEVTContext::GetContext(), source.context);
    for (const auto& target : applications) {
      const XEVTContext targetScope(target.context);
      std::int32_t held = 0;
      EXPECT_TRUE(OPT()->GetVal(target.parameter, held));
      EXPECT_EQ(held, language);
      const CString line = target.name + L"_INTERNATIONAL\\" + target.name + L"_LANG=" + std::to_wstring(language);
      EXPECT_EQ(std::ranges::count(ValuesAt(ProfilePath(target.name)), line.View()), &target == &source ? 0 : 1);
    }
    // A new number for each round keeps the lines of earlier rounds from being counted.
    ++language;
  }
}

// SetParameterValue and a text do not spread, nor does another parameter, 8299. The first call
// also makes attribute 2 current, which SetVal needs; under 770 there is no parameter 5 and the
// call is refused.
OPTIONS_TEST(OptionSets, OnlyAStoredIntegerLanguagePropagates) {
  const XEVTContext scope(kContextSteel);
  EXPECT_TRUE(OPT()->SetParameterValue(2, 5, 49));
  EXPECT_TRUE(OPT()->SetVal(5, L"49"));
  EXPECT_TRUE(OPT()->SetVal(8299, 49));
  EXPECT_TRUE(OPT()->SetAttr(770));
  EXPECT_FALSE(OPT()->SetVal(5, 49));
  EXPECT_THAT(ValuesAt(L""), IsEmpty());
}

// Reinforcement has no language here and formwork cannot be made, yet the call succeeds. The
// reinforcement profile is saved all the same, with its unchanged 25.
OPTIONS_TEST(OptionSets, ALanguagePassesOverWhatIsMissing) {
  const XEVTContext scope(kContextSteel);
  DescribeReinforcement({{kBars, L"BARS", {{kCover, L"COVER", kTypeLong, L"25"}}}});
  FailToCreate(kContextFormwork);
  EXPECT_TRUE(OPT()->SetVal(5, 49));
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")), ElementsAre(L"BARS\\COVER=25"));
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVT")), ElementsAre(L"XEVT_INTERNATIONAL\\XEVT_LANG=49"));
}

// Quotes set a text apart from a number with the same digits. Flags go to the template below and
// show as 0 or 1.
std::wstring Shown(const XEVTString& text) { return L"'" + std::wstring(text.View()) + L"'"; }
std::wstring Shown(auto number) { return std::to_wstring(number); }

std::vector<std::wstring> MembersOf(XEVTSteelJobSettings& settings) {
  return std::apply([](const auto&... members) { return std::vector{Shown(members)...}; }, settings.Members());
}

// All members are compared after each single change, so an option that feeds a wrong or a second
// member is caught at once.
OPTIONS_TEST(OptionSets, EachSteelOptionFeedsItsOwnJobSetting) {
  enum Kind { kInteger, kFlag, kReal, kText };
  // In the order of the members.
  const struct {
    // Needed beside the parameter: 8309 occurs under both 771 and 772 and feeds two members.
    std::int32_t attribute;
    std::int32_t parameter;
    Kind kind;
  } options[49] = {
      {2, 5, kInteger},      {2, 8299, kText},      {2, 8300, kText},      {770, 8301, kFlag},    {770, 8302, kFlag},
      {770, 8303, kFlag},    {770, 8304, kFlag},    {770, 8305, kFlag},    {770, 8306, kReal},    {770, 8307, kReal},
      {770, 8529, kInteger}, {770, 8706, kInteger}, {770, 8708, kFlag},    {775, 8714, kFlag},    {775, 8715, kInteger},
      {775, 8716, kReal},    {770, 8759, kFlag},    {770, 8766, kFlag},    {770, 8792, kFlag},    {771, 8308, kInteger},
      {771, 8309, kFlag},    {771, 8310, kFlag},    {771, 8311, kFlag},    {771, 8312, kFlag},    {772, 8309, kFlag},
      {772, 8310, kFlag},    {772, 8313, kFlag},    {772, 8312, kFlag},    {773, 8314, kText},    {773, 8315, kFlag},
      {773, 8316, kFlag},    {773, 8317, kText},    {773, 8318, kFlag},    {774, 8319, kReal},    {774, 8320, kInteger},
      {774, 8321, kFlag},    {774, 8760, kInteger}, {774, 8761, kReal},    {774, 8762, kInteger}, {774, 8767, kInteger},
      {774, 8768, kReal},    {774, 8769, kInteger}, {774, 8789, kInteger}, {774, 8791, kInteger}, {774, 8790, kReal},
      {775, 8322, kInteger}, {775, 8323, kInteger}, {776, 8324, kFlag},    {776, 8325, kFlag},
  };
  const std::wstring expectedOfKind[] = {L"7", L"1", L"7.250000", L"'7.25 \"mm\"'"};

  const XEVTContext scope(kContextSteel);
  STEEL_OPT()->Copy2JobSettings();
  std::vector<std::wstring> expected = MembersOf(*STEEL_JOBSET());
  for (std::size_t member = 0; member < std::size(options); ++member) {
    const auto [attribute, parameter, kind] = options[member];
    EXPECT_TRUE(kind == kInteger || kind == kFlag ? OPT()->SetParameterValue(attribute, parameter, 7)
                                                  : OPT()->SetParameterValue(attribute, parameter, L"7.25 \"mm\""));
    STEEL_OPT()->Copy2JobSettings();
    // exchange hands back the old value, which must differ from the new one, or a copy without
    // effect would go unnoticed.
    EXPECT_NE(std::exchange(expected[member], expectedOfKind[kind]), expectedOfKind[kind]);
    ASSERT_EQ(MembersOf(*STEEL_JOBSET()), expected) << "member " << member + 1;
  }
  XEVTSteelJobSettings stored;
  EXPECT_TRUE(stored.Load());
  EXPECT_EQ(MembersOf(stored), expected);
}

// Reading ends at the first character that does not fit, so "2,5" gives 2. "infill" must not pass
// for infinity, and 1e999, too large for a double, gives 0.
OPTIONS_TEST(OptionSets, RealJobSettingsAreReadAsDecimalNumbers) {
  const XEVTContext scope(kContextSteel);
  const std::pair<const wchar_t*, double> cases[] = {
      {L" +1.5e2", 150}, {L"", 0}, {L"-.5", -0.5}, {L"infill", 0}, {L"2,5", 2}, {L"+-1", 0}, {L"1e999", 0}, {L"+", 0},
  };
  for (const auto& [text, number] : cases) {
    OPT()->SetParameterValue(770, 8306, text);
    STEEL_OPT()->Copy2JobSettings();
    EXPECT_EQ(STEEL_JOBSET()->depthInFront, number) << text;
  }
}

OPTIONS_TEST(OptionSets, SteelOptionsThatCannotBeReadLeaveDefinedJobSettings) {
  XEVTSteelJobSettings& job = *STEEL_JOBSET();
  job.language = 33;
  job.showFrames = true;
  job.drawingStandard = L"ISO-129";
  job.depthInFront = 5;

  // Outside the steel context no attribute is found.
  STEEL_OPT()->Copy2JobSettings();
  // The copy stores the settings even when it could read none of the options.
  XEVTSteelJobSettings stored;
  EXPECT_TRUE(stored.Load());
  EXPECT_EQ(std::pair(stored.drawingStandard, stored.depthInFront), std::pair(XEVTString(L"ISO-129"), 5.0));

  const XEVTContext scope(kContextSteel);
  // Here the attributes are found but the types do not fit: integer and flag keep 33 and true,
  // while the text is emptied and the real becomes 0.
  OPT()->SetParameterValue(2, 5, L"text");
  OPT()->SetParameterValue(770, 8301, L"text");
  OPT()->SetParameterValue(2, 8299, 1);
  OPT()->SetParameterValue(770, 8306, 1);
  STEEL_OPT()->Copy2JobSettings();
  EXPECT_EQ(std::tuple(job.language, job.showFrames, job.drawingStandard.IsEmpty(), job.depthInFront),
            std::tuple(33, true, true, 0.0));

  stand_in::RemoveJobSettings(kContextSteel);
  OPT()->SetParameterValue(2, 5, 48);
  STEEL_OPT()->Copy2JobSettings();
  EXPECT_EQ(job.language, 33);
}

}  // namespace
