/*
 * Runs SetupRegistry against the test host's registry and checks what it leaves under the user key
 * and in the option objects. Install puts a locale id under the machine key, SetupRegistry turns
 * it into a language number and writes a fixed set of values for XEVT, XEVR, XEVX and XEVS, and
 * Stored reads them back as path=value text. The tests look at loading, the order of writing, the
 * choice of language, and runs where the locale or one context fails. Values written earlier stop
 * a later call from writing, so a test that repeats the setup has to clear them first.
 */
#include <stdexcept>

#include "EkCommon/RegistryKey.h"
#include "XEVTOpt/SetupRegistry.h"
#include "platform/host/Probes.h"
#include "tests/_Xevt/XEVTOpt/OptionsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FirstRun = HostTest;

// Creates the key as well as opening it, so a bare call is enough to have a machine key without a
// locale value.
RegistryKey MachineKey() { return CreateKey(HKEY_LOCAL_MACHINE, VersionPath(L"XEVT")); }

void Install(std::wstring_view locale) { SetTextValue(MachineKey().get(), L"GzadLocaleId", locale); }

std::vector<std::wstring> Stored(const CString& application) { return ValuesAt(ProfilePath(application)); }

OPTIONS_TEST(FirstRun, WritesTheValuesOnceAndLoadsThem) {
  // Fetched before the setup runs, so the checks below show that the values reach an option object
  // that already exists.
  XEVTSteelOptions& steel = *STEEL_OPT();
  Install(L"40C");
  ASSERT_TRUE(SetupRegistry());

  // One for XEVT, one for XEVR, two for XEVX and 35 for XEVS make 39.
  EXPECT_EQ(ValuesAt(L"").size(), 39u);
  EXPECT_THAT(Stored(L"XEVT"), ElementsAre(L"XEVT_INTERNATIONAL\\XEVT_LANG=33"));
  EXPECT_THAT(Stored(L"XEVR"), ElementsAre(L"XEVR_INTERNATIONAL\\XEVR_LANG=33"));
  EXPECT_THAT(Stored(L"XEVX"),
              ElementsAre(L"XEVX_GENERAL\\XEVX_XEVR_HMR='XEVR-044.hmr'", L"XEVX_INTERNATIONAL\\XEVX_LANG=33"));
  const std::vector<std::wstring> written = Stored(L"XEVS");
  EXPECT_THAT(written, testing::IsSupersetOf({L"XEVS_INTERNATIONAL\\XEVS_LANG=33", L"XEVS_DISPLAY\\XEVS_COLMACH=6",
                                              L"XEVS_DISPLAY\\XEVS_BEHIND='500'", L"XEVS_FRAMES\\XEVS_LINE=''"}));
  EXPECT_EQ(stand_in::ProfileReactorCount(), 4u);

  const XEVTContext scope(kContextSteel);
  const XEVTObjectMaps& maps = *GetObjectMaps(kContextSteel);
  EXPECT_EQ(IntegerOf(steel, maps.Att2Num(L"XEVS_DISPLAY"), maps.Par2Num(L"XEVS_COLMACH")), 6);
  EXPECT_EQ(TextOf(steel, maps.Att2Num(L"XEVS_DISPLAY"), maps.Par2Num(L"XEVS_BEHIND")), L"500");
  // Every value that was written is an option, of that type.
  steel.SaveProfile(L"Copy");
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVS", L"Copy")), testing::IsSupersetOf(written));

  // The locale and the XEVS values are gone now. Success with XEVS still empty shows that what is
  // left under the user key is enough to mark the setup as done.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software");
  RegDeleteTreeW(HKEY_CURRENT_USER, VersionPath(L"XEVS").c_str());
  EXPECT_TRUE(SetupRegistry());
  EXPECT_THAT(Stored(L"XEVS"), IsEmpty());
}

OPTIONS_TEST(FirstRun, WritesEveryValueOfTheTableInItsOrderAndType) {
  // Application, attribute, value name and what is stored: a number, or a text in quotes.
  const struct {
    const wchar_t* application;
    const wchar_t* attribute;
    const wchar_t* name;
    const wchar_t* stored;
  } table[] = {
      {L"XEVT", L"XEVT_INTERNATIONAL", L"XEVT_LANG", L"70"},
      {L"XEVR", L"XEVR_INTERNATIONAL", L"XEVR_LANG", L"70"},
      {L"XEVX", L"XEVX_INTERNATIONAL", L"XEVX_LANG", L"70"},
      {L"XEVS", L"XEVS_INTERNATIONAL", L"XEVS_LANG", L"70"},
      {L"XEVX", L"XEVX_GENERAL", L"XEVX_XEVR_HMR", L"'XEVR-044.hmr'"},
      {L"XEVS", L"XEVS_INTERNATIONAL", L"XEVS_DRAW", L"'ISO-129'"},
      {L"XEVS", L"XEVS_INTERNATIONAL", L"XEVS_STRUCT", L"'CM 66'"},
      {L"XEVS", L"XEVS_BOLTWELD", L"XEVS_BOLTDISP", L"1"},
      {L"XEVS", L"XEVS_BOLTWELD", L"XEVS_WELDDISP", L"0"},
      {L"XEVS", L"XEVS_BOLTWELD", L"XEVS_MARKSHOW", L"0"},
      {L"XEVS", L"XEVS_BOLTWELD", L"XEVS_MARKREL", L"0"},
      {L"XEVS", L"XEVS_BOLTWELD", L"XEVS_MARKSIZE", L"'5'"},
      {L"XEVS", L"XEVS_CONNECT", L"XEVS_SPHERESIZE", L"'150'"},
      {L"XEVS", L"XEVS_CONNECT", L"XEVS_COORD", L"0"},
      {L"XEVS", L"XEVS_CONNECT", L"XEVS_SPHEREMOD", L"1"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_BOLTS", L"1"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_FRAME", L"1"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_BEHIND", L"'500'"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_MATCH", L"1"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_FRONT", L"'500'"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_CONNECT", L"1"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_WELDS", L"1"},
      {L"XEVS", L"XEVS_DISPLAY", L"XEVS_COLMACH", L"6"},
      {L"XEVS", L"XEVS_ENVIRONMENT", L"XEVS_DIALOG", L"1"},
      {L"XEVS", L"XEVS_ENVIRONMENT", L"XEVS_INSPECTOR", L"1"},
      {L"XEVS", L"XEVS_FRAMES", L"XEVS_SHAPE", L"0"},
      {L"XEVS", L"XEVS_FRAMES", L"XEVS_UCS", L"0"},
      {L"XEVS", L"XEVS_FRAMES", L"XEVS_LABEL", L"1"},
      {L"XEVS", L"XEVS_FRAMES", L"XEVS_TEXTSTYLE", L"'XEVS_mod'"},
      {L"XEVS", L"XEVS_FRAMES", L"XEVS_LINE", L"''"},
      {L"XEVS", L"XEVS_PLATES", L"XEVS_MIDDLE", L"0"},
      {L"XEVS", L"XEVS_PLATES", L"XEVS_BOUND", L"0"},
      {L"XEVS", L"XEVS_PLATES", L"XEVS_LOC", L"0"},
      {L"XEVS", L"XEVS_PLATES", L"XEVS_INSERT", L"0"},
      {L"XEVS", L"XEVS_PROFILES", L"XEVS_BOUND", L"0"},
      {L"XEVS", L"XEVS_PROFILES", L"XEVS_LOC", L"0"},
      {L"XEVS", L"XEVS_PROFILES", L"XEVS_INSERT", L"0"},
      {L"XEVS", L"XEVS_PROFILES", L"XEVS_DISP", L"1"},
      {L"XEVS", L"XEVS_PROFILES", L"XEVS_CENTER", L"1"},
  };
  // 419 selects language 70, the number in the first four rows. Installing before the trace starts
  // keeps this write out of the recorded calls.
  Install(L"419");
  probes::StartTrace();
  EXPECT_TRUE(SetupRegistry());
  std::vector<std::string> written = probes::TakeTrace();
  probes::StopTrace();
  std::erase_if(written, [](const std::string& call) { return !call.starts_with("RegSetValue "); });
  std::vector<std::string> order;
  for (const auto& row : table) order.push_back("RegSetValue " + ek_text::ToUtf8(row.name));
  EXPECT_EQ(written, order);
  for (const wchar_t* application : {L"XEVT", L"XEVR", L"XEVX", L"XEVS"}) {
    std::vector<std::wstring> expected;
    for (const auto& row : table) {
      // Wrapped in a CString to compare the characters; two bare pointers would compare addresses.
      if (CString(row.application) == application) {
        expected.push_back(std::wstring(row.attribute) + L"\\" + row.name + L"=" + row.stored);
      }
    }
    // Reading back does not follow the order of writing: the XEVX language is written first, yet
    // its GENERAL value is listed before INTERNATIONAL. The order is settled by the trace above.
    EXPECT_THAT(Stored(application), testing::UnorderedElementsAreArray(expected)) << application;
  }
}

OPTIONS_TEST(FirstRun, TheLocaleChoosesTheLanguage) {
  // Ids are read as hexadecimal, in either case, with or without 0x and after a leading space.
  // Empty text, a word and ids outside the table give 1. The last row has 126 zeros and three
  // digits, 129 characters, which still fits; 130 are refused in the next test.
  const std::pair<std::wstring, int> cases[] = {
      {L"407", 49}, {L"1007", 49}, {L"0x140c", 33}, {L"810", 39},  {L" 415", 48},
      {L"818", 40}, {L"419", 70},  {L"422", 70},    {L"C0A", 34},  {L"500A", 34},
      {L"409", 1},  {L"40A", 1},   {L"", 1},        {L"Welsh", 1}, {std::wstring(126, L'0') + L"407", 49},
  };
  // The rest of the table, and next to it ids of no language of their own.
  const std::pair<int, std::vector<std::wstring>> table[] = {
      {49, {L"807", L"C07", L"1407"}},
      {33, {L"40C", L"80C", L"C0C", L"100C"}},
      {39, {L"410"}},
      {40, {L"418"}},
      {70, {L"819"}},
      {34,
       {L"80A", L"100A", L"140A", L"180A", L"1C0A", L"200A", L"240A", L"280A", L"2C0A", L"300A", L"340A", L"380A",
        L"3C0A", L"400A", L"440A", L"480A", L"4C0A"}},
      {1, {L"1807", L"180C", L"C10", L"815", L"C18", L"41A", L"540A"}},
  };
  std::vector<std::pair<std::wstring, int>> all(std::begin(cases), std::end(cases));
  for (const auto& [language, locales] : table) {
    for (const std::wstring& locale : locales) all.emplace_back(locale, language);
  }
  for (const auto& [locale, language] : all) {
    // Without this the values of the round before would count as a finished setup and nothing new
    // would be written.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software");
    Install(locale);
    EXPECT_TRUE(SetupRegistry());
    EXPECT_THAT(Stored(L"XEVR"), ElementsAre(L"XEVR_INTERNATIONAL\\XEVR_LANG=" + std::to_wstring(language))) << locale;
  }
}

// Three ways of failing in turn: no machine key, a key without the value, and a text of 130
// characters. None may leave a key or a reactor behind.
OPTIONS_TEST(FirstRun, WritesNothingWithoutAReadableLocale) {
  EXPECT_FALSE(SetupRegistry());
  MachineKey();
  EXPECT_FALSE(SetupRegistry());
  Install(std::wstring(130, L'0'));
  EXPECT_FALSE(SetupRegistry());
  EXPECT_THAT(SubkeysAt(L""), IsEmpty());
  EXPECT_EQ(stand_in::ProfileReactorCount(), 0u);
}

OPTIONS_TEST(FirstRun, BearsALocaleWithoutItsZeroAnotherProfileAndAMissingSet) {
  // Six bytes are three UTF-16 units, so the value is 415 with no closing zero. The 9 lies outside
  // the given size; reading on to it would give 4159 and not language 48.
  RegSetValueExW(MachineKey().get(), L"GzadLocaleId", REG_SZ, u"4159", 6);
  stand_in::AddProfile(L"Site");
  stand_in::SwitchProfile(L"Site");
  // Throws while the reinforcement context is current. The setup still reports success, and three
  // reactors remain of the usual four.
  stand_in::BeforeEachDescriptorStep([] {
    if (XEVTContext::GetContext() == kContextReinforcement) throw std::runtime_error("no descriptors");
  });
  EXPECT_TRUE(SetupRegistry());
  EXPECT_THAT(Stored(L"XEVT"), ElementsAre(L"XEVT_INTERNATIONAL\\XEVT_LANG=48"));
  EXPECT_EQ(stand_in::ProfileReactorCount(), 3u);
  // With Site current, option 1005 reads 1 and not the 48 that was stored for XEVT.
  std::int32_t language = 0;
  EXPECT_TRUE(COMMON_OPT()->GetVal(1005, language));
  EXPECT_EQ(language, 1);
}

}  // namespace
