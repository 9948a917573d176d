#include "platform/host/filing/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "EkCommon/ScopeExit.h"
#include "platform/host/Probes.h"

namespace stand_in {
namespace {

bool Allowed() { return !probes::Refuses(probes::kWrite); }

// Repeats a read or a write until all bytes have moved.
bool Transfer(const auto& call, int descriptor, auto* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t moved = call(descriptor, bytes, size);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    bytes += moved;
    size -= moved;
  }
  return true;
}

bool WriteAndSync(const std::filesystem::path& file, const std::filesystem::path& model,
                  std::initializer_list<std::string_view> pieces) {
  const int descriptor = Allowed() ? open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666) : -1;
  if (descriptor < 0) return false;
  if (struct stat old{}; stat(model.c_str(), &old) == 0) fchmod(descriptor, old.st_mode & 0777);
  const auto put = [&](std::string_view piece) {
    return Allowed() && Transfer(write, descriptor, piece.data(), piece.size());
  };
  const bool written = std::ranges::all_of(pieces, put) && Allowed() && fsync(descriptor) == 0;
  return close(descriptor) == 0 && written;
}

// Makes the renaming last. The new file is in place already, so a failure here is not one of the save.
void SyncFolderOf(const std::filesystem::path& file) {
  const int folder = open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// Renaming would replace a device or a protected file just as well.
bool MayReplace(const std::filesystem::path& file) {
  struct stat facts {};
  return stat(file.c_str(), &facts) != 0 || (S_ISREG(facts.st_mode) && (facts.st_mode & 0222) != 0);
}

std::filesystem::path BehindLinks(const std::filesystem::path& file) {
  std::error_code missing;
  const std::filesystem::path target = std::filesystem::canonical(file, missing);
  return missing ? file : target;
}

}  // namespace

Gzad::ErrorStatus ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::size_t most) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? Gzad::eFileNotFound : Gzad::eFileAccess;
  const ScopeExit release([descriptor] { close(descriptor); });
  struct stat facts {};
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) return Gzad::eFileAccess;
  bytes.resize(std::min(static_cast<std::size_t>(facts.st_size), most));
  return Transfer(read, descriptor, bytes.data(), bytes.size()) ? Gzad::eOk : Gzad::eFileAccess;
}

Gzad::ErrorStatus ReplaceWholeFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces) {
  const std::filesystem::path target = BehindLinks(file);
  if (!MayReplace(target)) return Gzad::eFileAccess;
  const std::filesystem::path temporary = target.native() + "." + std::to_string(getpid()) + ".tmp";
  unlink(temporary.c_str());
  if (!WriteAndSync(temporary, target, pieces) || !Allowed() || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return Gzad::eFileAccess;
  }
  SyncFolderOf(target);
  return Gzad::eOk;
}

}  // namespace stand_in
