#include <elf.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>

#include "EkCommon/ClassRegistration.h"
#include "app/sample/Folder.h"
#include "tests/app/HostProgram.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SmallFileSystem.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST_F(HostProgram, TheSampleRunsTwiceAlikeAndShowFindsWhatItSaved) {
  ASSERT_EQ(Run("sample --out a/b"), 0) << error_;
  const std::string summary = out_;
  const std::string drawing = Contents(Scratch() / "a/b/sample.drawing");
  EXPECT_THAT(summary, AllOf(HasSubstr("the option XEVS_COLMACH, is 6"),
                             HasSubstr("each of the 68 kinds that have an editor, of 76 kinds known"),
                             HasSubstr("changed to 150 mm"), HasSubstr("2 the first free one"),
                             HasSubstr("grid axes 1 2 3 4 5 A B C, a cut through it titled A-A")));
  EXPECT_THAT(Contents(Scratch() / "a/b/Ekad.Log"), HasSubstr("START : CountEntities"));
  EXPECT_THAT(Contents(Scratch() / "a/b/sample.svg"), AllOf(HasSubstr(">A-A<"), HasSubstr(">+3.20"), HasSubstr(">C<")));
  EXPECT_FALSE(fs::exists(std::getenv("EKAD_REGISTRY"))) << "the user's registry is left alone";

  ASSERT_EQ(Run("sample --out a/b"), 0) << error_;
  EXPECT_EQ(out_, summary);
  EXPECT_TRUE(Contents(Scratch() / "a/b/sample.drawing") == drawing);

  ASSERT_EQ(Run("show a/b/sample.drawing --svg again.svg"), 0) << error_;
  EXPECT_THAT(out_, AllOf(HasSubstr(" 2  XevrReDVarLineZone\n"), HasSubstr(" 1  XevrDgStyle\n"),
                          testing::Not(HasSubstr("unknown"))));
  EXPECT_TRUE(Contents(Scratch() / "again.svg") == Contents(Scratch() / "a/b/sample.svg"));
}

TEST_F(HostProgram, ABadInvocationIsOneLineThatNamesTheFileOrOptionAndWhy) {
  ASSERT_EQ(Drawing().saveAs(Scratch() / "sound"), Gzad::eOk);
  const std::string sound = Contents(Scratch() / "sound");
  std::string bytes = sound;
  std::ofstream(Scratch() / "empty") << "";
  std::ofstream(Scratch() / "short") << bytes.substr(0, bytes.size() / 2);
  bytes[8] = 2;  // The format, after the magic.
  std::ofstream(Scratch() / "newer") << bytes;
  bytes = sound;
  bytes.back() ^= 1;
  std::ofstream(Scratch() / "altered") << bytes;
  fs::create_directory(Scratch() / "folder");
  fs::create_hard_link(Scratch() / "sound", Scratch() / "same");
  std::ofstream(Scratch() / "protected") << "mine";
  fs::permissions(Scratch() / "protected", fs::perms::owner_read);
  constexpr int kUsage = 2;

  const struct {
    const char *arguments, *line;
    int status;
  } cases[] = {
      {"show missing", "missing: no such file", 1},
      {"show nowhere/missing", "nowhere/missing: no such folder", 1},
      {"show folder", "folder: is a directory", 1},
      {"show /dev/zero", "/dev/zero: not a regular file", 1},
      {"show empty", "empty: not a drawing file", 1},
      {"show short", "short: the data is cut short", 1},
      {"show altered", "altered: the data is damaged", 1},
      {"show newer", "newer: written by a newer version", 1},
      {"show sound --svg nowhere/a.svg", "nowhere/a.svg: no such folder", 1},
      {"show sound --svg folder", "folder: is a directory", 1},
      {"show sound --svg protected", "protected: permission denied", 1},
      {"show sound --svg sound", "sound: is the drawing itself, which the picture would replace", 1},
      {"show sound --svg ./same", "./same: is the drawing itself, which the picture would replace", 1},
      {"sample --out sound/out", "sound/out: not a directory", 1},
      {"sample --out \"$(printf 'bad\\377')\"", "bad\xff: the name is not UTF-8, as the sample needs", 1},
      {"--modules nowhere show sound", "XEVRKemDbEdit.kem: no such folder nowhere", 1},
      {"--modules sound show sound", "XEVRKemDbEdit.kem: sound is not a folder", 1},
      {"show ''", "FILE: the name is empty", kUsage},
      {"show sound --svg ''", "--svg: the name is empty", kUsage},
      {"sample --out ''", "--out: the name is empty", kUsage},
      {"--modules '' show sound", "--modules: the name is empty", kUsage},
      {"--modules= show sound", "--modules: the name is empty", kUsage},
      {"sample --out=", "--out: the name is empty", kUsage},
      {"run ExampleModule.kem DrawDistribution --save ''", "--save: the name is empty", kUsage},
      {"show sound --svg", "--svg: the name is missing", kUsage},
      {"--modules", "--modules: the name is missing", kUsage},
      {"sample --out a --out b", "--out: given more than once", kUsage},
      {"--modules a --modules=b show sound", "--modules: given more than once", kUsage},
      {"show", "FILE is required", kUsage},
      {"show sound more", "more: show has no such argument", kUsage},
      {"sample --bogus", "--bogus: sample has no such option", kUsage},
      {"show -lead", "-lead: show has no such option", kUsage},
      {"run -lead.kem X", "-lead.kem: run has no such option", kUsage},
      {"--bogus", "--bogus: no such option", kUsage},
      {"frobnicate", "frobnicate: no such subcommand; ekad-host --help lists them", kUsage},
      {"help", "help: no such subcommand; ekad-host --help lists them", kUsage},
      {"''", "'': no such subcommand; ekad-host --help lists them", kUsage},
      {"show sound ''", "'': show has no such argument", kUsage},
      {"", "a subcommand is required; ekad-host --help lists them", kUsage},
  };
  for (const auto& row : cases) ExpectOneLine(row.arguments, row.line, row.status);
  EXPECT_TRUE(Contents(Scratch() / "sound") == sound) << "the drawing is left as it was";
  EXPECT_FALSE(fs::exists(Scratch() / "bad\xff"));

  for (const char* arguments : {"show sound", "sample --out a", "--version", "--help"}) {
    EXPECT_EQ(Run(arguments, "/dev/full"), 1) << arguments;
    EXPECT_EQ(error_, "ekad-host: the standard output: no space left on device\n");
  }
  ASSERT_EQ(Run("--version"), 0);
  EXPECT_EQ(out_, "ekad-host 1.0.0\n");
  ASSERT_EQ(Run("sample --help"), 0);
  EXPECT_THAT(out_, HasSubstr(" --out DIR=out "));
}

// The notes' module is loaded here, but not by the program.
TEST_F(HostProgram, ShowListsAnObjectOfAnUnknownClassUnderItsStoredClassAndCountsEveryObject) {
  LoadModule(L"TestNotes.kem");
  for (const wchar_t* key : {L"first", L"second"}) {
    Store(key, std::unique_ptr<GzDbObject>(GzDbObject::cast(ek_class::Find(L"TestNote")->create())));
  }
  ASSERT_EQ(Drawing().saveAs(Scratch() / "notes.drawing"), Gzad::eOk);
  ASSERT_EQ(Run("show notes.drawing"), 0) << error_;
  EXPECT_THAT(out_, AllOf(HasSubstr("\n       2  TestNote (unknown or newer; kept as it is)\n"),
                          testing::EndsWith("\n      13  objects in all\n"), testing::Not(HasSubstr("Proxy"))));
}

// As a full disk would, a limit on the size of files stops the writing; in blocks of 512 bytes.
TEST_F(HostProgram, AFullDiskIsOneLineThatNamesTheFileAndWhy) {
  ASSERT_EQ(Run("sample --out sound"), 0) << error_;
  const std::string sound = Contents(Scratch() / "sound/sample.drawing");
  const struct {
    int blocks;
    const char *arguments, *line;
  } cases[] = {
      {16, "sample --out a", "a/registry.db: cannot write the registry: file too large"},
      // Past the first writes, in a statement on the open registry.
      {64, "sample --out b", "b/registry.db: cannot write the registry: disk I/O error"},
      {80, "sample --out c", "c/sample.drawing: file too large"},
      {8, "show sound/sample.drawing --svg picture.svg", "picture.svg: file too large"},
      {8, "run ExampleModule.kem DrawDistribution sound/sample.drawing --save sound/sample.drawing",
       "sound/sample.drawing: file too large"},
  };
  for (const auto& row : cases) {
    limit_ = "trap '' XFSZ && ulimit -f " + std::to_string(row.blocks) + " && ";
    EXPECT_EQ(Run(row.arguments, "/dev/null"), 1) << row.arguments;
    EXPECT_EQ(error_, "ekad-host: " + std::string(row.line) + "\n") << row.arguments;
  }
  EXPECT_TRUE(Contents(Scratch() / "sound/sample.drawing") == sound) << "the drawing is left as it was";
  EXPECT_FALSE(fs::exists(Scratch() / "picture.svg"));
}

// With less and less room taken, the disk is full as the sample writes one file after another.
TEST_F(HostProgram, OnAFullDiskTheSampleNamesEachFileThatItCannotWriteAndWhy) {
  const fs::path folder = Scratch() / "small";
  if (!ChildProcess([&] { return MountSmallFileSystem(folder, "1m"); }).Succeeded()) {
    GTEST_SKIP() << "this machine lets no test mount a file system";
  }
  ChildProcess child = ChildProcess::Checking([&] {
    ASSERT_TRUE(MountSmallFileSystem(folder, "1m"));
    std::set<std::string> named;
    constexpr std::size_t kKiB = 1024;
    for (std::size_t taken = 1024 * kKiB; taken > 0; taken -= 32 * kKiB) {
      SCOPED_TRACE(std::to_string(taken) + " bytes taken");
      fs::remove_all(folder / "f");
      std::ofstream(folder / "taken", std::ios::binary) << std::string(taken, 'x');
      if (Run("sample --out small/f", "/dev/null") == 0) break;
      EXPECT_THAT(error_, MatchesRegex("ekad-host: small/f/[^ ]+: (cannot [a-z ]+: )?no space left on device\n"));
      named.insert(error_.substr(0, error_.find(':', error_.find('/'))));
    }
    EXPECT_THAT(named, testing::IsSupersetOf({"ekad-host: small/f/registry.db", "ekad-host: small/f/Ekad.Log",
                                              "ekad-host: small/f/sample.drawing"}));
  });
  EXPECT_TRUE(child.Succeeded());
}

TEST_F(HostProgram, TheSampleWritesOnlyIntoAFolderThatItMarkedAndOneRunAtATime) {
  // A file of any of its names in a folder without its lock.
  const std::string unknown = ": not known to be the sample's (the folder has no sample.lock), so ";
  const std::string one = unknown + "it stays as it is; remove it or give another --out";
  fs::create_directory(Scratch() / "user");
  for (const std::string file :
       {"user/Ekad.Log", "user/sample.drawing", "user/sample.svg", "user/registry.db", "user/registry.db-journal",
        "user/registry.db-wal", "user/registry.db-shm", "user/sample.svg.4321.tmp"}) {
    SCOPED_TRACE(file);
    std::ofstream(Scratch() / file) << "the user's";
    ExpectOneLine("sample --out user", file + one);
    EXPECT_EQ(Contents(Scratch() / file), "the user's");
    EXPECT_EQ(std::distance(fs::directory_iterator(Scratch() / "user"), {}), 1);
    fs::remove(Scratch() / file);
  }
  // A folder that an older version of the sample wrote.
  for (const char* name : {"Ekad.Log", "sample.drawing", "sample.svg", "registry.db"}) {
    std::ofstream(Scratch() / "user" / name) << "an older run's";
  }
  ExpectOneLine("sample --out user", "user/Ekad.Log, user/registry.db, user/sample.drawing, user/sample.svg" + unknown +
                                         "they stay as they are; remove them or give another --out");
  EXPECT_EQ(std::distance(fs::directory_iterator(Scratch() / "user"), {}), 4);

  ASSERT_EQ(Run("sample --out a"), 0) << error_;
  const std::string registry = Contents(Scratch() / "a/registry.db");
  const int other = open((Scratch() / "a/sample.lock").c_str(), O_RDWR | O_CLOEXEC);
  // Shared, which an exclusive lock keeps out as well.
  ASSERT_EQ(flock(other, LOCK_SH | LOCK_NB), 0);
  ExpectOneLine("sample --out a", "a: in use by another run of the sample");
  EXPECT_TRUE(Contents(Scratch() / "a/registry.db") == registry);
  close(other);

  // What the sample cannot replace in its own folder stops it.
  fs::create_directories(Scratch() / "a/registry.db-wal/in");
  ExpectOneLine("sample --out a", "a/registry.db-wal: directory not empty");
  fs::remove_all(Scratch() / "a/registry.db-wal");
  EXPECT_EQ(Run("sample --out a"), 0) << error_;
}

// A run that is killed while it replaces a file leaves the file's temporary copy, NAME.PID.tmp, beside it. The next run
// that holds the folder removes those of the sample's names, and nothing else.
TEST_F(HostProgram, TheSampleRemovesWhatAKilledRunLeftInItsFolder) {
  ASSERT_EQ(Run("sample --out a"), 0) << error_;
  const char* const leftovers[] = {"Ekad.Log.4321.tmp", "sample.drawing.4321.tmp", "sample.svg.7.tmp"};
  const char* const others[] = {"sample.svg.tmp",        "sample.svg..tmp",      "sample.svg.7a.tmp",
                                "sample.svg.7.tmp.kept", "registry.db.4321.tmp", "notes.4321.tmp"};
  for (const char* name : leftovers) std::ofstream(Scratch() / "a" / name) << "left";
  for (const char* name : others) std::ofstream(Scratch() / "a" / name) << "the user's";

  const int other = open((Scratch() / "a/sample.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_SH | LOCK_NB), 0);
  ExpectOneLine("sample --out a", "a: in use by another run of the sample");
  for (const char* name : leftovers) EXPECT_TRUE(fs::exists(Scratch() / "a" / name)) << "in a folder held: " << name;
  close(other);

  ASSERT_EQ(Run("sample --out a"), 0) << error_;
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(Scratch() / "a" / name)) << name;
  for (const char* name : others) EXPECT_EQ(Contents(Scratch() / "a" / name), "the user's") << name;
}

// A run that draws into the sample's folder, as `show --svg DIR/sample.svg` does, holds no lock on the folder. Its
// temporary copy is not a leftover while it is being written.
TEST_F(HostProgram, TheSampleLeavesTheTemporaryCopyOfARunThatIsStillWriting) {
  ASSERT_EQ(Run("sample --out a"), 0) << error_;
  stand_in::FileReplacement picture(Scratch() / "a/sample.svg");
  picture.WriteAt(0, "the other run's");
  ASSERT_EQ(Run("sample --out a"), 0) << error_;
  ASSERT_EQ(picture.Commit(), Gzad::eOk) << stand_in::LastReason().words;
  EXPECT_EQ(Contents(Scratch() / "a/sample.svg"), "the other run's");
}

// The sample makes no links, so a link of one of its names in its folder could only point it at another file.
TEST_F(HostProgram, TheSampleRefusesALinkOfItsNamesInItsFolderBeforeWritingAnything) {
  std::ofstream(Scratch() / "precious.txt") << "precious";
  for (const std::string name : {"sample.lock", "registry.db", "registry.db-journal", "registry.db-wal",
                                 "registry.db-shm", "Ekad.Log", "sample.drawing", "sample.svg"}) {
    for (const char* target : {"../precious.txt", "../nothing.txt"}) {
      SCOPED_TRACE(name + " -> " + target);
      fs::remove_all(Scratch() / "a");
      fs::create_directory(Scratch() / "a");
      if (name != "sample.lock") std::ofstream(Scratch() / "a/sample.lock");
      fs::create_symlink(target, Scratch() / "a" / name);
      ExpectOneLine("sample --out a", "a/" + name + ": a link, which the sample does not follow; remove it");
      EXPECT_EQ(out_, "");
      EXPECT_EQ(std::distance(fs::directory_iterator(Scratch() / "a"), {}), name == "sample.lock" ? 1 : 2);
      EXPECT_TRUE(fs::is_symlink(Scratch() / "a" / name));
      if (name != "sample.lock") {
        EXPECT_EQ(fs::file_size(Scratch() / "a/sample.lock"), 0);
      }
      EXPECT_EQ(Contents(Scratch() / "precious.txt"), "precious");
      EXPECT_FALSE(fs::exists(Scratch() / "nothing.txt"));
    }
  }
}

// A link of the sample's names made once the folder is checked is not followed either, while a run holds the folder.
TEST_F(HostProgram, TheSampleFollowsNoLinkMadeInItsFolderWhileItHoldsIt) {
  std::ofstream(Scratch() / "precious.txt") << "precious";
  {
    const SampleFolder held(Scratch() / "a");
    for (const char* name : {SampleFolder::kLog, SampleFolder::kDrawing, SampleFolder::kPicture}) {
      fs::create_symlink("../precious.txt", Scratch() / "a" / name);
      EXPECT_EQ(stand_in::ReplaceWholeFile(Scratch() / "a" / name, "new"), Gzad::eFileAccess) << name;
    }
  }
  EXPECT_EQ(Contents(Scratch() / "precious.txt"), "precious");
  ASSERT_EQ(stand_in::ReplaceWholeFile(Scratch() / "a/sample.svg", "new"), Gzad::eOk) << "once the folder is let go";
  EXPECT_EQ(Contents(Scratch() / "precious.txt"), "new");
}

// Closing the registry removes its log of changes by name. A run that waits for the folder, as the competitor here
// does, must therefore get it only once the run that holds it has closed the registry too. The competitor takes a
// shared lock, which an exclusive one keeps out as well.
TEST_F(HostProgram, ARunThatWaitsForTheFolderGetsItOnlyOnceTheRunBeforeHasClosedItsRegistry) {
  ASSERT_EQ(Run("sample --out a"), 0) << error_;
  const fs::path wal = Scratch() / "a/registry.db-wal";
  ASSERT_FALSE(fs::exists(wal));
  std::future<int> first = std::async(std::launch::async, [this] { return Run("sample --out a"); });
  // The log is there while the registry is open, which a run opens only once it holds the folder.
  while (!fs::exists(wal) && first.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
  }
  ASSERT_TRUE(fs::exists(wal)) << "the run ended before it could be waited for: " << error_;

  const int other = open((Scratch() / "a/sample.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_SH), 0);
  for (const char* ending : {"-wal", "-shm"}) {
    EXPECT_FALSE(fs::exists(Scratch() / ("a/registry.db" + std::string(ending)))) << "the registry is still open";
  }
  EXPECT_EQ(first.get(), 0) << error_;
  ExpectOneLine("sample --out a", "a: in use by another run of the sample");
  close(other);
}

// The temporary copy beside the file must fit in a name too.
TEST_F(HostProgram, SavesUnderTheLongestNameThatTheSystemAccepts) {
  ASSERT_EQ(Drawing().saveAs(Scratch() / "sound"), Gzad::eOk);
  for (const std::string command : {"run ExampleModule.kem DrawDistribution --save ", "show sound --svg "}) {
    SCOPED_TRACE(command);
    const std::string longest(255, command[0]), tooLong(256, command[0]);
    ASSERT_EQ(Run(command + longest), 0) << error_;
    EXPECT_GT(fs::file_size(Scratch() / longest), 0);
    ExpectOneLine(command + tooLong, tooLong + ": file name too long");
  }
  for (const fs::path& file : fs::directory_iterator(Scratch())) EXPECT_NE(file.extension(), ".tmp") << file;
}

// A name given to --save or --svg follows links, as the shell's `>` would, and the links stay: one to nothing makes the
// file that it names, and a loop is refused. A file that has the name of the temporary copy stays.
TEST_F(HostProgram, SavesThroughALinkToNothingRefusesALoopAndLeavesWhatItDidNotMake) {
  ASSERT_EQ(Drawing().saveAs(Scratch() / "sound"), Gzad::eOk);
  fs::create_directory(Scratch() / "t");
  fs::create_symlink("t/none", Scratch() / "dangling");
  fs::create_symlink("loop", Scratch() / "loop");
  const struct {
    const char* name;
    const char* made;  // None where the save is refused.
    const char* before;
  } cases[] = {
      {"dangling", "t/none", ""},
      {"loop", nullptr, ""},
      // The shell's number is the program's, which it becomes.
      {"F", "F", "echo \"the user's\" >\"F.$$.tmp\" && "},
  };
  for (const std::string command : {"run ExampleModule.kem DrawDistribution --save ", "show sound --svg "}) {
    for (const auto& row : cases) {
      SCOPED_TRACE(command + row.name);
      limit_ = row.before;
      if (row.made) {
        EXPECT_EQ(Run(command + row.name), 0) << error_;
        EXPECT_NE(Contents(Scratch() / row.made), "");
        fs::remove(Scratch() / row.made);
      } else {
        ExpectOneLine(command + row.name, row.name + std::string(": too many levels of symbolic links"));
      }
    }
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(Scratch() / "dangling", error), "t/none") << error.message();
    EXPECT_EQ(fs::read_symlink(Scratch() / "loop", error), "loop") << error.message();
    std::vector<std::string> left;
    for (const fs::path& file : fs::directory_iterator(Scratch())) {
      if (file.extension() == ".tmp") left.push_back(Contents(file));
    }
    EXPECT_EQ(left, std::vector<std::string>{"the user's\n"}) << "the user's file stays, and nothing else";
    for (const fs::path& file : fs::directory_iterator(Scratch())) {
      if (file.extension() == ".tmp") fs::remove(file);
    }
  }
}

// As root, a program may write any file; so it runs here as a user that may not.
TEST_F(HostProgram, APlainUserReplacesOnlyAFileThatTheUserMayWriteAndKeepsItsMode) {
  if (const std::string why = BecomePlainUser(); !why.empty()) GTEST_SKIP() << why;
  // The user writes the program's output into the scratch folder, and saves into a folder of its own.
  fs::create_directory(Scratch() / "home");
  ASSERT_EQ(chown((Scratch() / "home").c_str(), kPlainUser, kPlainUser), 0);

  const struct {
    const char* name;
    uid_t owner;
    fs::perms mode;
    const char* line;  // None where the file is replaced.
  } cases[] = {
      {"home/others", 0, fs::perms(0644), "home/others: permission denied"},
      {"home/protected", kPlainUser, fs::perms(0444), "home/protected: permission denied"},
      {"home/private", kPlainUser, fs::perms(0600), nullptr},
      {"home/shared", kPlainUser, fs::perms(0664), nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const fs::path file = Scratch() / row.name;
    std::ofstream(file) << "old";
    ASSERT_EQ(chown(file.c_str(), row.owner, row.owner), 0);
    fs::permissions(file, row.mode);
    const std::string arguments = std::string("run ExampleModule.kem DrawDistribution --save ") + row.name;
    if (row.line) {
      ExpectOneLine(arguments, row.line);
      EXPECT_TRUE(Contents(file) == "old") << "left as it was";
    } else {
      EXPECT_EQ(Run(arguments), 0) << error_;
      EXPECT_NE(Contents(file), "old");
    }
    struct stat facts {};
    ASSERT_EQ(stat(file.c_str(), &facts), 0);
    EXPECT_EQ(facts.st_uid, row.owner);
    EXPECT_EQ(fs::status(file).permissions(), row.mode);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(Scratch() / "home"), {}), std::ssize(cases));
}

// The sample replaces a file of its names in its folder whoever wrote it, but none that the user may not write: it
// names them all before it writes anything. As root, a program may write any file that has a write bit; so it runs
// here as a plain user, in a folder of that user's.
TEST_F(HostProgram, TheSampleRefusesEveryFileOfItsNamesThatTheUserMayNotWriteBeforeWritingAnything) {
  const bool root = geteuid() == 0;
  // Without root, the user's own files are tried as the test's user.
  if (const std::string why = BecomePlainUser(); root && !why.empty()) GTEST_SKIP() << why;
  fs::create_directory(Scratch() / "home");
  if (root) {
    ASSERT_EQ(chown((Scratch() / "home").c_str(), kPlainUser, kPlainUser), 0);
  }
  ASSERT_EQ(Run("sample --out home", "/dev/null"), 0) << error_;
  const fs::path folder = Scratch() / "home";
  const auto files = [&folder] {
    std::map<std::string, std::string> contents;
    for (const fs::path& file : fs::directory_iterator(folder)) contents[file.filename()] = Contents(file);
    return contents;
  };

  const struct {
    std::vector<std::string> names;
    bool others;  // Another user's, or else the user's own.
    fs::perms mode;
    const char* line;  // None where the sample runs.
  } cases[] = {
      {{"registry.db"}, true, fs::perms(0644), "home/registry.db: permission denied"},
      {{"registry.db-journal"}, true, fs::perms(0644), "home/registry.db-journal: permission denied"},
      {{"registry.db-wal"}, true, fs::perms(0644), "home/registry.db-wal: permission denied"},
      {{"registry.db-shm"}, true, fs::perms(0644), "home/registry.db-shm: permission denied"},
      {{"Ekad.Log"}, true, fs::perms(0644), "home/Ekad.Log: permission denied"},
      {{"sample.drawing"}, true, fs::perms(0644), "home/sample.drawing: permission denied"},
      {{"sample.svg"}, true, fs::perms(0644), "home/sample.svg: permission denied"},
      {{"sample.svg", "registry.db"}, true, fs::perms(0644), "home/registry.db, home/sample.svg: permission denied"},
      {{"registry.db"}, false, fs::perms(0444), "home/registry.db: permission denied"},
      {{"registry.db", "sample.svg"}, true, fs::perms(0666), nullptr},
  };
  int skipped = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.names) + (row.others ? ", another user's" : ", the user's"));
    if (row.others && !root) {
      ++skipped;
      continue;
    }
    for (const std::string& name : row.names) {
      std::ofstream(folder / name) << "another's";
      if (root) {
        const uid_t owner = row.others ? 0 : kPlainUser;
        ASSERT_EQ(chown((folder / name).c_str(), owner, owner), 0);
      }
      fs::permissions(folder / name, row.mode);
    }
    const std::map<std::string, std::string> before = files();
    if (row.line) {
      ExpectOneLine("sample --out home", row.line);
      EXPECT_EQ(out_, "") << "no step is taken";
      EXPECT_TRUE(files() == before) << "nothing is written";
      for (const std::string& name : row.names) EXPECT_EQ(fs::status(folder / name).permissions(), row.mode) << name;
    } else {
      EXPECT_EQ(Run("sample --out home", "/dev/null"), 0) << error_;
      for (const std::string& name : row.names) EXPECT_NE(Contents(folder / name), "another's") << name;
    }
    for (const std::string& name : row.names) fs::remove(folder / name);
  }
  if (skipped > 0) GTEST_SKIP() << skipped << " cases need another user's files, which only root can make";
}

// As root, a program may write into any folder; so it runs here as a user that may not. The sample's lock is there,
// so the first file that it makes is the registry.
TEST_F(HostProgram, APlainUserIsToldWhyTheSampleCannotWriteIntoAReadOnlyFolder) {
  if (const std::string why = BecomePlainUser(); !why.empty()) GTEST_SKIP() << why;

  const fs::path folder = Scratch() / "ro";
  fs::create_directory(folder);
  std::ofstream(folder / "sample.lock") << "";
  for (const fs::path& file : {folder, folder / "sample.lock"}) {
    ASSERT_EQ(chown(file.c_str(), kPlainUser, kPlainUser), 0);
  }
  fs::permissions(folder, fs::perms(0555));
  ExpectOneLine("sample --out ro", "ro/registry.db: cannot write the registry: permission denied");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  fs::permissions(folder, fs::perms::all);
}

// A copy of a file of the build in which each whole name, as the file keeps it with a null after it, is written over
// from its start with another: the soname, say, or the name of a library that the file asks for.
std::string WithName(const std::string& file, const std::string& name, const std::string& other) {
  std::string bytes = Contents(fs::path(EKAD_BIN_DIR) / file);
  const std::string whole(name.c_str(), name.size() + 1);
  for (std::size_t at = bytes.find(whole); at != bytes.npos; at = bytes.find(whole, at + 1))
    bytes.replace(at, other.size(), other);
  EXPECT_NE(bytes, Contents(fs::path(EKAD_BIN_DIR) / file)) << file << " has no name " << name;
  return bytes;
}

// A copy of a file of the build whose dynamic segment is said to be far larger than any file.
std::string WithHugeDynamicSegment(const std::string& file) {
  std::string bytes = Contents(fs::path(EKAD_BIN_DIR) / file);
  ElfW(Ehdr) header{};
  std::memcpy(&header, bytes.data(), sizeof header);
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    char* at = bytes.data() + header.e_phoff + i * sizeof(ElfW(Phdr));
    ElfW(Phdr) segment{};
    std::memcpy(&segment, at, sizeof segment);
    if (segment.p_type != PT_DYNAMIC) continue;
    segment.p_filesz = 0xffff'ffff'fff0;
    std::memcpy(at, &segment, sizeof segment);
    return bytes;
  }
  ADD_FAILURE() << file << " has no dynamic segment";
  return bytes;
}

TEST_F(HostProgram, ABadModuleIsOneLineThatNamesIt) {
  // Another library in the place of a module, whose soname is its own.
  Substitute("XEVRKemDbEdit.kem", "TestNoEntry.kem");
  ExpectOneLine("--modules modules sample", "modules/XEVRKemDbEdit.kem: its soname is not XEVRKemDbEdit.kem");

  // Each module must come whole from the folder, as the program names it, and so must the example's command module
  // and its library for the sample, or the program does no work at all.
  struct Fault {
    std::string module, bytes, line;
  };
  std::vector<Fault> faults;
  std::vector<std::string> files(std::begin(kModuleFiles), std::end(kModuleFiles));
  files.insert(files.end(), {"ExampleModule.kem", "ExampleCommands.so"});
  for (const std::string& file : files) {
    faults.push_back({file, "", file + ": no such module in modules"});
    faults.push_back(
        {file, Contents(fs::path(EKAD_BIN_DIR) / file).substr(0, 5000), "modules/" + file + ": cut short"});
  }
  // What asks the loader for a module, the program's library or a command module, asks for it by its soname.
  for (const std::string module : kModuleFiles) {
    std::string line = "modules/" + module;
    faults.push_back({module, WithName(module, module, "_"), line.append(": its soname is not ").append(module)});
  }
  // A dynamic segment that gives more bytes than the file holds gives no soname either.
  faults.push_back({"libXEVTOpt.so", WithHugeDynamicSegment("libXEVTOpt.so"),
                    "modules/libXEVTOpt.so: its soname is not libXEVTOpt.so"});
  for (const auto& row : faults) {
    Substitute(row.module);
    if (!row.bytes.empty()) std::ofstream(Scratch() / "modules" / row.module) << row.bytes;
    for (const char* option : {"--modules modules", "--modules=modules"}) {
      ExpectOneLine(std::string(option) + " sample --out a", row.line);
      EXPECT_FALSE(fs::exists(Scratch() / "a")) << option << ": " << row.line;
    }
  }
}

// A command module that asks the loader for a module by a name in another letter case brings a second copy of it,
// which would register its classes and services a second time.
TEST_F(HostProgram, ASecondCopyOfAModuleIsOneLineBeforeTheCommand) {
  Substitute();
  fs::copy_file(Scratch() / "modules/libXEVTAppCore.so", Scratch() / "modules/libxevtappcore.so");
  std::ofstream(Scratch() / "modules/TestSecondCopy.kem")
      << WithName("TestLoadedLibraries.kem", "libXEVTAppCore.so", "libxevtappcore.so");
  ExpectOneLine("--modules modules run TestSecondCopy.kem ListLibraries",
                "libXEVTAppCore.so: loaded twice from modules");
  EXPECT_EQ(out_, "");
}

// The program links some of the modules. Copies of them from another folder must be the only ones that it runs.
TEST_F(HostProgram, RunsTheModulesOfAnotherFolderAndOfAnInstallation) {
  Substitute();
  ASSERT_EQ(Run("--modules modules sample --out a"), 0) << error_;
  ASSERT_EQ(Run("--modules modules show a/sample.drawing"), 0) << error_;
  EXPECT_THAT(out_, HasSubstr("objects in all"));
  ASSERT_EQ(Run("--modules=modules run TestLoadedLibraries.kem ListLibraries"), 0) << error_;
  for (const char* module : kModuleFiles) ExpectLoadedOnceFrom("modules", module);
  for (const char* platform : {"ekad-host.so", "libTessary.so"}) ExpectLoadedOnceFrom(EKAD_BIN_DIR, platform);

  ASSERT_TRUE(Install("installed"));
  ASSERT_EQ(Run("--modules installed/lib/ekad sample --out b"), 0) << error_;
  EXPECT_EQ(Run("show b/sample.drawing", "stdout", (Scratch() / "installed/bin/ekad-host").string()), 0) << error_;

  // The program's library and the modules are those beside the stand-in, wherever the loader found it.
  fs::copy_file(Scratch() / "modules/TestLoadedLibraries.kem",
                Scratch() / "installed/lib/ekad/TestLoadedLibraries.kem");
  limit_ = "export LD_LIBRARY_PATH=\"$PWD/installed/lib/ekad\" && ";
  ASSERT_EQ(Run("run TestLoadedLibraries.kem ListLibraries"), 0) << error_;
  for (const char* module : kModuleFiles) ExpectLoadedOnceFrom("installed/lib/ekad", module);
  for (const char* platform : {"ekad-host.so", "libTessary.so"}) ExpectLoadedOnceFrom("installed/lib/ekad", platform);
}

}  // namespace
