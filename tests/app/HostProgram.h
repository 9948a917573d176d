#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/filing/WholeFile.h"
#include "tests/support/HostTest.h"

// The whole of a file; a test that cannot read it fails.
inline std::string Contents(const std::filesystem::path& file) {
  std::string bytes;
  EXPECT_EQ(stand_in::ReadWholeFile(file, bytes), Gzad::eOk) << file;
  return bytes;
}

// Like std::system, as the user of that number and its group of the same number, which only root may become.
inline int SystemAs(uid_t user, const std::string& command) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    }
    _exit(127);
  }
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return status;
}

// The file names of the six modules, in the order in which the program loads them.
inline constexpr const char* kModuleFiles[] = {EKAD_MODULES};

// Runs ekad-host in the scratch folder, as a user would.
class HostProgram : public HostTest {
 protected:
  // The exit status; -1 when a signal ended the program.
  int Run(const std::string& arguments, const std::string& output = "stdout",
          const std::string& program = EKAD_BIN_DIR "/ekad-host") {
    const std::string command = "cd '" + Scratch().string() + "' && " + limit_ + "exec '" + program + "' " + arguments +
                                " >" + output + " 2>stderr";
    const int status = user_ ? SystemAs(*user_, command) : std::system(command.c_str());
    out_ = output == "stdout" ? Contents(Scratch() / "stdout") : "";
    error_ = Contents(Scratch() / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void ExpectOneLine(const std::string& arguments, const std::string& line, int status = 1) {
    EXPECT_EQ(Run(arguments), status) << arguments;
    EXPECT_EQ(error_, "ekad-host: " + line + "\n") << arguments;
  }

  // A folder of copies of the six modules, of the example's command module and its library, which the sample gives,
  // and of TestLoadedLibraries.kem, in which another file stands in for one of them, or none does. Copies, since the
  // loader takes a link for the file that it names. The stand-in platform and the program's own library are not
  // modules: they come from the program's folder.
  void Substitute(const std::string& module = "", const std::string& other = "") {
    const std::filesystem::path folder = Scratch() / "modules";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const auto copy = [&](const std::string& name) {
      if (name != module) std::filesystem::copy_file(std::filesystem::path(EKAD_BIN_DIR) / name, folder / name);
    };
    for (const char* name : kModuleFiles) copy(name);
    for (const char* name : {"ExampleModule.kem", "ExampleCommands.so", "TestLoadedLibraries.kem"}) copy(name);
    if (!other.empty()) std::filesystem::copy_file(std::filesystem::path(EKAD_BIN_DIR) / other, folder / module);
  }

  // After a run of TestLoadedLibraries.kem's command ListLibraries, which printed the file of each library in the
  // process: that the file of that name is once among them, and from the folder.
  void ExpectLoadedOnceFrom(const std::filesystem::path& folder, const std::filesystem::path& name) const {
    std::istringstream lines(out_);
    std::vector<std::filesystem::path> loaded;
    for (std::string line; std::getline(lines, line);) loaded.push_back(Scratch() / line);
    const auto found = std::ranges::find(loaded, name, &std::filesystem::path::filename);
    ASSERT_NE(found, loaded.end()) << name << " is loaded";
    EXPECT_TRUE(std::filesystem::equivalent(found->parent_path(), Scratch() / folder))
        << *found << " is from " << folder;
    EXPECT_EQ(std::ranges::count(loaded, name, &std::filesystem::path::filename), 1) << name << " is loaded once";
  }

  // Installs the build into a folder of the scratch folder.
  bool Install(const std::string& prefix) {
    const std::string command = "cd '" + Scratch().string() +
                                "' && '" CMAKE_COMMAND "' --install '" EKAD_BIN_DIR "/..' --prefix '" + prefix +
                                "' >install.log";
    return std::system(command.c_str()) == 0;
  }

  // The unprivileged user of BecomePlainUser.
  static constexpr uid_t kPlainUser = 65534;

  // Has the program run from here on as kPlainUser, which only root may have it do, in a scratch folder that any user
  // may write into. Empty when it does; else why not, for the test to skip with.
  std::string BecomePlainUser() {
    if (geteuid() != 0) return "runs only as root, which can run the program as another user";
    std::filesystem::permissions(Scratch(), std::filesystem::perms::all);
    user_ = kPlainUser;
    if (Run("--version") == 0) return {};
    user_.reset();
    return "user " + std::to_string(kPlainUser) + " cannot run the program here: " + error_;
  }

  std::string out_, error_;
  // Said to the shell before the program starts.
  std::string limit_;
  // Whom the program runs as, where not the test's own user.
  std::optional<uid_t> user_;
};
