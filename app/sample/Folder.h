#pragma once

#include <filesystem>

// The folder that one run of the sample writes into, held by that run alone. The sample's lock file in it says that
// the sample's files there are its own to replace; a folder without one must hold none of them.
class SampleFolder {
 public:
  // Makes the folder when it is missing. Throws Failure before anything is written when the folder's name is no
  // UTF-8, when it holds a file of the sample's name that the sample did not write, or when another run holds it.
  explicit SampleFolder(std::filesystem::path folder);
  SampleFolder(const SampleFolder&) = delete;
  SampleFolder& operator=(const SampleFolder&) = delete;
  // Lets the next run have the folder.
  ~SampleFolder();

  const std::filesystem::path& Path() const { return path_; }

  // The files that the sample writes there, besides its lock.
  static constexpr const char* kRegistry = "registry.db";
  // Endings of the registry's files: SQLite keeps its log of changes in two beside it.
  static constexpr const char* kRegistryFiles[] = {"", "-wal", "-shm"};
  static constexpr const char* kLog = "Ekad.Log";
  static constexpr const char* kDrawing = "sample.drawing";
  static constexpr const char* kPicture = "sample.svg";

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};
