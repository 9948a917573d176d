#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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

  // A folder of copies of all the modules, in which another file stands in for one of them, or none does. Copies,
  // since the loader takes a link for the file that it names. The stand-in platform and the program's own library
  // are not modules: they come from the program's folder.
  void Substitute(const std::string& module = "", const std::string& other = "") {
    const std::filesystem::path folder = Scratch() / "modules";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(EKAD_BIN_DIR)) {
      const std::string name = file.filename().string();
      const bool library = file.extension() == ".so" || file.extension() == ".kem";
      const bool platform = name.starts_with("libTessary") || name.starts_with("libEkad") || name == "ekad-host.so";
      if (library && !platform && name != module) std::filesystem::copy_file(file, folder / name);
    }
    if (!other.empty()) std::filesystem::copy_file(std::filesystem::path(EKAD_BIN_DIR) / other, folder / module);
  }

  // Installs the build into a folder of the scratch folder.
  bool Install(const std::string& prefix) {
    const std::string command = "cd '" + Scratch().string() +
                                "' && '" CMAKE_COMMAND "' --install '" EKAD_BIN_DIR "/..' --prefix '" + prefix +
                                "' >install.log";
    return std::system(command.c_str()) == 0;
  }

  std::string out_, error_;
  // Said to the shell before the program starts.
  std::string limit_;
  // Whom the program runs as, where not the test's own user.
  std::optional<uid_t> user_;
};
