#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/host/filing/WholeFile.h"
#include "tests/support/HostTest.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
  std::string bytes;
  EXPECT_EQ(stand_in::ReadWholeFile(file, bytes), Gzad::eOk) << file;
  return bytes;
}

// Runs ekad-host in the scratch folder, as a user would.
class HostProgram : public HostTest {
 protected:
  // The exit status; -1 when a signal ended the program.
  int Run(const std::string& arguments) {
    const std::string command =
        "cd '" + Scratch().string() + "' && exec '" EKAD_BIN_DIR "/ekad-host' " + arguments + " >stdout 2>stderr";
    const int status = std::system(command.c_str());
    out_ = Contents(Scratch() / "stdout");
    error_ = Contents(Scratch() / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void ExpectOneLine(const std::string& arguments, const std::string& line) {
    EXPECT_EQ(Run(arguments), 1) << arguments;
    EXPECT_EQ(error_, "ekad-host: " + line + "\n");
  }

  // A folder of all the modules, in which another file stands in for one of them, or none does.
  void Substitute(const std::string& module, const std::string& other) {
    const fs::path folder = Scratch() / "modules";
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const fs::path& file : fs::directory_iterator(EKAD_BIN_DIR)) {
      if (file.filename() != module) fs::create_symlink(file, folder / file.filename());
    }
    if (!other.empty()) fs::create_symlink(fs::path(EKAD_BIN_DIR) / other, folder / module);
  }

  std::string out_, error_;
};

TEST_F(HostProgram, TheSampleRunsTwiceAlikeAndShowFindsWhatItSaved) {
  ASSERT_EQ(Run("sample --out a/b"), 0) << error_;
  const std::string summary = out_;
  const std::string drawing = Contents(Scratch() / "a/b/sample.drawing");
  EXPECT_THAT(summary, AllOf(HasSubstr("XEVS_COLMACH is 6"), HasSubstr("68 elements from 76 factories"),
                             HasSubstr("spacing of 150"), HasSubstr("first free 2"),
                             HasSubstr("axes 1 2 3 4 5 A B C, section A-A")));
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

TEST_F(HostProgram, ABadDrawingIsOneLineThatNamesIt) {
  ASSERT_EQ(Drawing().saveAs(Scratch() / "sound"), Gzad::eOk);
  std::string bytes = Contents(Scratch() / "sound");
  std::ofstream(Scratch() / "empty") << "";
  std::ofstream(Scratch() / "short") << bytes.substr(0, bytes.size() / 2);
  bytes.back() ^= 1;
  std::ofstream(Scratch() / "altered") << bytes;

  ExpectOneLine("show missing", "missing: no such file");
  ExpectOneLine("show empty", "empty: not a drawing file");
  ExpectOneLine("show short", "short: the data is cut short");
  ExpectOneLine("show altered", "altered: the data is damaged");
  ExpectOneLine("show sound --svg nowhere/a.svg", "nowhere/a.svg: the file cannot be read or written");
  ExpectOneLine("sample --out sound/out", "sound/out: Not a directory");
}

TEST_F(HostProgram, ABadModuleIsOneLineThatNamesIt) {
  const struct {
    const char *module, *substitute, *line;
  } cases[] = {
      {"XEVRKemDbEdit.kem", "", "XEVRKemDbEdit.kem: no such module"},
      {"XEVXStyles.kem", "TestNoEntry.kem", "XEVXStyles.kem: the module has no entry point"},
      {"XevrDgStyle.kem", "TestOtherVersion.kem", "XevrDgStyle.kem: the module is built for another interface version"},
      {"ExampleCommands.so", "", "CountEntities: cannot load its code from ExampleCommands.so"},
  };
  for (const auto& row : cases) {
    Substitute(row.module, row.substitute);
    ExpectOneLine("--modules modules sample", row.line);
  }
}

}  // namespace
