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

}  // namespace
