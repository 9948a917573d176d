#include "platform/system/RegistryFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/host/Host.h"
#include "platform/host/Reason.h"
#include "platform/host/filing/WholeFile.h"

namespace stand_in {
namespace {

constexpr int kPatienceInMilliseconds = 10'000;

// `folded` is the name in upper case. Key numbers are never used twice, so an open key that another process deletes
// cannot turn into a different one. The application id spells "Ekad".
constexpr char kTables[] = R"(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS keys (
    id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER REFERENCES keys ON DELETE CASCADE,
    folded TEXT NOT NULL, name TEXT NOT NULL, UNIQUE (parent, folded));
  CREATE TABLE IF NOT EXISTS entries (
    key INTEGER REFERENCES keys ON DELETE CASCADE, folded TEXT, name TEXT NOT NULL,
    type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (key, folded)) WITHOUT ROWID;
  INSERT OR IGNORE INTO keys VALUES (1, NULL, '', 'HKEY_CURRENT_USER'), (2, NULL, '', 'HKEY_LOCAL_MACHINE');
  PRAGMA application_id = 0x456B6164;
  COMMIT;)";
constexpr std::int64_t kApplicationId = 0x456B6164;

std::unique_ptr<RegistryFile> openFile;
const Component kComponent(nullptr, CloseRegistryFile);

std::filesystem::path Variable(const char* name) {
  const char* const value = std::getenv(name);
  return value ? value : "";
}

// Absolute, so that SQLite reads no special meaning into the name. Empty when the environment names no place.
std::filesystem::path Location() {
  std::filesystem::path file = Variable("EKAD_REGISTRY");
  if (file.empty()) {
    std::filesystem::path folder = Variable("XDG_CONFIG_HOME");
    if (!folder.is_absolute()) folder = Variable("HOME") / ".config";
    if (!folder.is_absolute()) return {};
    file = folder / "ekad" / "registry.db";
  }
  std::error_code ignored;
  return std::filesystem::absolute(file, ignored);
}

// Keeps SQLite's last error: the system's reason where it is the system's, else SQLite's own words. SQLite keeps the
// system's error number only for a failed read, write or open, so only then is it the reason.
void KeepReasonOf(sqlite3* connection) {
  const int code = sqlite3_errcode(connection) & 0xff;
  int error = code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(connection) : 0;
  if (code == SQLITE_FULL) error = ENOSPC;
  if (sqlite3_extended_errcode(connection) == SQLITE_CANTOPEN_SYMLINK) error = ELOOP;
  if (error != 0) {
    KeepReason(error);
  } else {
    KeepReason(sqlite3_errmsg(connection));
  }
}

}  // namespace

RegistryQuery::~RegistryQuery() { sqlite3_reset(statement_); }

std::int64_t RegistryQuery::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view RegistryQuery::Bytes(int column) const {
  const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

bool RegistryQuery::Bind(int index, std::int64_t number) {
  return sqlite3_bind_int64(statement_, index, number) == SQLITE_OK;
}

bool RegistryQuery::Bind(int index, std::string_view text) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): inside SQLite's constant.
  return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool RegistryQuery::Bind(int index, std::span<const std::byte> bytes) {
  if (bytes.empty()) return sqlite3_bind_zeroblob(statement_, index, 0) == SQLITE_OK;
  return sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_STATIC) == SQLITE_OK;
}

void RegistryQuery::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) result_ = kRow;
  if (code == SQLITE_DONE) result_ = kDone;
  // What fails after a failure of the same call, such as the rollback that follows it, is no reason of its own.
  if (result_ == kFailed && LastReason().words.empty()) KeepReasonOf(sqlite3_db_handle(statement_));
}

void RegistryFile::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void RegistryFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

RegistryFile* RegistryFile::Get(bool create) {
  if (!openFile) {
    auto file = std::make_unique<RegistryFile>();
    if (file->Open(create)) openFile = std::move(file);
  }
  return openFile.get();
}

bool RegistryFile::Exists() {
  std::error_code ignored;
  return std::filesystem::exists(Location(), ignored);
}

bool RegistryFile::Open(bool create) {
  const std::filesystem::path file = Location();
  if (file.empty()) return Fault("neither EKAD_REGISTRY nor HOME names a place for it");
  std::error_code ignored;
  if (create) std::filesystem::create_directories(file.parent_path(), ignored);

  // SQLite opens the files beside it without following links, but follows them to the registry's own, unless told
  // not to: then it refuses a link anywhere in the name, so the folder is named without the links that lead to it.
  const bool followLinks = !FollowsNoLinks(file);
  std::filesystem::path opened = file;
  if (!followLinks) {
    if (std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), ignored); !ignored)
      opened = folder / file.filename();
  }
  sqlite3* connection = nullptr;
  const int flags =
      SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | (followLinks ? 0 : SQLITE_OPEN_NOFOLLOW);
  const int code = sqlite3_open_v2(opened.c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  if (code != SQLITE_OK) return create ? CreationFault(file) : SystemFault();
  if (sqlite3_db_readonly(connection, "main") != 0) return Fault("it is read-only");
  sqlite3_busy_timeout(connection, kPatienceInMilliseconds);

  // With a write-ahead log, this level keeps the file sound through any crash without a sync for each change.
  if (!Execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL")) return SystemFault();
  {
    const RegistryQuery state = Query(
        "SELECT application_id, (SELECT count(*) FROM sqlite_schema), quick_check"
        " FROM pragma_application_id, pragma_quick_check");
    if (!state.HasRow() || state.Bytes(2) != "ok") return Fault("it is damaged, or no SQLite file");
    const bool blank = state.Integer(0) == 0 && state.Integer(1) == 0;
    if (!blank) return state.Integer(0) == kApplicationId || Fault("it holds no registry of Ekad");
  }
  return MakeTables() || SystemFault();
}

bool RegistryFile::MakeTables() {
  // SQLite does not wait here for another process that is setting up the same file.
  for (int waited = 0; !Execute("PRAGMA journal_mode = WAL"); waited += sqlite3_sleep(1)) {
    if (sqlite3_errcode(connection_.get()) != SQLITE_BUSY || waited >= kPatienceInMilliseconds) return false;
  }
  return Execute(kTables);
}

bool RegistryFile::Execute(const char* script) {
  return sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* RegistryFile::Prepared(std::string_view sql) {
  auto& kept = statements_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    kept.reset(statement);
  }
  return kept.get();
}

bool RegistryFile::Fault(std::string reason) {
  KeepReason(std::move(reason));
  return false;
}

bool RegistryFile::SystemFault() const {
  KeepReasonOf(connection_.get());
  return false;
}

bool RegistryFile::CreationFault(const std::filesystem::path& file) const {
  // Refused the file for reading and writing, SQLite tries it for reading alone, which fails for a file that is not
  // there. Why it could not be made is then the folder's.
  if (sqlite3_system_errno(connection_.get()) == ENOENT &&
      faccessat(AT_FDCWD, file.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    KeepReason(errno);
    return false;
  }
  return SystemFault();
}

void CloseRegistryFile() { openFile.reset(); }

}  // namespace stand_in
