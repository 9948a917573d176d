#include "app/sample/Folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "EkCommon/Text.h"
#include "app/Failure.h"
#include "platform/host/filing/WholeFile.h"

namespace {

constexpr char kLock[] = "sample.lock";

// The log is found through the host's paths, which are text.
bool IsUtf8(const std::string& name) { return ek_text::ToUtf8(ek_text::FromUtf8(name)) == name; }

// Names them all, so that the user can tell an older run's folder from one that is not the sample's at all.
void RequireNoneOfTheSamplesFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files = {SampleFolder::kLog, SampleFolder::kDrawing, SampleFolder::kPicture};
  for (const char* ending : SampleFolder::kRegistryEndings)
    files.emplace_back(SampleFolder::kRegistry + std::string(ending));
  std::string found;
  int count = 0;
  for (const std::filesystem::path& file : files) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / file, ignored))) {
      found += (count++ == 0 ? "" : ", ") + (folder / file).string();
    }
  }
  if (count == 0) return;
  throw Failure(found + ": not known to be the sample's (the folder has no " + kLock + "), so " +
                (count == 1 ? "it stays as it is; remove it" : "they stay as they are; remove them") +
                " or give another --out");
}

}  // namespace

SampleFolder::SampleFolder(const std::filesystem::path& folder) {
  if (!IsUtf8(folder.native())) throw Failure(folder.string() + ": the name is not UTF-8, as the sample needs");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure(folder.string() + ": " + stand_in::ErrorText(error.value()));

  const std::filesystem::path lock = folder / kLock;
  lock_ = open(lock.c_str(), O_RDWR | O_CLOEXEC);
  if (lock_ < 0 && errno == ENOENT) {
    RequireNoneOfTheSamplesFiles(folder);
    lock_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  }
  if (lock_ < 0) throw Failure(lock.string() + ": " + stand_in::ErrorText(errno));
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(lock_);
    if (reason == EWOULDBLOCK) throw Failure(folder.string() + ": in use by another run of the sample");
    throw Failure(lock.string() + ": " + stand_in::ErrorText(reason));
  }
}

SampleFolder::~SampleFolder() { close(lock_); }
