/*
 * Puts a size-limited tmpfs on a new folder, stopping at the first step that fails.
 */
#include "tests/support/SmallFileSystem.h"

#include <sched.h>
#include <sys/mount.h>

bool MountSmallFileSystem(const std::filesystem::path& folder, const std::string& size) {
  std::filesystem::create_directory(folder);
  // Mounts are made private first, or the new one could propagate to the namespace the process
  // came from.
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("ekad-test", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}
