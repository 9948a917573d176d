/*
 * Starts ekad-host through the shell and judges it from outside: by its exit status, its two
 * output streams and the files it leaves in the scratch folder. A test first lays out modules,
 * drawings or damaged copies there, then calls Host for an Outcome, or the base class's Run and
 * ExpectOneLine where out_ and error_ are enough. Those two members hold the latest run only, so a
 * check that reads them must come before the next run. The last test starts no program: it
 * compares the README with the example's sources.
 */
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "tests/app/HostProgram.h"
#include "tests/support/ModuleFiles.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Gives commands of command modules through ekad-host, in the scratch folder.
class CommandModule : public HostProgram {
 protected:
  // Holds its own copies of the streams, so that a result can still be read after the next run has
  // overwritten out_ and error_.
  struct Outcome {
    int status;  // -1 when a signal ended the program.
    std::string out, error;
  };

  Outcome Host(const std::string& arguments) {
    const int status = Run(arguments);
    return {status, out_, error_};
  }
};

TEST_F(CommandModule, GivesACommandOnANewDrawingOrOnAFileAndSavesOnlyWhenTold) {
  Outcome ran = Host("run ExampleModule.kem DrawDistribution --save room.drawing");
  ASSERT_EQ(ran.status, 0) << ran.error;
  EXPECT_EQ(ran.out, "A distribution over 4 corners\n");

  // By the command's local name, in another letter case.
  ran = Host("run examplemodule.kem count room.drawing");
  ASSERT_EQ(ran.status, 0) << ran.error;
  EXPECT_EQ(ran.out, "Entities in the model space: 1\n");

  // The file holds one entity here. Had the next run saved its drawing, there would be two and the
  // bytes would differ.
  const std::string saved = Contents(Scratch() / "room.drawing");
  ASSERT_EQ(Host("run ExampleModule.kem DrawDistribution room.drawing").status, 0);
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both drawings in full when they
  // differ.
  EXPECT_TRUE(Contents(Scratch() / "room.drawing") == saved) << "saved without --save";

  ASSERT_EQ(Host("run ExampleModule.kem DrawDistribution room.drawing --save room.drawing").status, 0);
  // One entity from the first save and one from the run just above make 2. A 3 would mean that the
  // run without --save had left its entity in the file too.
  EXPECT_EQ(Host("run ExampleModule.kem CountEntities room.drawing").out, "Entities in the model space: 2\n");
  EXPECT_THAT(Host("show room.drawing").out, HasSubstr(" 2  XevrReDVarLineZone\n"));
}

TEST_F(CommandModule, AFailureIsOneLineThatNamesTheModuleOrTheCommand) {
  const struct {
    // The words after `run`, the exact standard output, and the start of the error after
    // "ekad-host: ". A line that ends in \n here is pinned to its end; after any other the program
    // may add more words.
    const char *arguments, *printed, *line;
  } cases[] = {
      {"Nothing.kem CountEntities", "", "Nothing.kem: no such module"},
      {"ExampleModule.kem Frobnicate", "", "Frobnicate: no such command in ExampleModule.kem"},
      {"./notes.kem CountEntities", "", "./notes.kem: not a module"},
      {"./cut1000.kem X", "", "./cut1000.kem: cut short"},
      {"./cut5000.kem X", "", "./cut5000.kem: cut short"},
      {"./cut20000.kem X", "", "./cut20000.kem: cut short"},
      {"./cut200000.kem X", "", "./cut200000.kem: cut short"},
      {"./cut2000000.kem X", "", "./cut2000000.kem: cut short"},
      {"./machine.kem X", "", "./machine.kem: built for another processor"},
      {"./class.kem X", "", "./class.kem: built for another processor"},
      {"./order.kem X", "", "./order.kem: built for another processor"},
      {"TestNoEntry.kem X", "", "TestNoEntry.kem: the module has no entry point"},
      {"TestOtherVersion.kem X", "", "TestOtherVersion.kem: the module is built for another interface version"},
      {". X", "", ".: is a directory"},
      {"./folder.kem X", "", "./folder.kem: is a directory"},
      {"./dangling.kem X", "", "./dangling.kem: a link to nothing"},
      {"/dev/zero X", "", "/dev/zero: not a regular file"},
      {"TestFailingCommands.kem Throw", "working\n", "Throw: out of paper"},
      {"TestFailingCommands.kem refuse", "working\n", "refuse: invalid input"},
      {"TestFailingCommands.kem LeaveOpen", "working\n", "LeaveOpen: left an object open"},
      {"TestFailingCommands.kem ThrowEmpty", "working\n", "ThrowEmpty: stopped by an exception that gives no reason"},
      {"TestFailingCommands.kem ThrowLines", "working\n", "ThrowLines: first\\nsecond\\r\\tthird\\x1b[31m\\x7f\n"},
      {"ExampleModule.kem CountEntities \"$(printf 'miss\\ning.drawing')\"", "", "miss\\ning.drawing: no such file\n"},
      {"\"$(printf 'No\\nthing.kem')\" X", "", "No\\nthing.kem: no such module"},
      // The controls from U+0080 to U+009F in UTF-8, and beside them a letter and a byte that is not UTF-8.
      {"ExampleModule.kem CountEntities \"$(printf 'miss\\302\\200\\302\\233\\302\\237\\302\\240ing\\233.drawing')\"",
       "", "miss\\u0080\\u009b\\u009f\xc2\xa0ing\x9b.drawing: no such file\n"},
      {"TestFailingCommands.kem ThrowNumber", "working\n", "ThrowNumber: stopped by an exception of type int"},
      {"TestFailingCommands.kem ThrowText", "working\n", "ThrowText: stopped by an exception of type char const*"},
      {"TestFailingCommands.kem ReadClosed", "working\n0 entities\n",
       "ReadClosed: GzDbBlockTableRecord: read while it is closed"},
      {"TestThrowsOnStartUp.kem Print", "", "TestThrowsOnStartUp.kem: threw out of its entry point as it started"},
      {"TestVersionThrows.kem Print", "", "TestVersionThrows.kem: threw out of gzrxGetApiVersion\n"},
  };
  std::ofstream(Scratch() / "notes.kem")
      << "A text file of notes, which a user may take for a module because of the ending of its name.\n";
  // The loader would die of these, inside the ELF header and program headers or inside the loaded segments.
  const std::string module = Contents(EKAD_BIN_DIR "/XEVXStyles.kem");
  // The names come out without separators, as in cut1000.kem, to match the rows above. substr
  // gives the whole module when it is shorter than the length asked for, so the last row holds
  // only while XEVXStyles.kem is longer than 2,000,000 bytes.
  for (const int length : {1'000, 5'000, 20'000, 200'000, 2'000'000}) {
    std::ofstream(Scratch() / ("cut" + std::to_string(length) + ".kem"), std::ios::binary) << module.substr(0, length);
  }
  // The names that come with the bytes must include machine, class and order, or the rows for
  // those files find nothing to open.
  for (const auto& [name, bytes] : ForOtherProcessors(module)) {
    std::ofstream(Scratch() / (name + ".kem"), std::ios::binary) << bytes;
  }
  fs::create_directory(Scratch() / "folder.kem");
  // A relative target is looked up from the link's own folder, and no nowhere.kem is made there.
  fs::create_symlink("nowhere.kem", Scratch() / "dangling.kem");
  for (const auto& row : cases) {
    SCOPED_TRACE(row.arguments);
    // Each failing run is told to save as well, so that the check for after.drawing means
    // something.
    const Outcome ran = Host(std::string("run ") + row.arguments + " --save after.drawing");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, row.printed);
    EXPECT_THAT(ran.error, testing::StartsWith(std::string("ekad-host: ") + row.line));
    // Line breaks inside a message must be printed as escapes. ThrowLines, for one, is expected
    // with a backslash and an n between "first" and "second", which leaves the final line feed as
    // the only real one.
    EXPECT_EQ(std::count(ran.error.begin(), ran.error.end(), '\n'), 1);
    // Nothing removes after.drawing between rows, so a row that writes it makes the rows after it
    // fail too.
    EXPECT_FALSE(fs::exists(Scratch() / "after.drawing"));
  }

  // Before the program's library, in the launcher.
  EXPECT_EQ(Run("--modules \"$(printf 'mod\\nules')\" run ExampleModule.kem CountEntities"), 1);
  // The folder's name holds a real line feed, which must appear as a backslash and an n. The
  // second matcher wants the name to be the last thing on the line.
  EXPECT_THAT(error_, testing::AllOf(HasSubstr(" mod\\nules"), testing::EndsWith("ules\n")));
  EXPECT_EQ(std::count(error_.begin(), error_.end(), '\n'), 1);

  // Past the command and the saving, as the host closes.
  const Outcome ran = Host("run TestThrowsOnUnload.kem Print");
  // The command has already printed its text, yet the exit status must still report the failure.
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "working\n");
  EXPECT_EQ(ran.error, "ekad-host: TestThrowsOnUnload.kem: threw out of its entry point as it was unloaded\n");
}

// The module knows only that its command library did not load; the line says why, in the loader's words where the file
// went to the loader.
TEST_F(CommandModule, ACommandLibraryThatDoesNotLoadIsOneLineThatSaysWhy) {
  const fs::path library = Scratch() / "modules/ExampleCommands.so";
  const std::string whole = Contents(EKAD_BIN_DIR "/ExampleCommands.so");
  const struct {
    const char* name;
    std::string bytes;  // Of ExampleCommands.so; none when it is missing.
    std::string reason;
  } cases[] = {
      {"needs what nothing defines", Contents(EKAD_BIN_DIR "/TestUnresolved.so"),
       "modules/ExampleCommands.so: undefined symbol: EkadNowhere"},
      {"notes", "Notes, named as a library is.\n", "modules/ExampleCommands.so: not a module"},
      {"cut short", whole.substr(0, 20'000), "modules/ExampleCommands.so: cut short"},
      {"missing", "", "ExampleCommands.so: no such module in modules"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Builds the folder anew without the library, so that nothing of the row before remains and
    // this row's bytes can take the free name.
    Substitute("ExampleCommands.so");
    if (!row.bytes.empty()) std::ofstream(library, std::ios::binary) << row.bytes;
    // The whole error is compared, not just its start. The row "cut short" expects "ekad-host:
    // CountEntities: cannot load its code from ExampleCommands.so (modules/ExampleCommands.so: cut
    // short)" and a line feed.
    ExpectOneLine("--modules modules run ExampleModule.kem CountEntities",
                  "CountEntities: cannot load its code from ExampleCommands.so (" + row.reason + ")");
  }
}

// A module given by its path runs the command library beside it, which may be newer than the module folder's.
TEST_F(CommandModule, AModuleGivenByItsPathRunsTheCommandLibraryBesideIt) {
  const fs::path rebuilt = EKAD_BIN_DIR "/rebuilt";
  fs::create_directories(Scratch() / "mine");
  fs::create_directories(Scratch() / "alone");
  fs::copy_file(rebuilt / "TestOrigin.kem", Scratch() / "mine/TestOrigin.kem");
  fs::copy_file(rebuilt / "TestOriginCommands.so", Scratch() / "mine/TestOriginCommands.so");
  fs::copy_file(rebuilt / "TestOrigin.kem", Scratch() / "alone/TestOrigin.kem");
  const struct {
    std::string module;
    // Names the build of the module and that of the library, so one line of output tells which
    // pair ran.
    const char* printed;
  } cases[] = {
      {"TestOrigin.kem", "installed module, installed library\n"},
      {"./mine/TestOrigin.kem", "rebuilt module, rebuilt library\n"},
      {"mine/testorigin.KEM", "rebuilt module, rebuilt library\n"},
      {(rebuilt / "TestOrigin.kem").string(), "rebuilt module, rebuilt library\n"},
      // Without a library beside it, the module folder's.
      {"./alone/TestOrigin.kem", "rebuilt module, installed library\n"},
  };
  for (const auto& row : cases) {
    // The quotes keep a build folder with spaces in its path as one argument.
    const Outcome ran = Host("run '" + row.module + "' Origin");
    EXPECT_EQ(ran.status, 0) << row.module << ": " << ran.error;
    EXPECT_EQ(ran.out, row.printed) << row.module;
  }
}

// As a user keeps a copy of the example in a folder of their own: the module folder gives what it links.
TEST_F(CommandModule, TheExampleRunsFromAFolderThatHoldsOnlyItAndItsCommandLibrary) {
  fs::create_directory(Scratch() / "dir");
  for (const char* file : {"ExampleModule.kem", "ExampleCommands.so"}) {
    fs::copy_file(fs::path(EKAD_BIN_DIR) / file, Scratch() / "dir" / file);
  }
  const Outcome ran = Host("run ./dir/ExampleModule.kem CountEntities");
  ASSERT_EQ(ran.status, 0) << ran.error;
  EXPECT_EQ(ran.out, "Entities in the model space: 0\n");
  // Still the two files copied above: the run has put nothing beside them, and no third file
  // helped it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Scratch() / "dir"), {}), 2);
}

// Every module comes from the module folder, loaded before any command module. A libXEVTAppCore.so beside the command
// module, or a copy of a module in a folder that LD_LIBRARY_PATH names, is never mapped, however much of it is there.
TEST_F(CommandModule, EveryModuleComesFromTheModuleFolderWhateverLiesBesideTheCommandModuleOrAlongTheLibraryPath) {
  // Without arguments this copies every module, which gives the runs with --modules a complete
  // folder to use.
  Substitute();
  fs::create_directory(Scratch() / "dir");
  for (const char* file : {"ExampleModule.kem", "ExampleCommands.so", "TestLoadedLibraries.kem"}) {
    fs::copy_file(fs::path(EKAD_BIN_DIR) / file, Scratch() / "dir" / file);
  }
  fs::create_directory(Scratch() / "cut");
  for (const char* module : kModuleFiles) {
    const std::string bytes = Contents(fs::path(EKAD_BIN_DIR) / module);
    // Half a module keeps the right name but not the whole contents, so a search that reaches this
    // folder meets a file that differs from the real one.
    std::ofstream(Scratch() / "cut" / module, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  const std::string core = Contents(EKAD_BIN_DIR "/libXEVTAppCore.so");
  const fs::path beside = Scratch() / "dir/libXEVTAppCore.so";
  const struct {
    const char* name;
    std::optional<std::size_t> length;  // None for no file.
  } besides[] = {
      {"whole", core.size()},           {"cut in its headers", 200},         {"cut at 20,000 bytes", 20'000},
      {"cut in half", core.size() / 2}, {"one byte short", core.size() - 1}, {"missing", std::nullopt},
  };
  // Six states of the file, two environments and two options make 24 cases, each with two runs of
  // the program.
  for (const auto& row : besides) {
    // Clears the file of the row before, which the row "missing" depends on. Removing a file that
    // is not there, as in the first row, is no error.
    fs::remove(beside);
    if (row.length) std::ofstream(beside, std::ios::binary) << core.substr(0, *row.length);
    // Run puts this text after its cd, so the shell expands $PWD to the scratch folder.
    for (const char* environment : {"", "export LD_LIBRARY_PATH=\"$PWD/cut\" && "}) {
      for (const char* option : {"", "--modules modules "}) {
        SCOPED_TRACE(std::string("beside it: ") + row.name + "; " + environment + option);
        limit_ = environment;
        const Outcome ran = Host(option + std::string("run ./dir/ExampleModule.kem CountEntities"));
        EXPECT_EQ(ran.status, 0) << ran.error;
        EXPECT_EQ(ran.out, "Entities in the model space: 0\n");
        // The listing stays in out_, where ExpectLoadedOnceFrom reads it, so no other run may come
        // between. A failed run ends the test, since there would be no listing to check.
        ASSERT_EQ(Run(option + std::string("run ./dir/TestLoadedLibraries.kem ListLibraries")), 0) << error_;
        // An empty option means the program's own folder. "modules" is taken from the scratch
        // folder, while an absolute path replaces the scratch folder when the two are joined.
        for (const char* module : kModuleFiles) ExpectLoadedOnceFrom(*option ? "modules" : EKAD_BIN_DIR, module);
      }
    }
  }
}

TEST(Readme, ShowsTheExampleAsItIsCompiled) {
  const std::string readme = Contents(EKAD_SOURCE_DIR "/README.md");
  const struct {
    // The quote runs from this text to the end of the source file, so a change anywhere in that
    // part must be made in the README too.
    const char *file, *from;
  } quotes[] = {
      {"/app/example/ExampleCommands.cpp", "// Lays a distribution"},
      {"/app/example/Distribution.cpp", "EkIEdFactory* FindFactory"},
  };
  for (const auto& quote : quotes) {
    const std::string source = Contents(EKAD_SOURCE_DIR + std::string(quote.file));
    // Without this stop, a text that is not found would make substr throw from the next line
    // instead of naming the file.
    ASSERT_NE(source.find(quote.from), std::string::npos) << quote.file;
    EXPECT_THAT(readme, HasSubstr(source.substr(source.find(quote.from)))) << quote.file;
  }
}

}  // namespace
