#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"
#include "platform/host/Reason.h"

namespace stand_in {

// A call that fails leaves its reason in LastReason.

// Only regular files are read, so a pipe or a device cannot make the caller wait. `most` cuts the reading short.
GZ_API Gzad::ErrorStatus ReadWholeFile(const std::filesystem::path& file, std::string& bytes,
                                       std::size_t most = std::string::npos);

// Whether this user may write the file, as a replacement asks: a file without a write bit is protected from root too.
GZ_API bool MayWrite(const std::filesystem::path& file);

// Writes a temporary file beside the target, NAME.PID.tmp with NAME cut to fit, then syncs and renames it: whatever
// happens, the file is the old or the new, with the old one's mode. Where a file that this run did not make has that
// name, it stays, and the temporary file takes the first free name of the form NAME.PIDN.tmp, N a number from 1. Links
// are followed, a link to nothing to the file that it names, which is made; but in the folder of FollowNoLinksIn a name
// that is a link is refused as a loop of links is, and the name itself is what is renamed over. What the user may not
// write, or is no regular file, is refused. The temporary file is locked while it exists, so that a copy that a killed
// run left can be told from one that is being written.
//
// It is one call on whole files, which begins as it is made and ends with Commit: the steps between keep the reason
// of the first that failed, and Commit gives it.
class GZ_API FileReplacement {
 public:
  explicit FileReplacement(const std::filesystem::path& file);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Without a Commit that succeeded, nothing has changed.
  ~FileReplacement();

  // A failure shows in Commit, with the reason of the first step that failed.
  void WriteAt(std::size_t offset, std::string_view bytes);
  Gzad::ErrorStatus Commit();

 private:
  // Gives `done`. The first time that it is false, it keeps the error number that the failed step left in LastReason,
  // for Commit to give back whatever the steps after it leave there.
  bool Holds(bool done);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  bool sound_ = false;
  int error_ = 0;
};

// The same in one step.
GZ_API Gzad::ErrorStatus ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Makes `folder` the one in which the process's writes follow no link of a file's own name: replacements, the
// registry's file and those that SQLite keeps beside it, and appended text files. For a folder in which another user
// may make links, for as long as the process writes there. One folder at a time, which an empty path clears; it is
// told by its device and number, whatever name a file gives it. False, and no folder, when it cannot be looked up.
GZ_API bool FollowNoLinksIn(const std::filesystem::path& folder);
// Whether the file is in that folder.
GZ_API bool FollowsNoLinks(const std::filesystem::path& file);

}  // namespace stand_in
