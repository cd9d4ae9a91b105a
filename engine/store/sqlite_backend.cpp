// The settings file: one SQLite table in WAL mode, every Save one transaction.
//
// Durability: synchronous=FULL. In WAL mode NORMAL already survives a killed process (a finished
// commit sits in the WAL, in the OS page cache), but it syncs the WAL only at checkpoints, so a power
// cut or an OS crash could take the last few Saves with it. FULL syncs the WAL at every commit: once
// Save returns true the change survives any crash, and a crash can only lose what was not saved.
// Saves happen after important changes, not every frame, so one fsync per Save is affordable. The
// light commits of the periodic save during play run at NORMAL: an fsync costs milliseconds, more than
// a frame can spare every few seconds, and the next full Save syncs their pages too.
#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The numbers in the type column are part of the file format: never renumber.
enum : int { kTypeInt = 0, kTypeFloat = 1, kTypeString = 2 };

constexpr int kBusyTimeoutMs = 2000;

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  int Prepare(sqlite3* db, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }

  // Steps a statement that returns no rows and leaves it ready for the next use.
  int Run() {
    const int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return rc;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

struct Connection {
  sqlite3* db = nullptr;
  bool readOnly = false;
  bool hasTable = true;  // a read-only file may be a database without our table yet: an empty store
  Statement selectAll, upsert, deleteOne, deleteAll, begin, commit, rollback, syncNormal, syncFull;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // close_v2 waits for the statements, which are finalized right after this body.
  ~Connection() { sqlite3_close_v2(db); }
};

// Why a file could not be used decides what becomes of it: only a damaged file is moved aside.
enum class Fault {
  Damaged,  // not a database, or not ours, or failing its integrity check
  Access,   // cannot be opened for writing: a read-only file or folder, missing rights
  Busy,     // another program holds it
  Other,    // out of memory, a full disk...: the file may well be fine
};

struct OpenFailure {
  std::string reason;
  Fault fault = Fault::Damaged;
};

OpenFailure failure(sqlite3* db, int rc, const char* doing) {
  std::string reason = std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {std::move(reason), Fault::Busy};
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
      return {std::move(reason), Fault::Access};
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
      return {std::move(reason), Fault::Other};
    default:
      return {std::move(reason), Fault::Damaged};
  }
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Reads every row; false (with rc set) if the table cannot be read to the end.
bool readRows(Connection& c, std::vector<std::pair<std::string, StoreValue>>* rows, int* rc) {
  sqlite3_stmt* stmt = c.selectAll.get();
  while ((*rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!rows) continue;
    std::string key = columnText(stmt, 0);
    const int stored = sqlite3_column_type(stmt, 2);
    switch (sqlite3_column_int(stmt, 1)) {
      case kTypeInt: {
        // Another program may have put a wider number here: the nearest 32-bit value, not its low bits.
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        rows->emplace_back(std::move(key), static_cast<int32_t>(std::clamp<sqlite3_int64>(
                                               v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
        break;
      }
      case kTypeFloat:
        // SQLite keeps a NaN as NULL; text or bytes under a float are no number either.
        rows->emplace_back(std::move(key), stored == SQLITE_INTEGER || stored == SQLITE_FLOAT
                                               ? static_cast<float>(sqlite3_column_double(stmt, 2))
                                               : std::numeric_limits<float>::quiet_NaN());
        break;
      case kTypeString:
        rows->emplace_back(std::move(key), columnText(stmt, 2));
        break;
      default:
        break;  // written by a newer version: not ours to interpret
    }
  }
  sqlite3_reset(stmt);
  return *rc == SQLITE_DONE;
}

// How a connection opens the file: for reading and writing, or only reading (when writing is refused),
// at last as an unchangeable file (a WAL file in a read-only folder, where SQLite cannot make its -shm).
enum class OpenMode { ReadWrite, ReadOnly, Immutable };

// A file name as an SQLite URI path: the characters that end or escape a path there are escaped.
std::string uriPath(const std::string& path) {
  std::string out;
  for (char ch : path) {
    if (ch == '%' || ch == '?' || ch == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
      out += hex;
    } else {
      out += ch;
    }
  }
  return out;
}

// Opens the file and proves it usable: readable as a database, passes the integrity check, and
// its table reads to the end.
std::variant<std::unique_ptr<Connection>, OpenFailure> openConnection(const std::string& path,
                                                                       OpenMode mode = OpenMode::ReadWrite) {
  auto c = std::make_unique<Connection>();
  int rc = SQLITE_OK;
  switch (mode) {
    case OpenMode::ReadWrite:
      rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case OpenMode::ReadOnly:
      rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READONLY, nullptr);
      break;
    case OpenMode::Immutable:
      rc = sqlite3_open_v2(("file:" + uriPath(path) + "?immutable=1").c_str(), &c->db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  if (rc != SQLITE_OK) return failure(c->db, rc, "opening");
  // Opened for writing, SQLite quietly falls back to reading a file the system will not let it write.
  c->readOnly = mode != OpenMode::ReadWrite || sqlite3_db_readonly(c->db, "main") == 1;
  sqlite3_extended_result_codes(c->db, 1);
  sqlite3_busy_timeout(c->db, kBusyTimeoutMs);
  // Until the file proves sound, closing must not checkpoint a WAL into it (or delete that WAL):
  // a broken file is kept aside exactly as it was found.
  sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  {
    Statement check;
    rc = check.Prepare(c->db, "PRAGMA integrity_check(1)");
    if (rc != SQLITE_OK) return failure(c->db, rc, "reading");
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failure(c->db, rc, "integrity check");
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return OpenFailure{"integrity check: " + verdict, Fault::Damaged};
  }
  if (c->readOnly) {
    // Nothing may be written: no journal switch, no table made. A database without the table is empty.
    Statement table;
    rc = table.Prepare(c->db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'");
    if (rc != SQLITE_OK) return failure(c->db, rc, "reading");
    rc = sqlite3_step(table.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failure(c->db, rc, "reading");
    c->hasTable = rc == SQLITE_ROW;
    if (c->hasTable) {
      rc = c->selectAll.Prepare(c->db, "SELECT key, type, value FROM settings ORDER BY key");
      if (rc != SQLITE_OK) return failure(c->db, rc, "preparing");
      if (!readRows(*c, nullptr, &rc)) return failure(c->db, rc, "reading the table");
    }
    return c;
  }
  {
    Statement mode;
    rc = mode.Prepare(c->db, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return failure(c->db, rc, "switching to WAL");
    const std::string journal = columnText(mode.get(), 0);
    if (journal != "wal") Debug::Log("Settings store: " + path + " stays in " + journal + " journal mode (no WAL here)");
  }
  rc = sqlite3_exec(c->db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failure(c->db, rc, "setting synchronous");
  rc = sqlite3_exec(c->db,
                    "CREATE TABLE IF NOT EXISTS settings ("
                    " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failure(c->db, rc, "creating the table");

  const std::pair<Statement*, const char*> statements[] = {
      {&c->syncNormal, "PRAGMA synchronous=NORMAL"},
      {&c->syncFull, "PRAGMA synchronous=FULL"},
      {&c->selectAll, "SELECT key, type, value FROM settings ORDER BY key"},
      {&c->upsert,
       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&c->deleteOne, "DELETE FROM settings WHERE key = ?1"},
      {&c->deleteAll, "DELETE FROM settings"},
      {&c->begin, "BEGIN IMMEDIATE"},
      {&c->commit, "COMMIT"},
      {&c->rollback, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements) {
    rc = statement->Prepare(c->db, sql);
    if (rc != SQLITE_OK) return failure(c->db, rc, "preparing");
  }
  if (!readRows(*c, nullptr, &rc)) return failure(c->db, rc, "reading the table");
  sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return c;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing an existing file. Returns 0 or an errno value.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot refuse by itself: check first.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Moves the file (and its WAL or journal, which belong to it) to a fresh name beside it.
std::variant<std::string, std::string> moveAside(const std::string& path) {
  const std::string base = path + ".broken-" + timestamp();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (exists(target + "-wal") || exists(target + "-journal")) continue;
    const int err = renameNoReplace(path, target);
    if (err == EEXIST) continue;
    if (err != 0) return std::variant<std::string, std::string>(std::in_place_index<1>, std::strerror(err));
    // A WAL left at the old name would be replayed into the new, empty file. An empty one holds
    // nothing worth keeping (opening the file to check it may have made it).
    for (const char* suffix : {"-wal", "-journal"}) {
      const std::string companion = path + suffix;
      if (!exists(companion)) continue;
      std::error_code ec;
      const bool empty = fs::file_size(companion, ec) == 0 && !ec;
      if (empty || renameNoReplace(companion, target + suffix) != 0) std::remove(companion.c_str());
    }
    std::remove((path + "-shm").c_str());
    return std::variant<std::string, std::string>(std::in_place_index<0>, target);
  }
  return std::variant<std::string, std::string>(std::in_place_index<1>, "no free name to move it to");
}

class SqliteBackend final : public StoreBackend {
 public:
  SqliteBackend(std::string path, std::unique_ptr<Connection> connection, std::optional<StoreProblem> problem = {})
      : path_(std::move(path)), c_(std::move(connection)), problem_(std::move(problem)) {}

  std::vector<std::pair<std::string, StoreValue>> LoadAll() override {
    std::vector<std::pair<std::string, StoreValue>> rows;
    int rc = SQLITE_OK;
    if (c_->hasTable && !readRows(*c_, &rows, &rc)) {
      Debug::Log("Settings store: reading " + path_ + " failed: " + sqlite3_errmsg(c_->db));
    }
    return rows;
  }

  bool Commit(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
              const std::vector<std::string>& deleted) override {
    // Read-only: said once when opening; every save would only fail the same way.
    if (c_->readOnly) return false;
    int rc = c_->begin.Run();
    bool ok = rc == SQLITE_DONE;
    if (ok && clearFirst) ok = (rc = c_->deleteAll.Run()) == SQLITE_DONE;
    for (size_t i = 0; ok && i < deleted.size(); ++i) {
      bindText(c_->deleteOne.get(), 1, deleted[i]);
      ok = (rc = c_->deleteOne.Run()) == SQLITE_DONE;
    }
    for (size_t i = 0; ok && i < changed.size(); ++i) {
      sqlite3_stmt* stmt = c_->upsert.get();
      bindText(stmt, 1, changed[i].first);
      std::visit(
          [stmt](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int32_t>) {
              sqlite3_bind_int(stmt, 2, kTypeInt);
              sqlite3_bind_int(stmt, 3, value);
            } else if constexpr (std::is_same_v<T, float>) {
              sqlite3_bind_int(stmt, 2, kTypeFloat);
              sqlite3_bind_double(stmt, 3, static_cast<double>(value));
            } else {
              sqlite3_bind_int(stmt, 2, kTypeString);
              bindText(stmt, 3, value);
            }
          },
          changed[i].second);
      ok = (rc = c_->upsert.Run()) == SQLITE_DONE;
    }
    if (ok) ok = (rc = c_->commit.Run()) == SQLITE_DONE;
    if (ok) {
      failing_ = false;
      return true;
    }
    lastFailure_ = sqlite3_errmsg(c_->db);
    if (!sqlite3_get_autocommit(c_->db)) c_->rollback.Run();
    // One line per run of failures: a full disk must not flood the log with every Save.
    if (!failing_) Debug::Log("Settings store: saving to " + path_ + " failed (" + lastFailure_ + "), will retry");
    failing_ = true;
    return false;
  }

  bool CommitLight(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
                   const std::vector<std::string>& deleted) override {
    if (c_->readOnly) return false;
    c_->syncNormal.Run();
    const bool ok = Commit(clearFirst, changed, deleted);
    c_->syncFull.Run();
    return ok;
  }

  std::string Describe() const override { return path_; }
  std::string LastFailure() const override { return lastFailure_; }
  std::optional<StoreProblem> OpenProblem() const override { return problem_; }

 private:
  std::string path_;
  std::unique_ptr<Connection> c_;
  std::optional<StoreProblem> problem_;
  bool failing_ = false;
  std::string lastFailure_;
};

// Stands in when no usable file could be had: the game runs on, but nothing is saved.
class UnavailableBackend final : public StoreBackend {
 public:
  explicit UnavailableBackend(StoreProblem problem) : problem_(std::move(problem)) {}
  std::vector<std::pair<std::string, StoreValue>> LoadAll() override { return {}; }
  bool Commit(bool, const std::vector<std::pair<std::string, StoreValue>>&, const std::vector<std::string>&) override {
    return false;
  }
  std::string Describe() const override { return problem_.path; }
  std::optional<StoreProblem> OpenProblem() const override { return problem_; }

 private:
  StoreProblem problem_;
};

std::unique_ptr<StoreBackend> unavailable(StoreProblem::Kind kind, const std::string& path, const std::string& detail) {
  Debug::Log("Settings store: could not open " + path + " (" + detail + "), changes will not be saved");
  return std::make_unique<UnavailableBackend>(StoreProblem{kind, path, {}, detail});
}

// What stands at the path, when it is not a file SQLite may open: a folder, a device, a socket...
std::optional<std::string> notAFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);  // through links: what the link points at counts
  if (ec || !fs::exists(status) || fs::is_regular_file(status)) return std::nullopt;
  if (fs::is_directory(status)) return "it is a folder";
  return "it is not a regular file";
}

// The file cannot be written: read what it holds, and save nothing.
std::unique_ptr<StoreBackend> openReadOnly(const std::string& path, const std::string& whyNotWritable) {
  auto attempt = openConnection(path, OpenMode::ReadOnly);
  if (std::holds_alternative<OpenFailure>(attempt)) attempt = openConnection(path, OpenMode::Immutable);
  if (auto* c = std::get_if<std::unique_ptr<Connection>>(&attempt)) {
    Debug::Log("Settings store: " + path + " cannot be written (" + whyNotWritable +
               "), read it and will save nothing");
    return std::make_unique<SqliteBackend>(path, std::move(*c),
                                           StoreProblem{StoreProblem::Kind::ReadOnly, path, {}, whyNotWritable});
  }
  return unavailable(StoreProblem::Kind::CannotOpen, path,
                     whyNotWritable + "; reading it failed too: " + std::get<OpenFailure>(attempt).reason);
}

}  // namespace

std::unique_ptr<StoreBackend> OpenSqliteBackend(const std::string& path) {
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);  // a failure shows when opening

  // Never opened, never moved: SQLite would treat a folder as a broken file and a device as an empty one.
  if (auto what = notAFile(path)) return unavailable(StoreProblem::Kind::NotAFile, path, *what);

  auto first = openConnection(path);
  if (auto* c = std::get_if<std::unique_ptr<Connection>>(&first)) {
    if ((*c)->readOnly) {
      (*c).reset();
      return openReadOnly(path, "the file is read-only");
    }
    return std::make_unique<SqliteBackend>(path, std::move(*c));
  }
  const OpenFailure problem = std::get<OpenFailure>(first);
  switch (problem.fault) {
    case Fault::Busy: return unavailable(StoreProblem::Kind::InUse, path, problem.reason);
    case Fault::Other: return unavailable(StoreProblem::Kind::CannotOpen, path, problem.reason);
    case Fault::Access:
      if (exists(path)) return openReadOnly(path, problem.reason);
      return unavailable(StoreProblem::Kind::CannotOpen, path, problem.reason);
    case Fault::Damaged: break;
  }
  if (!exists(path)) return unavailable(StoreProblem::Kind::CannotOpen, path, problem.reason);
  const auto moved = moveAside(path);
  if (moved.index() == 1) {
    Debug::Log("Settings store: " + path + " is unusable (" + problem.reason + ") and could not be moved aside (" +
               std::get<1>(moved) + "), changes will not be saved");
    return std::make_unique<UnavailableBackend>(
        StoreProblem{StoreProblem::Kind::CannotOpen, path, {}, problem.reason + "; moving it aside failed: " + std::get<1>(moved)});
  }
  const std::string& keptAt = std::get<0>(moved);
  const StoreProblem keptAside{StoreProblem::Kind::KeptAside, path, keptAt, problem.reason};
  auto second = openConnection(path);
  if (auto* c = std::get_if<std::unique_ptr<Connection>>(&second)) {
    Debug::Log("Settings store: " + path + " could not be used (" + problem.reason + "), moved it to " + keptAt +
               " and started with an empty store");
    return std::make_unique<SqliteBackend>(path, std::move(*c), keptAside);
  }
  Debug::Log("Settings store: " + path + " could not be used (" + problem.reason + "), moved it to " + keptAt +
             " but could not create a new one (" + std::get<OpenFailure>(second).reason +
             "), changes will not be saved");
  return std::make_unique<UnavailableBackend>(keptAside);
}

}  // namespace engine
