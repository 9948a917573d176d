/*
 * Checks what option sets do when the host switches or resets a profile. A Workplace prepares the
 * reinforcement set so that the cover tells where it came from: 25 is the default, 40 the unsaved
 * value and 60 the one stored in the profile "Site". A test then sends a notification and calls
 * Expect, which compares the cover, the grade, the profile name and the number of calls to the
 * user.
 */
#include <stdexcept>

#include "tests/_Xevt/XEVTOpt/OptionsTest.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using ProfileChanges = HostTest;

// The sample's option set with an unsaved cover and grade and one user, and a second profile with a stored cover.
struct Workplace : SampleOptions {
  // Only the cover is stored for "Site", as 0x3C, which is 60; the grade must therefore come from
  // the defaults after a switch.
  Workplace() {
    stand_in::AddProfile(L"Site");
    PutValue(ProfilePath(L"XEVR", L"Site") + L"\\BARS", L"COVER", REG_DWORD, {"\x3C\0\0\0", 4});
    options.SetParameterValue(kBars, kCover, 40);
    options.SetParameterValue(kBars, kGrade, L"unsaved");
    options.Register(&user);
  }
  // The set lives until the process ends, so it must not keep a pointer to the user.
  ~Workplace() { options.Unregister(&user); }

  void Expect(std::int32_t cover, const wchar_t* grade, const wchar_t* profile, int reinits) {
    EXPECT_EQ(IntegerOf(options, kBars, kCover), cover);
    EXPECT_EQ(TextOf(options, kBars, kGrade), grade);
    EXPECT_STREQ(options.GetProfileName().c_str(), profile);
    EXPECT_EQ(user.calls, reinits);
  }

  // Relies on the base class, which is constructed first and makes the reinforcement context
  // current.
  XEVTUsrOpt& options = *OPT();
  CountingUser user;
};

OPTIONS_TEST(ProfileChanges, ASwitchLoadsTheProfileOverTheDefaults) {
  Workplace workplace;
  ASSERT_TRUE(stand_in::SwitchProfile(L"Site"));
  workplace.Expect(60, L"B500B-X", L"Site", 1);
  EXPECT_STREQ(XEVTUsrOpt::GetCurrentProfileName(), L"Site");
}

OPTIONS_TEST(ProfileChanges, EveryReactorActsOnTheSetOfTheCurrentContext) {
  Workplace workplace;
  {
    const XEVTContext scope(kContextSteel);
    stand_in::SwitchProfile(L"Site");
  }
  // The switch under steel made the steel set, which added the second reactor. Both reactors then
  // act on whichever set is current, so the next switch, under reinforcement, loads that set twice
  // and calls its user twice.
  EXPECT_EQ(stand_in::ProfileReactorCount(), 2u);
  EXPECT_EQ(STEEL_OPT()->GetProfileName(), L"Site");
  workplace.Expect(40, L"unsaved", L"Pendrake", 0);

  stand_in::SwitchProfile(L"Site");
  workplace.Expect(60, L"B500B-X", L"Site", 2);
}

OPTIONS_TEST(ProfileChanges, ASwitchInAContextWithoutAnApplicationReloadsTheCommonSet) {
  stand_in::AddProfile(L"Site");
  PutValue(ProfilePath(L"XEVT", L"Site") + L"\\XEVT_INTERNATIONAL", L"XEVT_LANG", REG_DWORD, {"\x31\0\0\0", 4});
  const XEVTContext scope(static_cast<XEVTCONTEXT_TYPE>(3));
  XEVTUsrOpt& options = *OPT();
  stand_in::SwitchProfile(L"Site");
  std::int32_t language = 0;
  EXPECT_TRUE(options.SetCurrentAttribute(L"XEVT_INTERNATIONAL") && options.GetVal(1005, language));
  EXPECT_EQ(language, 49);
}

OPTIONS_TEST(ProfileChanges, ResettingTheCurrentProfileGivesTheDefaultsAndWritesNothing) {
  Workplace workplace;
  // Stores the 40 first, so that the check at the end can tell that the reset to 25 stays in
  // memory.
  workplace.options.SaveProfile(nullptr);
  stand_in::ResetProfile(L"Pendrake");
  workplace.Expect(25, L"B500B-X", L"Pendrake", 1);
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")), Contains(L"BARS\\COVER=40"));
}

OPTIONS_TEST(ProfileChanges, ResettingAnotherProfileStoresTheDefaultsAndKeepsTheWorkingValues) {
  Workplace workplace;
  stand_in::ResetProfile(L"Site");
  workplace.Expect(40, L"unsaved", L"Site", 1);
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR", L"Site")), Contains(L"BARS\\COVER=25"));
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")), IsEmpty());

  // The rebuilt tree need not have the old one's shape.
  DescribeReinforcement({{kBars, L"BARS", {{kCover, L"COVER", kTypeLong, L"25"}}}});
  stand_in::ResetProfile(L"Site");
  // The set already bears the name "Site", but no switch has taken place, so the reset still keeps
  // the 40. The grade has no record left to return to.
  workplace.Expect(40, L"(refused)", L"Site", 2);
}

OPTIONS_TEST(ProfileChanges, AResetTellsTheUsersBeforeItNamesTheProfile) {
  struct NameReader final : XEVTOptionsUser {
    void Reinit() override { seen.push_back(OPT()->GetProfileName().c_str()); }
    std::vector<std::wstring> seen;
  };
  Workplace workplace;
  NameReader reader;
  workplace.options.Register(&reader);

  // Loading names the profile that it loads, so only after a switch do the users see the new name.
  const struct {
    bool (*notify)(const std::wstring&);
    const wchar_t* profile;
    const wchar_t* seen;
  } steps[] = {{stand_in::SwitchProfile, L"Site", L"Site"},
               {stand_in::ResetProfile, L"Pendrake", L"Site"},
               {stand_in::ResetProfile, L"Site", L"Pendrake"}};
  // In a reset the users still read the name left by the step before, and the new name is there
  // once the call returns.
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::PrintToString(step.profile));
    reader.seen.clear();
    ASSERT_TRUE(step.notify(step.profile));
    EXPECT_THAT(reader.seen, testing::ElementsAre(step.seen));
    EXPECT_EQ(workplace.options.GetProfileName(), step.profile);
  }
  workplace.options.Unregister(&reader);
}

OPTIONS_TEST(ProfileChanges, ASetThatCannotBeMadeIsPassedOver) {
  Workplace workplace;
  // Set only after the workplace has its own set, which needs the descriptors.
  stand_in::BeforeEachDescriptorStep([] { throw std::runtime_error("no descriptors"); });
  {
    const XEVTContext scope(kContextSteel);
    stand_in::ResetProfile(L"Site");
    stand_in::ResetProfile(L"Pendrake");
    stand_in::SwitchProfile(L"Site");
  }
  workplace.Expect(40, L"unsaved", L"Pendrake", 0);
}

OPTIONS_TEST(ProfileChanges, GoUnnoticedWithoutAProfileManager) {
  // Comes before the workplace, because a set attaches its reactor when it is made.
  stand_in::HideProfileManager(true);
  Workplace workplace;
  EXPECT_EQ(XEVTSteelOptions().GetProfileName(), L"Pendrake");
  stand_in::SwitchProfile(L"Site");
  workplace.Expect(40, L"unsaved", L"Pendrake", 0);
}

}  // namespace
