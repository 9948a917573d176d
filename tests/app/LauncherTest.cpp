#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/app/HostProgram.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Launcher : public HostProgram {
 protected:
  // A folder with a copy of the command, of the stand-in's libraries and of the modules, where the program's library
  // would be.
  fs::path CopyProgram(const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::path& file : fs::directory_iterator(EKAD_BIN_DIR)) {
      const std::string name = file.filename().string();
      if (name == "ekad-host" || name.starts_with("libTessary") || name.starts_with("libEkad"))
        fs::copy_file(file, folder / name);
    }
    for (const char* name : kModuleFiles) fs::copy_file(fs::path(EKAD_BIN_DIR) / name, folder / name);
    return folder / "ekad-host";
  }
};

// The entries of the run paths, and of the older kind too, that readelf shows for a file; none for a file that is
// not a shared object or a program.
std::vector<std::string> RunPaths(const fs::path& file) {
  const std::string command = "readelf -d '" + file.string() + "' 2>/dev/null";
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::string> entries;
  char line[4096];
  while (pipe && fgets(line, sizeof line, pipe.get())) {
    const std::string_view text = line;
    if (text.find("(RUNPATH)") == text.npos && text.find("(RPATH)") == text.npos) continue;
    const std::size_t start = text.find('[') + 1;
    std::istringstream paths(std::string(text.substr(start, text.rfind(']') - start)));
    for (std::string entry; std::getline(paths, entry, ':');) entries.push_back(entry);
    if (text[text.rfind(']') - 1] == ':') entries.emplace_back();
  }
  return entries;
}

// The loader reads an empty entry of a run path as the folder that the user stands in.
TEST_F(Launcher, NoBinaryOfTheBuildOrOfAnInstallationLooksInTheCurrentFolder) {
  ASSERT_TRUE(Install("installed"));
  int binaries = 0;
  for (const fs::path& folder :
       {fs::path(EKAD_BIN_DIR), Scratch() / "installed/bin", Scratch() / "installed/lib/ekad"}) {
    for (const fs::path& file : fs::directory_iterator(folder)) {
      const std::vector<std::string> entries = RunPaths(file);
      binaries += !entries.empty();
      EXPECT_EQ(std::ranges::count(entries, ""), 0) << file << " has empty entries";
    }
  }
  EXPECT_GT(binaries, 20);

  // A program that stands alone, with its libraries in the current folder, does not start.
  const fs::path program = CopyProgram(Scratch() / "lone");
  for (const fs::path& file : fs::directory_iterator(Scratch() / "lone")) {
    if (file != program) fs::rename(file, Scratch() / file.filename());
  }
  constexpr int kNotStarted = 127;
  EXPECT_EQ(Run("--version", "stdout", program.string()), kNotStarted);
  EXPECT_EQ(out_, "");
  EXPECT_THAT(error_, HasSubstr("error while loading shared libraries"));
}

TEST_F(Launcher, AProgramLibraryThatIsMissingOrBadIsOneLine) {
  const fs::path program = CopyProgram(Scratch() / "tree");
  const std::string library = (Scratch() / "tree/ekad-host.so").string();
  const struct {
    std::string_view name;
    const char* copy;
    std::string line;
  } cases[] = {
      {"missing", nullptr, "ekad-host.so: no such module in " + (Scratch() / "tree").string()},
      {"without the start", "TestNotes.kem", library + ": the program's library has no EkadHostMain"},
      {"cut short", "ekad-host.so", library + ": cut short"},
      {"not a library", "", library + ": not a module"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove(library);
    if (row.copy && *row.copy) fs::copy_file(fs::path(EKAD_BIN_DIR) / row.copy, library);
    if (row.copy && !*row.copy) std::ofstream(library) << "text";
    if (row.name == "cut short") fs::resize_file(library, 20000);
    EXPECT_EQ(Run("--version", "stdout", program.string()), 1);
    EXPECT_EQ(error_, "ekad-host: " + row.line + "\n");
    EXPECT_EQ(out_, "");
  }

  // Found in any letter case, as a module is, and loaded as it was found.
  fs::remove(library);
  fs::copy_file(fs::path(EKAD_BIN_DIR) / "ekad-host.so", Scratch() / "tree/EKAD-HOST.SO");
  EXPECT_EQ(Run("--version", "stdout", program.string()), 0) << error_;
  EXPECT_THAT(out_, HasSubstr("ekad-host "));
}

// Without --modules, the modules come from the program's own folder, which must hold them whole all the same.
TEST_F(Launcher, AModuleOfItsOwnFolderThatIsMissingOrCutShortIsOneLine) {
  const fs::path program = CopyProgram(Scratch() / "tree");
  fs::copy_file(fs::path(EKAD_BIN_DIR) / "ekad-host.so", Scratch() / "tree/ekad-host.so");
  const std::string tree = (Scratch() / "tree").string();
  fs::remove(Scratch() / "tree/XEVTSymbolObj.kem");
  EXPECT_EQ(Run("--version", "stdout", program.string()), 1);
  EXPECT_EQ(error_, "ekad-host: XEVTSymbolObj.kem: no such module in " + tree + "\n");

  fs::copy_file(fs::path(EKAD_BIN_DIR) / "XEVTSymbolObj.kem", Scratch() / "tree/XEVTSymbolObj.kem");
  fs::resize_file(Scratch() / "tree/libXEVTOpt.so", 5000);
  EXPECT_EQ(Run("--version", "stdout", program.string()), 1);
  EXPECT_EQ(error_, "ekad-host: " + tree + "/libXEVTOpt.so: cut short\n");
  EXPECT_EQ(out_, "");
}

}  // namespace
