/*
 * Checks the registry, which keeps its keys and values in one database file named by EKAD_REGISTRY
 * or, without that, in the configuration folder. The tests go through the Windows-style calls and
 * then look at the keys, at the bytes of the file or at the recorded reason for a failure. The
 * file stays open between calls, so CloseRegistryFile comes before a test reads, replaces or
 * renames what is on disk. Whatever would alter the whole process, such as its user, working
 * folder or mounts, happens in a child process.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "EkCommon/RegistryKey.h"
#include "platform/host/Reason.h"
#include "platform/host/filing/WholeFile.h"
#include "platform/system/RegistryFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostTest.h"
#include "tests/support/RegistryContents.h"
#include "tests/support/SmallFileSystem.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Registry : public HostTest {
 protected:
  // Read afresh at each call, so it follows a test that changes the variable. The variable must be
  // set, since a path cannot be built from a null pointer.
  static std::filesystem::path File() { return std::getenv("EKAD_REGISTRY"); }

  // A file that cannot be opened gives an empty string, not an error.
  static std::string FileContents() {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(Registry, OpeningCreatesNothingAndCreatingMakesTheParents) {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A\\B", KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(std::filesystem::exists(File()));

  // The trailing backslash adds no nameless key, and both parents are made on the way.
  EXPECT_TRUE(CreateKey(HKEY_CURRENT_USER, L"A\\B\\C\\"));
  EXPECT_FALSE(OpenKey(HKEY_CURRENT_USER, L"A\\X", KEY_ALL_ACCESS));
  EXPECT_THAT(SubkeysAt(L"A"), ElementsAre(L"B"));
  EXPECT_THAT(SubkeysAt(L"A\\B\\"), ElementsAre(L"C"));
  // The key exists under the current user alone; the two roots share nothing.
  EXPECT_FALSE(OpenKey(HKEY_LOCAL_MACHINE, L"A", KEY_READ));
}

TEST_F(Registry, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  SetTextValue(CreateKey(HKEY_CURRENT_USER, L"Büro").get(), L"Größe'; --", L"old");
  // The other spelling, umlauts included, reaches the same key and value. The data is replaced
  // while the first spelling of both names stays. The quote and dashes in the name would break a
  // statement that was pasted together from text.
  SetTextValue(CreateKey(HKEY_CURRENT_USER, L"BÜRO").get(), L"GRÖßE'; --", L"new \U0001F3D7");
  EXPECT_THAT(ValuesAt(L""), ElementsAre(L"Büro\\Größe'; --='new \U0001F3D7'"));
}

TEST_F(Registry, KeepsTypeAndBytesAndRefusesAShortBuffer) {
  // Neither the unknown type 77 nor the zero byte inside the data may change what is stored.
  PutValue(L"A", L"odd", 77, {"a\0b", 3});
  PutValue(L"A", L"empty", REG_SZ, "");
  const RegistryKey key = OpenKey(HKEY_CURRENT_USER, L"A", KEY_READ);
  std::string buffer = "....";
  std::uint32_t type = 0;
  // On entry this is the room in the buffer: 2 bytes are too few for the 3 stored, and nothing may
  // be written, not even a part.
  std::uint32_t size = 2;
  EXPECT_EQ(RegQueryValueExW(key.get(), L"odd", &type, buffer.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(buffer, "....");
  // The call uses this variable for the size it reports as well, so it is set again. Exactly 3
  // bytes now fit, and the fourth character must stay a dot.
  size = 3;
  EXPECT_EQ(RegQueryValueExW(key.get(), L"odd", &type, buffer.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(buffer, std::string("a\0b.", 4));
  EXPECT_EQ(type, 77u);
  EXPECT_EQ(RegQueryValueExW(key.get(), L"empty", &type, buffer.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(RegQueryValueExW(key.get(), L"none", &type, buffer.data(), &size), ERROR_FILE_NOT_FOUND);
  // The key was opened for reading alone, so writing through it is denied.
  EXPECT_EQ(SetTextValue(key.get(), L"odd", L"x"), ERROR_ACCESS_DENIED);
}

TEST_F(Registry, DeletingATreeTouchesNoSibling) {
  // In an SQL pattern the underscore and the percent sign are wildcards: "a_%" taken as one would
  // match all four names, though a single tree is to be deleted.
  for (const CString name : {L"a_%", L"a_%x", L"ab%", L"a_b"}) {
    SetTextValue(CreateKey(HKEY_CURRENT_USER, name + L"\\sub").get(), L"v", L"");
  }
  const RegistryKey stale = CreateKey(HKEY_CURRENT_USER, L"a_%\\last");
  EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, L"A_%"), ERROR_SUCCESS);
  // An empty name is refused, so it cannot wipe everything under the root.
  EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, L""), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(CreateKey(HKEY_CURRENT_USER, L"a_%\\sub"));
  // The old handle names a deleted key. Although its parent exists again by now, writing through
  // it must fail and not revive the key.
  EXPECT_NE(SetTextValue(stale.get(), L"v", L""), ERROR_SUCCESS);
  // The recreated "a_%\sub" holds no value and so is not listed. The order fits names compared in
  // upper case, where B comes before the underscore.
  EXPECT_THAT(ValuesAt(L""), ElementsAre(L"ab%\\sub\\v=''", L"a_%x\\sub\\v=''", L"a_b\\sub\\v=''"));
}

TEST_F(Registry, LeavesADamagedOrForeignFileAsItIs) {
  PutValue(L"A", L"v", REG_DWORD, "1234");
  // Closing first makes sure that the bytes read next are the complete file, and that the
  // following call opens the file anew.
  stand_in::CloseRegistryFile();
  const std::string sound = FileContents();
  constexpr std::size_t kPage = 4096;
  // In the header of an SQLite file the application id takes the 4 bytes from offset 68; changing
  // it leaves a sound database that belongs to something else.
  constexpr std::size_t kApplicationIdOffset = 68;
  const std::pair<const char*, std::string> cases[] = {
      {"no database", "These are notes that somebody keeps here."},
      {"cut short", sound.substr(0, kPage + 100)},
      {"last page wiped", sound.substr(0, sound.size() - kPage) + std::string(kPage, '\xFF')},
      {"another program's", std::string(sound).replace(kApplicationIdOffset, 4, "Else")},
  };
  for (const auto& [name, contents] : cases) {
    SCOPED_TRACE(name);
    // The temporary stream is closed at the end of the statement, so the contents are on disk
    // before the registry opens them.
    std::ofstream(File(), std::ios::binary) << contents;
    // A registry that cannot be used, not one that lacks the key.
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", KEY_READ, &key), ERROR_REGISTRY_IO_FAILED);
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"B", KEY_ALL_ACCESS, &key), ERROR_REGISTRY_IO_FAILED);
    EXPECT_THAT(ValuesAt(L"A"), IsEmpty());
    stand_in::CloseRegistryFile();
    // Compared as a plain condition, so that a failure does not print the whole binary file.
    EXPECT_TRUE(FileContents() == contents);
  }
}

TEST_F(Registry, LeavesAFileThatCannotBeWrittenAsItIs) {
  PutValue(L"A", L"v", REG_DWORD, "1234");
  stand_in::CloseRegistryFile();
  const std::string contents = FileContents();
  // The folder is open to all users, so what stops the child is the file's own read-only mode.
  chmod(Scratch().c_str(), 0777);
  chmod(File().c_str(), 0444);
  // The user is changed in a child because a process that has given up the superuser cannot take
  // it back.
  ChildProcess user([] {
    constexpr uid_t kNobody = 65534;  // The superuser may write any file.
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;
    // The file must be readable first; otherwise the refusal would not prove that writing was the
    // obstacle.
    return !FileContents().empty() && !CreateKey(HKEY_CURRENT_USER, L"A");
  });
  EXPECT_TRUE(user.Succeeded());
  EXPECT_TRUE(FileContents() == contents);
}

TEST_F(Registry, SeveralProcessesMayBeTheFirstToUseIt) {
  const auto startWriter = [](const wchar_t* name) {
    return ChildProcess(
        [name] { return SetTextValue(CreateKey(HKEY_CURRENT_USER, L"A").get(), name, L"") == ERROR_SUCCESS; });
  };
  // Each round names a new file, so the three processes compete to create it ten times over.
  for (int round = 0; round < 10; ++round) {
    setenv("EKAD_REGISTRY", (Scratch() / std::to_string(round)).c_str(), 1);
    // All three are started before the first is asked for its result; waiting in between would
    // remove the competition.
    ChildProcess writers[] = {startWriter(L"x"), startWriter(L"y"), startWriter(L"z")};
    for (ChildProcess& writer : writers) EXPECT_TRUE(writer.Succeeded());
    EXPECT_THAT(ValuesAt(L"A"), ElementsAre(L"x=''", L"y=''", L"z=''"));
  }
}

TEST_F(Registry, LivesInTheConfigurationFolderUnlessAFileIsNamed) {
  const struct {
    const char* name;
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of .config in the home folder.
    std::string configuration;
    const char* file;
  } cases[] = {
      {"absolute", (Scratch() / "config").string(), "config/ekad/registry.db"},
      {"relative, so not used", "config", "home/.config/ekad/registry.db"},
      {"empty", "", "home/.config/ekad/registry.db"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ChildProcess child = ChildProcess::Checking([&] {
      // Makes the scratch folder current, so that a relative "config" wrongly used would appear
      // there and be counted below.
      ASSERT_EQ(chdir(Scratch().c_str()), 0);
      unsetenv("EKAD_REGISTRY");
      setenv("HOME", (Scratch() / "home").c_str(), 1);
      setenv("XDG_CONFIG_HOME", row.configuration.c_str(), 1);
      EXPECT_TRUE(CreateKey(HKEY_CURRENT_USER, L"A"));
    });
    EXPECT_TRUE(child.Succeeded());
    EXPECT_TRUE(std::filesystem::exists(Scratch() / row.file));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Scratch()), {}), 1) << "nothing else is made";
    // Removes the top folder of the expected path, "config" or "home", so that the next case
    // starts with an empty scratch folder.
    std::filesystem::remove_all(Scratch() / std::filesystem::path(row.file).begin()->string());
  }
}

// The reason of each call is its own: a success leaves none, and a failure does not show an older one.
TEST_F(Registry, SaysWhyItCannotBeOpenedInTheSystemsWords) {
  std::ofstream(Scratch() / "file") << "not a folder";
  std::filesystem::create_directory(Scratch() / "folder");
  const struct {
    const char* name;
    std::filesystem::path file;
    const char* reason;
  } cases[] = {
      {"its folder is a file", Scratch() / "file/registry.db", "not a directory"},
      {"sound", Scratch() / "sound.db", ""},
      {"a folder", Scratch() / "folder", "is a directory"},
      {"sound again", Scratch() / "sound.db", ""},
      {"not a registry", Scratch() / "file", "file is not a database"},
      {"its folder is a file again", Scratch() / "file/registry.db", "not a directory"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    stand_in::CloseRegistryFile();
    setenv("EKAD_REGISTRY", row.file.c_str(), 1);
    // An empty reason stands for success: the key must exist exactly when no words are expected.
    EXPECT_EQ(CreateKey(HKEY_CURRENT_USER, L"A") != nullptr, !*row.reason);
    EXPECT_EQ(stand_in::LastReason().words, row.reason);
  }
}

TEST_F(Registry, SaysThatTheDiskIsFull) {
  const std::filesystem::path folder = Scratch() / "small";
  // A trial in a child of its own tells whether mounting is allowed here; if not, the test is
  // skipped and does not fail. The child below mounts again for itself.
  if (!ChildProcess([&] { return MountSmallFileSystem(folder, "256k"); }).Succeeded()) {
    GTEST_SKIP() << "this machine lets no test mount a file system";
  }
  ChildProcess child = ChildProcess::Checking([&] {
    ASSERT_TRUE(MountSmallFileSystem(folder, "256k"));
    setenv("EKAD_REGISTRY", (folder / "registry.db").c_str(), 1);
    const RegistryKey key = CreateKey(HKEY_CURRENT_USER, L"A");
    ASSERT_TRUE(key) << stand_in::LastReason().words;
    // Even at one byte per character, a hundred values of 4000 make 400,000 bytes, more than the
    // 262,144 of the file system. The limit of 100 ends the loop should the disk turn out larger.
    const std::wstring value(4000, L'x');
    int stored = 0;
    while (stored < 100 && SetTextValue(key.get(), std::to_wstring(stored).c_str(), value) == ERROR_SUCCESS) {
      ++stored;
    }
    EXPECT_LT(stored, 100) << "the file system is larger than it should be";
    EXPECT_EQ(stand_in::LastReason().words, "no space left on device");
  });
  EXPECT_TRUE(child.Succeeded());
}

// Where the host follows no link, none is followed to the registry's file: a link in its place is refused, and what it
// names is not made. Links of the folders that lead to it are followed, and elsewhere a link of the file too.
TEST_F(Registry, WhereTheHostFollowsNoLinkNoneIsFollowedToTheFile) {
  // Kept so that the variable can be put back after the last case.
  const std::filesystem::path given = File();
  const std::filesystem::path outside = Scratch() / "outside.db";
  std::filesystem::create_directory(Scratch() / "real");
  std::filesystem::create_directory_symlink("real", Scratch() / "via");
  const struct {
    const char* name;
    const char* registry;
    const char* linkFree;  // The folder that follows no links.
    bool link;             // Whether the registry's name links to `outside`.
    int error;
  } cases[] = {
      {"a link in the folder", "real/registry.db", "real", true, ELOOP},
      {"a file in the folder, named through a link", "via/registry.db", "real", false, 0},
      {"a link where the host follows links", "real/registry.db", ".", true, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // SQLite keeps its log and shared memory beside the database under these endings; leftovers
    // must not meet the next case's file. Removing a link leaves its target alone, so that is
    // removed separately.
    for (const char* ending : {"", "-wal", "-shm"})
      std::filesystem::remove(Scratch() / ("real/registry.db" + std::string(ending)));
    std::filesystem::remove(outside);
    // The target is resolved from the folder of the link, "real", and so names outside.db in the
    // scratch folder.
    if (row.link) std::filesystem::create_symlink("../outside.db", Scratch() / "real/registry.db");
    setenv("EKAD_REGISTRY", (Scratch() / row.registry).c_str(), /*replace=*/1);
    // With "." the scratch folder itself is named, and the third case expects the link in "real"
    // to be followed: the rule does not extend to folders below.
    ASSERT_TRUE(stand_in::FollowNoLinksIn(Scratch() / row.linkFree));

    EXPECT_EQ(static_cast<bool>(CreateKey(HKEY_CURRENT_USER, L"A")), row.error == 0);
    EXPECT_EQ(stand_in::LastReason().error, row.error);
    stand_in::CloseRegistryFile();
    stand_in::FollowNoLinksIn({});
    // The target appears just when a link was there and was followed; a refused link must not
    // create it.
    EXPECT_EQ(std::filesystem::exists(outside), row.link && row.error == 0);
    // The link must still be a link afterwards, not replaced by a file of its name.
    EXPECT_EQ(std::filesystem::is_symlink(Scratch() / "real/registry.db"), row.link);
  }
  setenv("EKAD_REGISTRY", given.c_str(), /*replace=*/1);
}

}  // namespace
