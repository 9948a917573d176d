/*
 * Checks the action log by the lines in its file and by the errors printed on the command line.
 * The fixture points PATHBIN at the scratch folder, and Init turns the log on only if the file
 * already exists there, so a test creates the file before Init or before loading a module that
 * logs. A scope writes its START line, indents what follows by two spaces, and writes the END line
 * with the elapsed time when it is left. The log is a single shared object, so its state has to be
 * reset between tests.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "Tessary/GzEdCommandStack.h"
#include "XEVTAppCore/XevtLogUtl.h"
#include "XEVTAppSet/XEVTConfig.h"
#include "platform/host/filing/WholeFile.h"
#include "tests/_Xevt/XEVTAppCore/AppCoreTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::MatchesRegex;

const std::string kRule = "-----------------------------------------------------\n";
const auto kStartLine = MatchesRegex("Start Log    [0-3][0-9] [A-Z][a-z]+ [0-9]{2}  [0-9]{2}:[0-9]{2}:[0-9]{2}\n");

// The time has three digits that count and a fixed 0 after them, such as 0.1200. The start text
// becomes part of the pattern, so it must hold no characters that are special there.
auto EndLine(const std::string& start) { return MatchesRegex(start + "     Time : [0-9]+\\.[0-9]{3}0\n"); }

class ActionLog : public AppCoreTest {
 protected:
  ActionLog() { CFG()->SetPath(L"PATHBIN", Scratch().wstring()); }
  // Puts the shared log back to its initial state, or its indentation and its active state would
  // reach the next test.
  ~ActionLog() override { log_ = {}; }

  // Opening the stream this way empties a file that is already there.
  void CreateFile(const char* content = "") const { std::ofstream(file_) << content; }

  // With their line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream stream(file_);
    // getline drops the line end. Reaching the end of the file while reading a line means that it
    // had none, so "a\nb" gives "a\n" and "b", and a missing line end shows.
    for (std::string line; std::getline(stream, line);) lines.push_back(stream.eof() ? line : line + '\n');
    return lines;
  }

  const fs::path file_ = Scratch() / "Ekad.Log";
  XevtLogUtl& log_ = *XevtGetLogUtl();
};

TEST_F(ActionLog, WritesTheBannerAndIndentsNestedActions) {
  CreateFile();
  log_.Init();
  EXPECT_TRUE(log_.IsActive());
  {
    const XevtLogActionScope outer(L"outer");
    // Destroyed before the outer scope, which gives the order of the END lines.
    const XevtLogActionScope inner(L"inner");
    log_.WriteLn(L"100%s of \u00D812 %n", 3);
  }
  // Percent signs in the text are written as they stand, and U+00D8 comes out as the two bytes of
  // UTF-8. The literal is split after \x98 because the escape would otherwise take in the digits 1
  // and 2.
  EXPECT_THAT(Lines(), ElementsAre(kRule, kStartLine, kRule, "START : outer\n", "  START : inner\n",
                                   "    100%s of \xC3\x98"
                                   "12 %n\n",
                                   EndLine("  END   : inner"), EndLine("END   : outer")));
}

TEST_F(ActionLog, WithoutTheFileOnlyTheIndentationMoves) {
  log_.Init();
  EXPECT_FALSE(log_.IsActive());
  // Below zero the indentation does not move: the scope that follows still brings it to two
  // spaces, as the banner further down shows.
  log_.DecrementSpaces();
  const XevtLogActionScope action(L"unseen");
  log_.WriteLn(L"unseen");
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(Printed(), "");

  CreateFile("older\n");
  fs::permissions(file_, fs::perms::owner_read);
  // Init makes a read-only file writable and appends to what it holds. The scope above is still
  // open, so even the banner is indented.
  log_.Init();
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(Lines(), ElementsAre("older\n", "  " + kRule, testing::StartsWith("  Start Log"), "  " + kRule));
}

TEST_F(ActionLog, ReportsEachLineThatCannotBeWritten) {
  CreateFile();
  log_.Init();
  // A file that disappears after Init is not made again; the line is reported instead.
  fs::remove(file_);
  log_.WriteLn(L"the file is gone");
  EXPECT_FALSE(fs::exists(file_));
  // Writing to this device fails as on a full disk, which tests an error that comes after the file
  // has been opened.
  fs::create_symlink("/dev/full", file_);
  log_.WriteLn(L"the disk is full");
  EXPECT_EQ(Printed(), "Log error \nLog error \n");

  fs::remove(file_);
  CreateFile();
  // Earlier errors do not switch the log off, so it goes on as soon as the file is back.
  log_.WriteLn(L"again");
  EXPECT_THAT(Lines(), ElementsAre("again\n"));

  fs::remove(file_);
  log_.Init();
  EXPECT_FALSE(log_.IsActive());
}

TEST_F(ActionLog, TheTimeIsElapsedSecondsNotProcessorTime) {
  // Taken before the scope starts, so the time measured from here can be no shorter than the
  // logged one. Sleeping uses hardly any processor time, so a clock of that kind would miss the
  // lower bound of 0.12.
  const auto before = std::chrono::steady_clock::now();
  const XevtLogActionScope action(L"waiting");
  // Past a tenth of a second, so that every digit of the fraction counts.
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  const std::wstring text(action.GetTime().View());
  const std::chrono::duration<double> atMost = std::chrono::steady_clock::now() - before;
  EXPECT_THAT(std::stod(text.substr(text.find(L':') + 1)),
              testing::AllOf(testing::Ge(0.12), testing::Le(atMost.count())));
}

TEST_F(ActionLog, TheExampleCommandPrintsAndLogs) {
  // The file has to be there before the module is loaded, because this test does not call Init
  // itself.
  CreateFile();
  LoadModule(L"ExampleModule.kem");
  EXPECT_EQ(gzedCommandStack()->run(L"CountEntities"), Gzad::eOk);
  EXPECT_FALSE(IsMapped("ExampleCommands.so"));
  EXPECT_EQ(Printed(), "Entities in the model space: 0\n");
  EXPECT_THAT(Lines(), ElementsAre(kRule, kStartLine, kRule, "START : CountEntities\n",
                                   "  Entities in the model space: 0\n", EndLine("END   : CountEntities")));
}

// Where the host follows no link, the log follows none either: a link in its place leaves the file that it names as
// it was, its mode too, and each line is reported. A link of another folder's log is followed.
TEST_F(ActionLog, WhereTheHostFollowsNoLinkALinkInPlaceOfTheFileIsNotFollowed) {
  for (const bool followed : {false, true}) {
    SCOPED_TRACE(followed ? "the host follows no link in another folder" : "the host follows no link here");
    const fs::path other = Scratch() / (followed ? "followed" : "kept");
    std::ofstream(other) << "other\n";
    fs::permissions(other, fs::perms::owner_read);
    // Removes the link of the pass before, not the file that it names.
    fs::remove(file_);
    fs::create_symlink(other.filename(), file_);
    fs::create_directory(Scratch() / "elsewhere");
    ASSERT_TRUE(stand_in::FollowNoLinksIn(followed ? Scratch() / "elsewhere" : Scratch()));
    log_.Init();
    log_.WriteLn(L"line");
    stand_in::FollowNoLinksIn({});

    EXPECT_EQ(fs::status(other).permissions(),
              followed ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_read);
    // Three lines of the banner and the one written after it make four errors.
    EXPECT_EQ(Printed(), followed ? "" : "Log error \nLog error \nLog error \nLog error \n");
    std::string contents;
    ASSERT_EQ(stand_in::ReadWholeFile(other, contents), Gzad::eOk);
    EXPECT_EQ(contents.ends_with("line\n"), followed) << contents;
    EXPECT_TRUE(contents.starts_with("other\n"));
  }
}

}  // namespace
