#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "platform/host/Reason.h"
#include "platform/host/filing/WholeFile.h"
#include "tests/support/HostTest.h"

namespace {

using WholeFile = HostTest;

// The reason of each call is its own: a success leaves none, and a failure does not show an older one.
TEST_F(WholeFile, EachCallGivesTheReasonOfItsOwnFailureAndASuccessNone) {
  const std::filesystem::path sound = Scratch() / "sound";
  const std::filesystem::path protectedFile = Scratch() / "protected";
  std::ofstream(sound) << "sound";
  std::ofstream(protectedFile) << "mine";
  std::filesystem::permissions(protectedFile, std::filesystem::perms::owner_read);
  ASSERT_EQ(mkfifo((Scratch() / "pipe").c_str(), 0600), 0);
  std::string bytes;
  const struct {
    const char* name;
    std::function<Gzad::ErrorStatus()> call;
    int error;
  } cases[] = {
      {"read a missing file", [&] { return stand_in::ReadWholeFile(Scratch() / "missing", bytes); }, ENOENT},
      {"read", [&] { return stand_in::ReadWholeFile(sound, bytes); }, 0},
      {"read a folder", [&] { return stand_in::ReadWholeFile(Scratch(), bytes); }, EISDIR},
      {"read a pipe", [&] { return stand_in::ReadWholeFile(Scratch() / "pipe", bytes); }, stand_in::kNotARegularFile},
      {"replace", [&] { return stand_in::ReplaceWholeFile(sound, "new"); }, 0},
      {"replace a protected file", [&] { return stand_in::ReplaceWholeFile(protectedFile, "new"); }, EACCES},
      {"replace in a missing folder", [&] { return stand_in::ReplaceWholeFile(Scratch() / "no/file", ""); }, ENOENT},
      {"replace again", [&] { return stand_in::ReplaceWholeFile(sound, "newer"); }, 0},
      {"save over a protected file", [&] { return Drawing().saveAs(protectedFile); }, EACCES},
      {"save", [&] { return Drawing().saveAs(sound); }, 0},
      {"save with a write that fails",
       [&] {
         probes::FailNth(probes::kWrite, 2);
         const Gzad::ErrorStatus status = Drawing().saveAs(sound);
         EXPECT_TRUE(probes::StopFailing());
         return status;
       },
       EIO},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.call() == Gzad::eOk, row.error == 0);
    EXPECT_EQ(stand_in::LastReason().error, row.error);
    EXPECT_EQ(stand_in::LastReason().words, row.error == 0 ? "" : stand_in::ErrorText(row.error));
  }
}

// Without the sync, a power cut soon after the renaming could leave a file with none of its bytes.
TEST_F(WholeFile, AReplacementWhoseSyncFailsFailsAndLeavesTheOldFileAsItWas) {
  const std::filesystem::path file = Scratch() / "file";
  const struct {
    const char* name;
    std::function<Gzad::ErrorStatus()> call;
  } cases[] = {
      {"replace", [&] { return stand_in::ReplaceWholeFile(file, "new"); }},
      {"save", [&] { return Drawing().saveAs(file); }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::ofstream(file) << "old";
    probes::FailNth(probes::kSync, 1);
    EXPECT_EQ(row.call(), Gzad::eFileAccess);
    EXPECT_TRUE(probes::StopFailing()) << "the new file is synced";
    EXPECT_EQ(stand_in::LastReason().error, EIO);
    std::string bytes;
    ASSERT_EQ(stand_in::ReadWholeFile(file, bytes), Gzad::eOk);
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Scratch()), {}), 1) << "no temporary file is left";
  }
}

// The new file is made under the umask, which gives at most one of these modes.
TEST_F(WholeFile, AReplacedFileKeepsItsMode) {
  for (const auto mode : {std::filesystem::perms(0600), std::filesystem::perms(0664)}) {
    const std::filesystem::path file = Scratch() / "file";
    std::ofstream(file) << "old";
    std::filesystem::permissions(file, mode);
    ASSERT_EQ(stand_in::ReplaceWholeFile(file, "new"), Gzad::eOk);
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
  }
}

}  // namespace
