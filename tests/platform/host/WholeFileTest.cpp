#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

std::string Contents(const std::filesystem::path& file) {
  std::string bytes;
  EXPECT_EQ(stand_in::ReadWholeFile(file, bytes), Gzad::eOk) << file;
  return bytes;
}

// The files of a folder and of the folders in it, by their names from the folder.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    files.push_back(file.path().lexically_relative(folder).string());
  }
  std::ranges::sort(files);
  return files;
}

// A file under the temporary copy's name is not this run's, so it stays; the copy takes another name of the form that
// the sample's clean-up knows, NAME.DIGITS.tmp.
TEST_F(WholeFile, AFileUnderTheTemporaryNameStaysAndTheCopyTakesAnother) {
  const std::filesystem::path folder = Scratch() / "folder";
  const std::filesystem::path file = folder / "file";
  const std::string ours = "file." + std::to_string(getpid());
  std::vector<std::string> files;  // Those that were there before the call.
  std::string written;             // The name of the temporary copy, as it was being written.
  const auto replace = [&] {
    stand_in::FileReplacement replacement(file);
    replacement.WriteAt(0, "new");
    for (const std::string& name : FilesIn(folder)) {
      if (std::ranges::count(files, name) == 0) written = name;
    }
    return replacement.Commit();
  };
  const struct {
    const char* name;
    std::vector<std::string> taken;  // What follows the process's number in the names of the files that stay.
    std::function<Gzad::ErrorStatus()> call;
    int error;
  } cases[] = {
      {"replace", {".tmp"}, replace, 0},
      {"replace with the next name taken too", {".tmp", "1.tmp"}, replace, 0},
      {"save", {".tmp"}, [&] { return Drawing().saveAs(file); }, 0},
      {"refuse a protected file",
       {".tmp"},
       [&] {
         std::filesystem::permissions(file, std::filesystem::perms::owner_read);
         return stand_in::ReplaceWholeFile(file, "new");
       },
       EACCES},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    std::ofstream(file) << "old";
    files = {"file"};
    for (const std::string& taken : row.taken) {
      files.push_back(ours + taken);
      std::ofstream(folder / files.back()) << "the user's";
    }
    std::ranges::sort(files);
    written.clear();

    EXPECT_EQ(row.call() == Gzad::eOk, row.error == 0);
    EXPECT_EQ(stand_in::LastReason().error, row.error);
    EXPECT_EQ(FilesIn(folder), files) << "the temporary copy is gone, and the user's files stay";
    for (const std::string& name : files) {
      if (name != "file") {
        EXPECT_EQ(Contents(folder / name), "the user's") << name;
      }
    }
    if (!written.empty()) {
      EXPECT_EQ(std::ranges::count(files, written), 0) << written;
      const std::string number = written.substr(5, written.size() - 9);
      const bool digits = !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
      EXPECT_TRUE(written.starts_with("file.") && written.ends_with(".tmp") && digits) << written;
    }
  }
}

// A name given to be replaced follows its links, as the shell's `>` would: one to nothing stands for the file that it
// names, which is made. Links that loop are refused. The links stay as they were.
TEST_F(WholeFile, AReplacementFollowsLinksAlsoToNothingAndRefusesALoop) {
  const std::filesystem::path folder = Scratch() / "folder";
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // Each link, and what it names.
    const char* given;
    const char* made;  // The file that holds the new bytes; none where the replacement is refused.
    int error;
  } cases[] = {
      {"a link to a file", {{"link", "file"}}, "link", "file", 0},
      {"a link to nothing", {{"link", "none"}}, "link", "none", 0},
      {"a link to nothing in a folder", {{"link", "in/none"}}, "link", "in/none", 0},
      {"a link to a link to nothing", {{"link", "next"}, {"next", "in/none"}}, "link", "in/none", 0},
      {"a link in a folder to nothing beside it", {{"in/link", "../none"}}, "in/link", "none", 0},
      {"a link to itself", {{"link", "link"}}, "link", nullptr, ELOOP},
      {"a loop of two links", {{"link", "next"}, {"next", "link"}}, "link", nullptr, ELOOP},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "in");
    std::ofstream(folder / "file") << "old";
    std::vector<std::string> files = {"file", "in"};
    for (const auto& [link, target] : row.links) {
      std::filesystem::create_symlink(target, folder / link);
      files.emplace_back(link);
    }
    if (row.made && std::ranges::count(files, row.made) == 0) files.emplace_back(row.made);
    std::ranges::sort(files);

    EXPECT_EQ(stand_in::ReplaceWholeFile(folder / row.given, "new") == Gzad::eOk, row.error == 0);
    EXPECT_EQ(stand_in::LastReason().error, row.error);
    EXPECT_EQ(stand_in::LastReason().words, row.error == 0 ? "" : stand_in::ErrorText(row.error));
    EXPECT_EQ(FilesIn(folder), files);
    for (const auto& [link, target] : row.links) {
      std::error_code error;
      EXPECT_EQ(std::filesystem::read_symlink(folder / link, error), target) << link << ": " << error.message();
    }
    const std::string made = row.made ? row.made : "";
    if (!made.empty()) {
      EXPECT_EQ(Contents(folder / made), "new");
    }
    if (made != "file") {
      EXPECT_EQ(Contents(folder / "file"), "old");
    }
  }
}

// In the folder that follows no links, a name that is a link is refused whatever it names, and stays as it is; a file
// there is replaced, and a link of another folder followed. Once the folder is cleared, links there are followed.
TEST_F(WholeFile, InTheFolderThatFollowsNoLinksALinkIsRefusedAndStays) {
  const std::filesystem::path folder = Scratch() / "folder";
  const struct {
    const char* name;
    const char* given;
    bool linkFree;  // Whether the folder follows no links.
    int error;      // None where "file" takes the new bytes.
  } cases[] = {
      {"a file", "file", true, 0},
      {"a link to a file", "link", true, ELOOP},
      {"a link to nothing", "none", true, ELOOP},
      {"a link of another folder", "in/link", true, 0},
      {"a link once the folder is cleared", "link", false, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "in");
    std::ofstream(folder / "file") << "old";
    std::filesystem::create_symlink("file", folder / "link");
    std::filesystem::create_symlink("nothing", folder / "none");
    std::filesystem::create_symlink("../file", folder / "in/link");
    ASSERT_TRUE(stand_in::FollowNoLinksIn(row.linkFree ? folder : ""));

    EXPECT_EQ(stand_in::ReplaceWholeFile(folder / row.given, "new") == Gzad::eOk, row.error == 0);
    stand_in::FollowNoLinksIn({});
    EXPECT_EQ(stand_in::LastReason().error, row.error);
    EXPECT_EQ(Contents(folder / "file"), row.error == 0 ? "new" : "old");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"file", "in", "in/link", "link", "none"}));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "link"), "file");
    EXPECT_EQ(std::filesystem::read_symlink(folder / "none"), "nothing");
  }
}

}  // namespace
