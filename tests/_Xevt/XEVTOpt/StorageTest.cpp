/*
 * Checks that option values survive the way to the registry file and back: across processes, with
 * malformed values, with hidden or unknown profiles, after a kill in mid-save and with two writers
 * at once. The heavy cases describe 300 text options, fill them through SaveRound with a text that
 * carries its round number, and let ExpectEachValueFrom load them into a new object and look for
 * whole texts of the permitted rounds. A count of disk syncs, kept by replacements of two C
 * library functions, bounds the cost of a save.
 */
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "EkCommon/RegistryKey.h"
#include "platform/system/RegistryFile.h"
#include "tests/_Xevt/XEVTOpt/OptionsTest.h"

namespace {

int diskSyncs = 0;

}  // namespace

// These take the place of the C library's, to count.
extern "C" GZ_API int fsync(int file) { return ++diskSyncs, static_cast<int>(syscall(SYS_fsync, file)); }
// Both go to the kernel through syscall, because calling the library function by name from here
// would come back to the replacement and recurse.
extern "C" GZ_API int fdatasync(int file) { return ++diskSyncs, static_cast<int>(syscall(SYS_fdatasync, file)); }

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OptionStorage = HostTest;

constexpr std::int32_t kManyOptions = 300;

// One attribute with kManyOptions texts, numbered from 0.
void DescribeManyOptions() {
  std::vector<EkDbVarDescriptor> parameters;
  parameters.reserve(kManyOptions);
  for (std::int32_t n = 0; n < kManyOptions; ++n) parameters.push_back({n, std::to_wstring(n), kTypeText, L"default"});
  DescribeReinforcement({{kBars, L"BARS", parameters}});
}

// Long enough to span pages of the file, and different from the other rounds' at both ends.
std::wstring TextOfRound(int round) {
  // Round 1 gives 902 characters: a 1, 900 dots and a 1. A value put together from two rounds
  // matches neither text.
  return std::to_wstring(round) + std::wstring(900, L'.') + std::to_wstring(round);
}

void SaveRound(XEVTUsrOpt& options, int round, const wchar_t* profile = nullptr) {
  const CString text = TextOfRound(round);
  for (std::int32_t n = 0; n < kManyOptions; ++n) options.SetParameterValue(kBars, n, text);
  options.SaveProfile(profile);
}

// Values are judged one by one, so a mixture of the listed rounds passes as long as no single text
// is mixed. A value that was not stored has no round's text and fails.
void ExpectEachValueFrom(const std::vector<int>& rounds, const wchar_t* profile = nullptr) {
  std::vector<std::wstring> texts;
  std::ranges::transform(rounds, std::back_inserter(texts), TextOfRound);
  XEVTReinforcementOptions options;
  options.GetDefaults();
  options.LoadProfile(profile);
  for (std::int32_t n = 0; n < kManyOptions; ++n)
    ASSERT_THAT(TextOf(options, kBars, n), testing::AnyOfArray(texts)) << n;
}

OPTIONS_TEST(OptionStorage, ValuesComeBackInAnotherProcess) {
  const SampleOptions sample;
  // 1023 characters, which with a closing zero fill 2048 bytes, the largest size that the next
  // test finds accepted.
  const std::wstring text = std::wstring(1022, L'é') + L"!";
  ChildProcess writer = ChildProcess::Checking([&] {
    EXPECT_TRUE(OPT()->SetParameterValue(kBars, kCover, -40));
    EXPECT_TRUE(OPT()->SetParameterValue(kBars, kGrade, text));
    OPT()->SaveProfile(nullptr);
  });
  ASSERT_TRUE(writer.Succeeded());
  EXPECT_EQ(IntegerOf(*OPT(), kBars, kCover), -40);
  EXPECT_EQ(TextOf(*OPT(), kBars, kGrade), text);
  // The child changed two values, yet the untouched NETS options are stored too: a save writes the
  // whole set.
  EXPECT_THAT(ValuesAt(ProfilePath(L"XEVR")),
              ElementsAre(L"BARS\\COVER=-40", L"BARS\\GRADE='" + text + L"'", L"NETS\\HOOKS=1", L"NETS\\LAP='0.3'"));
}

OPTIONS_TEST(OptionStorage, OddRegistryValuesAreReadWithinBoundsOrNotAtAll) {
  const SampleOptions sample;
  const struct {
    const char* name;
    std::uint32_t type;
    // Given with a length where the bytes contain zeros. The number takes the first four, low byte
    // first: 61 00 62 00 is 0x620061, and a missing fourth byte counts as 0. The text takes whole
    // 16-bit units, at most 1023, so half a unit is dropped. At 2049 bytes neither is read and the
    // defaults 25 and B500B-X stay.
    std::string bytes;
    std::int32_t integer;
    std::wstring text;
  } cases[] = {
      {"shorter than the default", REG_SZ, {"a\0b\0\0\0", 6}, 0x620061, L"ab"},
      {"another type, no zero", REG_DWORD, {"a\0b\0", 4}, 0x620061, L"ab"},
      {"half a unit", REG_SZ, {"a\0b", 3}, 0x620061, L"a"},
      {"empty", REG_SZ, "", 0, L""},
      {"full, no zero", REG_SZ, std::string(2048, '\x21'), 0x21212121, std::wstring(1023, L'\x2121')},
      {"oversize", REG_SZ, std::string(2049, '\x21'), 25, L"B500B-X"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    for (const wchar_t* name : {L"COVER", L"GRADE"})
      PutValue(ProfilePath(L"XEVR") + L"\\BARS", name, row.type, row.bytes);
    XEVTReinforcementOptions options;
    EXPECT_EQ(IntegerOf(options, kBars, kCover), row.integer);
    EXPECT_EQ(TextOf(options, kBars, kGrade), row.text);
    EXPECT_EQ(IntegerOf(options, kNets, kHooks), 1);
  }
}

OPTIONS_TEST(OptionStorage, LoadingNamesAndCreatesTheProfileAndSavingDoesNotName) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  const std::wstring longName(1500, L'p');
  options.SetParameterValue(kBars, kCover, 40);
  options.SaveProfile(longName.c_str());
  EXPECT_EQ(options.GetProfileName(), L"Pendrake");

  // Fresh has nothing stored, so loading it keeps the 50 in memory and creates its key.
  options.SetParameterValue(kBars, kCover, 50);
  options.LoadProfile(L"Fresh");
  EXPECT_EQ(IntegerOf(options, kBars, kCover), 50);
  EXPECT_THAT(SubkeysAt(options.GetMainPathToProfile()), ElementsAre(L"Fresh", L"Pendrake", longName));

  options.SetProfileName(longName.c_str());
  options.LoadProfile(options.GetProfileName().c_str());
  EXPECT_EQ(IntegerOf(options, kBars, kCover), 40);
}

OPTIONS_TEST(OptionStorage, WithoutAProfileNameNothingIsLoadedOrSaved) {
  stand_in::HideCurrentProfile(true);
  XEVTSteelOptions options;
  options.SaveProfile(nullptr);
  EXPECT_EQ(options.GetCurrentProfileName(), nullptr);
  EXPECT_THAT(SubkeysAt(L""), IsEmpty());

  stand_in::HideCurrentProfile(false);
  EXPECT_STREQ(options.GetCurrentProfileName(), L"Pendrake");
  // Once a name has been found it is kept, so hiding the profile again no longer matters; before
  // that the answer was null.
  stand_in::HideCurrentProfile(true);
  EXPECT_STREQ(options.GetCurrentProfileName(), L"Pendrake");
}

OPTIONS_TEST(OptionStorage, CleaningRemovesOnlyTheProfilesThatTheHostLacks) {
  const SampleOptions sample;
  XEVTReinforcementOptions options;
  // A name of 99 characters is still removed by cleaning. One of 100 stays, and so does z, which
  // is listed after it. BÜRO stays because it matches the host's Büro apart from case.
  const std::wstring longest(99, L'w');
  const std::wstring tooLong(100, L'x');
  stand_in::AddProfile(L"Büro");
  for (const CString name : {L"BÜRO", L"Gone", L"Gone too", longest.c_str(), tooLong.c_str(), L"z"}) {
    options.SaveProfile(name.c_str());
  }
  // The same name under another application must outlive the cleaning of XEVR.
  CreateKey(HKEY_CURRENT_USER, ProfilePath(L"XEVS", L"Gone"));

  // Without the manager the host's profiles are unknown, so nothing may go: the six saved and
  // Pendrake make seven.
  stand_in::HideProfileManager(true);
  options.CleanUnusedProfiles();
  EXPECT_EQ(SubkeysAt(options.GetMainPathToProfile()).size(), 7u);

  stand_in::HideProfileManager(false);
  options.CleanUnusedProfiles();
  EXPECT_THAT(SubkeysAt(options.GetMainPathToProfile()), ElementsAre(L"BÜRO", L"Pendrake", tooLong, L"z"));
  EXPECT_EQ(ValuesAt(ProfilePath(L"XEVR", L"Büro")).size(), 4u);
  EXPECT_THAT(SubkeysAt(ProfilePath(L"XEVS", L"")), ElementsAre(L"Gone"));
}

OPTIONS_TEST(OptionStorage, ARegistryThatCannotBeUsedLeavesTheDefaults) {
  const SampleOptions sample;
  const std::filesystem::path file = std::getenv("EKAD_REGISTRY");
  std::ofstream(file) << "damaged";
  // First a file with unreadable contents, then a path that cannot exist because its parent is a
  // file. The seven bytes of the word must be intact after both.
  for (const std::filesystem::path& place : {file, file / "below a file"}) {
    setenv("EKAD_REGISTRY", place.c_str(), 1);
    XEVTReinforcementOptions options;
    EXPECT_EQ(IntegerOf(options, kBars, kCover), 25);
    options.SetParameterValue(kBars, kCover, 40);
    options.SaveProfile(nullptr);
    options.CleanUnusedProfiles();
    EXPECT_EQ(std::filesystem::file_size(file), 7u);
  }
}

OPTIONS_TEST(OptionStorage, SavingCostsNoDiskSyncForEachValue) {
  const XEVTContext scope(kContextReinforcement);
  DescribeManyOptions();
  XEVTReinforcementOptions options;
  // Reset here so that the count covers the save and the closing of the file: at least one sync,
  // but fewer than ten for 300 values.
  diskSyncs = 0;
  SaveRound(options, 1);
  stand_in::CloseRegistryFile();
  EXPECT_THAT(diskSyncs, testing::AllOf(testing::Gt(0), testing::Lt(10)));
  ExpectEachValueFrom({1});
}

OPTIONS_TEST(OptionStorage, AProcessKilledWhileItSavesLeavesEachValueOldOrNew) {
  const XEVTContext scope(kContextReinforcement);
  DescribeManyOptions();
  XEVTReinforcementOptions before;
  XEVTReinforcementOptions after;
  for (int round = 1; round <= 8; ++round) {
    // Round 0 is stored last, so the child starts from a complete set and values of an earlier
    // round cannot turn up in the check.
    SaveRound(after, round);
    SaveRound(before, 0);
    ChildProcess writer([&]() -> bool {
      for (;;) {
        after.SaveProfile(nullptr);
        before.SaveProfile(nullptr);
      }
    });
    ASSERT_TRUE(writer.KillAfter(std::chrono::milliseconds(23 * round)));
    ExpectEachValueFrom({0, round});
  }
}

OPTIONS_TEST(OptionStorage, TwoProcessesWriteAtOnce) {
  const XEVTContext scope(kContextReinforcement);
  DescribeManyOptions();
  // Both also race to make the file.
  const auto startWriter = [](int number) {
    return ChildProcess::Checking([number] {
      XEVTReinforcementOptions options;
      for (int round = 0; round < 3; ++round) {
        // Writer 1 has profiles 10 to 12 and writer 2 has 20 to 22, which must hold their writer's
        // texts alone; in Shared a value may come from either.
        SaveRound(options, number, std::to_wstring(10 * number + round).c_str());
        options.SaveProfile(L"Shared");
      }
    });
  };
  ChildProcess writers[] = {startWriter(1), startWriter(2)};
  for (ChildProcess& writer : writers) EXPECT_TRUE(writer.Succeeded());
  for (const int number : {1, 2}) {
    for (int round = 0; round < 3; ++round) ExpectEachValueFrom({number}, std::to_wstring(10 * number + round).c_str());
  }
  ExpectEachValueFrom({1, 2}, L"Shared");
}

}  // namespace
