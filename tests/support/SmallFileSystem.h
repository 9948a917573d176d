#pragma once

#include <filesystem>
#include <string>

// Mounts a file system of `size` bytes ("1m", "256k") of its own at the folder, which it makes, in a mount namespace
// of its own that ends with the process: for a child process. False where the machine allows no such mount.
bool MountSmallFileSystem(const std::filesystem::path& folder, const std::string& size);
