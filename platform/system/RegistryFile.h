#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Tessary/Gzad.h"

struct sqlite3;
struct sqlite3_stmt;

namespace stand_in {

// Runs an SQL statement up to its first row. What is read from it is valid as long as the query lives.
class RegistryQuery {
 public:
  template <class... Parameters>
  explicit RegistryQuery(sqlite3_stmt* statement, const Parameters&... parameters) : statement_(statement) {
    [[maybe_unused]] int index = 0;
    if (statement_ && (Bind(++index, parameters) && ...)) Step();
  }
  RegistryQuery(const RegistryQuery&) = delete;
  RegistryQuery& operator=(const RegistryQuery&) = delete;
  ~RegistryQuery();

  bool Failed() const { return result_ == kFailed; }
  bool HasRow() const { return result_ == kRow; }

  // The columns of the first row.
  std::int64_t Integer(int column) const;
  std::string_view Bytes(int column) const;

 private:
  enum Result { kRow, kDone, kFailed };

  bool Bind(int index, std::int64_t number);
  bool Bind(int index, std::string_view text);
  bool Bind(int index, std::span<const std::byte> bytes);
  void Step();

  sqlite3_stmt* statement_;
  Result result_ = kFailed;
};

// The SQLite file that holds the registry: the one that EKAD_REGISTRY names, else ekad/registry.db in the user's
// configuration folder. A file that is damaged, is no registry or cannot be written is left as it is, and not used.
// Why opening it or a statement on it failed is kept in LastReason; each call of the registry clears that first.
class RegistryFile {
 public:
  static constexpr std::int64_t kCurrentUser = 1;
  static constexpr std::int64_t kLocalMachine = 2;

  // Opens the file on first use, and with `create` makes it when it is missing. Null when that fails.
  static RegistryFile* Get(bool create);
  static bool Exists();

  // `sql` is a literal: its prepared statement is kept.
  template <class... Parameters>
  RegistryQuery Query(std::string_view sql, const Parameters&... parameters) {
    return RegistryQuery(Prepared(sql), parameters...);
  }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  bool Open(bool create);
  // These keep the reason, SQLite's last error for the second, and give false.
  static bool Fault(std::string reason);
  bool SystemFault() const;
  // Where the file could not be made, the reason may be its folder's.
  bool CreationFault(const std::filesystem::path& file) const;
  bool MakeTables();
  bool Execute(const char* script);
  sqlite3_stmt* Prepared(std::string_view sql);

  std::unique_ptr<sqlite3, Closer> connection_;
  std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

// Lets go of the file until its next use, as the host does when it stops. A process must do so before it forks.
GZ_API void CloseRegistryFile();

}  // namespace stand_in
