#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/app/HostProgram.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Gives commands of command modules through ekad-host, in the scratch folder.
class CommandModule : public HostProgram {
 protected:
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

  const std::string saved = Contents(Scratch() / "room.drawing");
  ASSERT_EQ(Host("run ExampleModule.kem DrawDistribution room.drawing").status, 0);
  EXPECT_TRUE(Contents(Scratch() / "room.drawing") == saved) << "saved without --save";

  ASSERT_EQ(Host("run ExampleModule.kem DrawDistribution room.drawing --save room.drawing").status, 0);
  EXPECT_EQ(Host("run ExampleModule.kem CountEntities room.drawing").out, "Entities in the model space: 2\n");
  EXPECT_THAT(Host("show room.drawing").out, HasSubstr(" 2  XevrReDVarLineZone\n"));
}

TEST_F(CommandModule, AFailureIsOneLineThatNamesTheModuleOrTheCommand) {
  const struct {
    const char *arguments, *printed, *line;
  } cases[] = {
      {"Nothing.kem CountEntities", "", "Nothing.kem: no such module"},
      {"ExampleModule.kem Frobnicate", "", "Frobnicate: no such command in ExampleModule.kem"},
      {"./notes.kem CountEntities", "", "./notes.kem: invalid ELF header"},
      {"TestFailingCommands.kem Throw", "working\n", "Throw: out of paper"},
      {"TestFailingCommands.kem refuse", "working\n", "refuse: invalid input"},
      {"TestFailingCommands.kem LeaveOpen", "working\n", "LeaveOpen: left an object open"},
      {"TestFailingCommands.kem ThrowNumber", "working\n", "ThrowNumber: stopped by an exception of type int"},
      {"TestFailingCommands.kem ThrowText", "working\n", "ThrowText: stopped by an exception of type char const*"},
      {"TestFailingCommands.kem ReadClosed", "working\n0 entities\n",
       "ReadClosed: GzDbBlockTableRecord: read while it is closed"},
      {"TestThrowsOnStartUp.kem Print", "", "TestThrowsOnStartUp.kem: the module did not start"},
  };
  std::ofstream(Scratch() / "notes.kem")
      << "A text file of notes, which a user may take for a module because of the ending of its name.\n";
  for (const auto& row : cases) {
    SCOPED_TRACE(row.arguments);
    const Outcome ran = Host(std::string("run ") + row.arguments + " --save after.drawing");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, row.printed);
    EXPECT_THAT(ran.error, testing::StartsWith(std::string("ekad-host: ") + row.line));
    EXPECT_EQ(std::count(ran.error.begin(), ran.error.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(Scratch() / "after.drawing"));
  }

  // Past the command and the saving, as the host closes.
  const Outcome ran = Host("run TestThrowsOnUnload.kem Print");
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "working\n");
  EXPECT_EQ(ran.error, "ekad-host: TestThrowsOnUnload.kem: threw out of its entry point as it was unloaded\n");
}

TEST(Readme, ShowsTheExampleAsItIsCompiled) {
  const std::string readme = Contents(EKAD_SOURCE_DIR "/README.md");
  const struct {
    const char *file, *from;
  } quotes[] = {
      {"/app/example/ExampleCommands.cpp", "// Lays a distribution"},
      {"/app/example/Distribution.cpp", "EkIEdFactory* FindFactory"},
  };
  for (const auto& quote : quotes) {
    const std::string source = Contents(EKAD_SOURCE_DIR + std::string(quote.file));
    ASSERT_NE(source.find(quote.from), std::string::npos) << quote.file;
    EXPECT_THAT(readme, HasSubstr(source.substr(source.find(quote.from)))) << quote.file;
  }
}

}  // namespace
