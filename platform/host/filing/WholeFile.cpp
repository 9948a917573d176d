#include "platform/host/filing/WholeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "EkCommon/ScopeExit.h"
#include "platform/host/Probes.h"
#include "platform/host/Reason.h"

namespace stand_in {
namespace {

// Keeps the reason, and gives false for the caller to return.
bool Failed(int error = errno) {
  KeepReason(error);
  return false;
}

// A refused write stands for an input-output error.
bool Allowed() { return !probes::Refuses(probes::kWrite) || Failed(EIO); }

// Repeats a read or a write until all bytes have moved.
bool Transfer(const auto& call, int descriptor, auto* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t moved = call(descriptor, bytes, size);
    if (moved < 0 && errno == EINTR) continue;
    // A file that ends too soon has changed since its size was taken.
    if (moved <= 0) return Failed(moved < 0 ? errno : EIO);
    bytes += moved;
    size -= moved;
  }
  return true;
}

// The first touch of each page is most of what it costs to read a large file.
void ReserveInLargePages(std::string& bytes, std::size_t size) {
  bytes.reserve(size);
  void* start = bytes.data();
  if (const std::size_t page = getpagesize(); std::align(page, page, start, size))
    madvise(start, size / page * page, MADV_HUGEPAGE);
}

// Makes the new file's bytes last before it takes the old one's place. A refused sync is asked of no file, so that it
// is the system's call that fails.
bool Synced(int descriptor) {
  const bool refused = probes::Refuses(probes::kSync);
  return fsync(refused ? -1 : descriptor) == 0 || Failed(refused ? EIO : errno);
}

// Makes the renaming last. The new file is in place already, so a failure here is not one of the save.
void SyncFolderOf(const std::filesystem::path& file) {
  const int folder = open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// A file without a write bit is protected from root too.
bool Writable(const std::filesystem::path& file, const struct stat& facts) {
  if ((facts.st_mode & 0222) == 0) return Failed(EACCES);
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || Failed();
}

// The folder of FollowNoLinksIn.
struct LinkFreeFolder {
  dev_t device = 0;
  ino_t number = 0;
};
std::optional<LinkFreeFolder> linkFree;

// The file through its links, or else its name itself.
int LookUp(const std::filesystem::path& file, bool followLinks, struct stat& facts) {
  return followLinks ? stat(file.c_str(), &facts) : lstat(file.c_str(), &facts);
}

// Renaming needs only the folder, so it would replace a device, a protected file or another user's file just as well.
// A missing file may be made; a file that cannot be looked up, as behind a loop of links, may not, nor a link that is
// not to be followed.
bool MayReplace(const std::filesystem::path& file, bool followLinks) {
  struct stat facts {};
  if (LookUp(file, followLinks, facts) != 0) return errno == ENOENT || Failed();
  if (S_ISLNK(facts.st_mode)) return Failed(ELOOP);
  if (!S_ISREG(facts.st_mode)) return Failed(S_ISDIR(facts.st_mode) ? EISDIR : kNotARegularFile);
  return Writable(file, facts);
}

// How many names beside the first are tried for the temporary file, where files that are not this run's have them.
constexpr int kOtherTemporaryNames = 99;

// NAME.PID.tmp beside the file, and for the `other`-th name beside it NAME.PIDother.tmp, with NAME cut where the whole
// would be longer than a file name may be.
std::filesystem::path TemporaryFor(const std::filesystem::path& file, int other) {
  const std::string ending = "." + std::to_string(getpid()) + (other > 0 ? std::to_string(other) : "") + ".tmp";
  std::string name = file.filename().native();
  name.resize(std::min(name.size(), NAME_MAX - ending.size()));
  return file.parent_path() / (name + ending);
}

// Makes the temporary file under the first of its names that is free, and locks it for as long as it is open, so that
// whoever clears the copies that killed runs left can tell it from theirs. A file that has the name already is not
// this run's, so it stays. Where such a clearer took the new file away before it was locked, it is made again. Without
// locks, as on some network file systems, it is written all the same.
int CreateLocked(const std::filesystem::path& target, std::filesystem::path& file) {
  for (int other = 0; other <= kOtherTemporaryNames;) {
    file = TemporaryFor(target, other);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST) {
      ++other;
      continue;
    }
    if (descriptor < 0) return descriptor;
    while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (struct stat facts{}; fstat(descriptor, &facts) != 0 || facts.st_nlink > 0) return descriptor;
    close(descriptor);
  }
  errno = EEXIST;
  return -1;
}

// Of a file that was opened to be read.
bool IsRegular(int descriptor, struct stat& facts) {
  if (fstat(descriptor, &facts) != 0) return Failed();
  return S_ISREG(facts.st_mode) || Failed(S_ISDIR(facts.st_mode) ? EISDIR : kNotARegularFile);
}

// The file that the name stands for, through its links. A link to nothing stands for the file that it names, which is
// then made, as the shell's `>` would. Where the links loop, the name itself, which then cannot be looked up.
std::filesystem::path BehindLinks(const std::filesystem::path& file) {
  std::error_code missing;
  if (std::filesystem::path target = std::filesystem::canonical(file, missing); !missing) return target;
  std::filesystem::path behind = file;
  // As many as the system follows in one name.
  for (int links = 0; links < 40; ++links) {
    std::error_code notALink;
    const std::filesystem::path named = std::filesystem::read_symlink(behind, notALink);
    if (notALink) return behind;
    behind = named.is_absolute() ? named : behind.parent_path() / named;
  }
  return file;
}

}  // namespace

Gzad::ErrorStatus ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::size_t most) {
  ClearReason();
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    Failed();
    return LastReason().error == ENOENT ? Gzad::eFileNotFound : Gzad::eFileAccess;
  }
  const ScopeExit release([descriptor] { close(descriptor); });
  struct stat facts {};
  if (!IsRegular(descriptor, facts)) return Gzad::eFileAccess;
  const std::size_t size = std::min(static_cast<std::size_t>(facts.st_size), most);
  ReserveInLargePages(bytes, size);
  bytes.resize(size);
  return Transfer(read, descriptor, bytes.data(), bytes.size()) ? Gzad::eOk : Gzad::eFileAccess;
}

bool MayWrite(const std::filesystem::path& file) {
  ClearReason();
  struct stat facts {};
  return (stat(file.c_str(), &facts) == 0 || Failed()) && Writable(file, facts);
}

FileReplacement::FileReplacement(const std::filesystem::path& file) {
  const bool followLinks = !FollowsNoLinks(file);
  target_ = followLinks ? BehindLinks(file) : file;
  ClearReason();
  if (!Holds(MayReplace(target_, followLinks) && Allowed())) return;
  descriptor_ = CreateLocked(target_, temporary_);
  sound_ = Holds(descriptor_ >= 0 || Failed());
  // The new file is made under the umask, which would narrow or widen the old one's mode.
  if (struct stat old{}; sound_ && LookUp(target_, followLinks, old) == 0) {
    sound_ = Holds(fchmod(descriptor_, old.st_mode & 0777) == 0 || Failed());
  }
}

// Only the temporary file that this replacement made, and while it still holds it: once it is closed, the name may be
// another's.
FileReplacement::~FileReplacement() {
  if (descriptor_ < 0) return;
  unlink(temporary_.c_str());
  close(descriptor_);
}

void FileReplacement::WriteAt(std::size_t offset, std::string_view bytes) {
  sound_ = sound_ && Holds(Allowed() && (lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) >= 0 || Failed()) &&
                           Transfer(write, descriptor_, bytes.data(), bytes.size()));
}

Gzad::ErrorStatus FileReplacement::Commit() {
  ClearReason();
  const bool written = std::exchange(sound_, false) && Allowed() && Synced(descriptor_);
  if (!written && error_ != 0) KeepReason(error_);
  if (!written || !Allowed()) return Gzad::eFileAccess;
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    Failed();
    return Gzad::eFileAccess;
  }
  // Only now, since its lock tells that it is still being written. Its bytes are on the disk already.
  close(std::exchange(descriptor_, -1));
  SyncFolderOf(target_);
  return Gzad::eOk;
}

bool FileReplacement::Holds(bool done) {
  if (!done && error_ == 0) error_ = LastReason().error;
  return done;
}

Gzad::ErrorStatus ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  FileReplacement replacement(file);
  replacement.WriteAt(0, bytes);
  return replacement.Commit();
}

bool FollowNoLinksIn(const std::filesystem::path& folder) {
  linkFree.reset();
  struct stat facts {};
  if (folder.empty()) return true;
  if (stat(folder.c_str(), &facts) != 0) return false;
  linkFree = LinkFreeFolder{facts.st_dev, facts.st_ino};
  return true;
}

bool FollowsNoLinks(const std::filesystem::path& file) {
  struct stat facts {};
  return linkFree && stat(file.has_parent_path() ? file.parent_path().c_str() : ".", &facts) == 0 &&
         facts.st_dev == linkFree->device && facts.st_ino == linkFree->number;
}

}  // namespace stand_in
