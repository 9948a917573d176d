#pragma once

#include <filesystem>

// The folder that one run of the sample writes into, held by that run alone. The sample's lock file in it says that
// the files of the sample's names there are its own to replace, whoever wrote them; a folder without one must hold
// none of them. The temporary copies that a run that was killed leaves of its files, NAME.PID.tmp, count among them.
class SampleFolder {
 public:
  // Makes the folder when it is missing, and removes those temporary copies from it that no run is writing. Throws
  // Failure before anything is written when the folder's name is no UTF-8, when a file of the sample's names or its
  // lock there is a link, when it holds a file of the sample's names but no lock, when another run holds it, or when
  // it holds a file of the sample's names that the user may not write; and when a copy cannot be removed. While it is
  // held, the process's writes there follow no link (stand_in::FollowNoLinksIn), so that one made later fails them.
  explicit SampleFolder(const std::filesystem::path& folder);
  SampleFolder(const SampleFolder&) = delete;
  SampleFolder& operator=(const SampleFolder&) = delete;
  // Lets the next run have the folder, and links there be followed again.
  ~SampleFolder();

  // The files that the sample writes there, besides its lock.
  static constexpr const char* kRegistry = "registry.db";
  // What follows kRegistry in the names of the registry's files: none for the file itself, then those beside it that
  // SQLite makes and removes, its journal and the two in which it keeps its log of changes.
  static constexpr const char* kRegistryEndings[] = {"", "-journal", "-wal", "-shm"};
  static constexpr const char* kLog = "Ekad.Log";
  static constexpr const char* kDrawing = "sample.drawing";
  static constexpr const char* kPicture = "sample.svg";

 private:
  int lock_ = -1;
};
