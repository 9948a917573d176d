#include "app/sample/Folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "EkCommon/ScopeExit.h"
#include "EkCommon/Text.h"
#include "app/Failure.h"
#include "platform/host/Reason.h"
#include "platform/host/filing/WholeFile.h"

namespace {

constexpr char kLock[] = "sample.lock";

// The log is found through the host's paths, which are text.
bool IsUtf8(const std::string& name) { return ek_text::ToUtf8(ek_text::FromUtf8(name)) == name; }

// The sample's files that are replaced whole, through a temporary copy beside them.
bool IsReplacedWhole(std::string_view name) {
  return name == SampleFolder::kLog || name == SampleFolder::kDrawing || name == SampleFolder::kPicture;
}

// What a run that was killed while it replaced a file of the sample left of it: the host's temporary copy beside the
// file, NAME.PID.tmp, or another number in place of PID where that name was taken.
bool IsLeftover(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (!name.ends_with(kEnd)) return false;
  name.remove_suffix(kEnd.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
  const bool number = std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
  return number && IsReplacedWhole(name.substr(0, dot));
}

bool IsTheSamplesName(std::string_view name) {
  if (IsReplacedWhole(name)) return true;
  for (const char* ending : SampleFolder::kRegistryEndings) {
    if (name == SampleFolder::kRegistry + std::string(ending)) return true;
  }
  return IsLeftover(name);
}

// The names in the folder that pass, in order.
std::vector<std::string> Names(const std::filesystem::path& folder, bool (*passes)(std::string_view)) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    std::string name = file->path().filename().string();
    if (passes(name)) names.push_back(std::move(name));
  }
  if (error) throw Failure(folder.string() + ": " + stand_in::ErrorText(error.value()));
  std::ranges::sort(names);
  return names;
}

// Joins the names into "a, b".
std::string Listed(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + (folder / name).string();
  return list;
}

// The files that the sample writes, its lock among them, but not the copies that it removes.
bool IsWritten(std::string_view name) { return name == kLock || (IsTheSamplesName(name) && !IsLeftover(name)); }

// The sample makes no links. One of its names would let whoever made it point the sample at any file of the user.
void RequireNoLinks(const std::filesystem::path& folder) {
  std::vector<std::string> links = Names(folder, IsWritten);
  std::erase_if(links, [&](const std::string& name) {
    std::error_code ignored;
    return !std::filesystem::is_symlink(folder / name, ignored);
  });
  if (links.empty()) return;
  throw Failure(Listed(folder, links) + (links.size() == 1 ? ": a link, which the sample does not follow; remove it"
                                                           : ": links, which the sample does not follow; remove them"));
}

// Names them all, so that the user can tell an older run's folder from one that is not the sample's at all.
void RequireNoneOfTheSamplesFiles(const std::filesystem::path& folder) {
  const std::vector<std::string> names = Names(folder, IsTheSamplesName);
  if (names.empty()) return;
  throw Failure(Listed(folder, names) + ": not known to be the sample's (the folder has no " + kLock + "), so " +
                (names.size() == 1 ? "it stays as it is; remove it" : "they stay as they are; remove them") +
                " or give another --out");
}

// The sample replaces or removes its files whoever wrote them, which the folder alone allows; but it replaces none
// that the user may not write, as no replacement does. So it refuses them before it writes anything, in one line that
// names those of the first reason; the lock it only locks.
void RequireWritable(const std::filesystem::path& folder) {
  std::vector<std::string> refused;
  std::string reason;
  for (std::string& name : Names(folder, IsWritten)) {
    if (name == kLock || stand_in::MayWrite(folder / name)) continue;
    if (reason.empty()) reason = stand_in::LastReason().words;
    if (stand_in::LastReason().words == reason) refused.push_back(std::move(name));
  }
  if (!refused.empty()) throw Failure(Listed(folder, refused) + ": " + reason);
}

// For reading, or else for writing, whichever the user may.
int OpenToLock(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor >= 0 || errno != EACCES) return descriptor;
  return open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
}

// Only once the folder is held, since another run of the sample may be writing these. A run that writes a temporary
// copy, such as a show that draws into the folder, holds a lock on it until the copy takes its file's place; so only
// those that nobody holds are removed. The lock is held here until the copy is gone, so that a run that has just made
// it, and waits for the lock, then finds it gone.
void RemoveLeftovers(const std::filesystem::path& folder) {
  for (const std::string& name : Names(folder, IsLeftover)) {
    const std::filesystem::path file = folder / name;
    const int descriptor = OpenToLock(file);
    // A link, or a pipe that nobody reads, is no copy that a run writes. Of any other that cannot be opened, it is
    // not known.
    if (descriptor < 0 && errno != ELOOP && errno != ENXIO) continue;
    const ScopeExit release([descriptor] {
      if (descriptor >= 0) close(descriptor);
    });
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
    if (std::error_code error; !std::filesystem::remove(file, error) && error) {
      throw Failure(file.string() + ": " + stand_in::ErrorText(error.value()));
    }
  }
}

}  // namespace

SampleFolder::SampleFolder(const std::filesystem::path& folder) {
  if (!IsUtf8(folder.native())) throw Failure(folder.string() + ": the name is not UTF-8, as the sample needs");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure(folder.string() + ": " + stand_in::ErrorText(error.value()));

  RequireNoLinks(folder);
  const std::filesystem::path lock = folder / kLock;
  lock_ = open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (lock_ < 0 && errno == ENOENT) {
    RequireNoneOfTheSamplesFiles(folder);
    lock_ = open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  }
  if (lock_ < 0) throw Failure(lock.string() + ": " + stand_in::ErrorText(errno));
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(lock_);
    if (reason == EWOULDBLOCK) throw Failure(folder.string() + ": in use by another run of the sample");
    throw Failure(lock.string() + ": " + stand_in::ErrorText(reason));
  }
  try {
    RequireWritable(folder);
    RemoveLeftovers(folder);
    // A link made once the folder is checked is not followed either.
    if (!stand_in::FollowNoLinksIn(folder)) throw Failure(folder.string() + ": " + stand_in::ErrorText(errno));
  } catch (...) {
    close(lock_);
    throw;
  }
}

SampleFolder::~SampleFolder() {
  stand_in::FollowNoLinksIn({});
  close(lock_);
}
