#pragma once
// The persistent key-value settings store: int, float and string values under text keys.
//
// Reads see writes at once; Save() makes every change since the last Save durable in one transaction.
// A crash loses unflushed writes and nothing else. Reading a key as another type than it was written
// gives the default. Values are kept verbatim (a NaN float stays NaN): what they may mean is the
// caller's to judge.
//
// Only a regular file that is damaged (not a database, or failing its integrity check) is kept aside
// under a new name, and the store starts empty. A file that can be read but not written is read and
// nothing new is saved; anything else (a folder, a device, a file locked by another program) is left
// untouched and the game plays on in memory. Each such case is one log line and one StoreProblem, for
// the game to tell the player.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

// Something the player should hear about their save.
struct StoreProblem {
  enum class Kind {
    KeptAside,   // the file was damaged: moved to `keptAt`, the store started empty
    NotAFile,    // the path is a folder, a device or the like: left alone, nothing is saved
    ReadOnly,    // the file or its folder cannot be written: what it held was read, nothing new is saved
    InUse,       // another program holds the file: nothing could be read, nothing is saved
    CannotOpen,  // any other reason the file could not be used: nothing is saved
    SaveFailed,  // a save during play failed (a full disk...); later saves try again
  };
  Kind kind;
  std::string path;
  std::string keptAt;  // KeptAside only
  std::string detail;  // the system's own words, for the log
};

// Where the durable copy lives. Implementations: SQLite file, and memory (for tests).
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::vector<std::pair<std::string, StoreValue>> LoadAll() = 0;
  // One atomic commit: `changed` are upserts, `deleted` keys are removed; `clearFirst` empties it first.
  virtual bool Commit(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
                      const std::vector<std::string>& deleted) = 0;
  virtual std::string Describe() const = 0;  // where the durable copy lives
  // Why the last commit failed, in the system's words (empty when unknown).
  virtual std::string LastFailure() const { return {}; }
  // What went wrong while opening, if anything (a backend that cannot save reports it here).
  virtual std::optional<StoreProblem> OpenProblem() const { return std::nullopt; }
  // A commit that may be lost in a power cut but survives the process being killed: the frequent
  // saves during play, where an fsync each time would cost more than the frame can spare.
  virtual bool CommitLight(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
                           const std::vector<std::string>& deleted) {
    return Commit(clearFirst, changed, deleted);
  }
};

// SQLite file in WAL mode. Opening a broken file moves it aside (path + ".broken-<time>") and starts empty.
std::unique_ptr<StoreBackend> OpenSqliteBackend(const std::string& path);
// Keeps its "durable" copy in memory; several opens of the same name share it, so a test can reopen.
std::unique_ptr<StoreBackend> OpenMemoryBackend(const std::string& name = "default");
void ClearMemoryBackends();

// The default file: $XDG_DATA_HOME/petnook/settings.db (or ~/.local/share/petnook/settings.db).
std::string DefaultStorePath();
// The game's default log: $XDG_STATE_HOME/petnook/petnook.log (or ~/.local/state/petnook/petnook.log).
std::string DefaultLogPath();

class SettingsStore {
 public:
  static void Open(std::unique_ptr<StoreBackend> backend);
  static void Close();  // without saving: unflushed writes are lost, as in a crash
  // True after Open. Calls made before Open work on a memory store, which does not count as open.
  static bool IsOpen();

  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Makes all changes since the last Save durable in one transaction. False if the commit failed
  // (the changes stay pending and the next Save tries again).
  static bool Save();
  // While on, frames flush pending changes once they are `seconds` of frame time old, so that a kill
  // or a crash loses at most that much play. These saves survive the process dying, not a power cut;
  // Save() stays the durable one. 0 turns it off; Close() does too.
  static void SaveAtMostEvery(float seconds);

  // Problems with the save not yet taken, oldest first; each is reported once per open store.
  static std::vector<StoreProblem> TakeProblems();
  static bool HasProblems();

  // Every key with its value, sorted by key (the scenario runner's state, developer tools).
  static std::vector<std::pair<std::string, StoreValue>> Entries();
  static std::optional<StoreValue> Get(std::string_view key);
};

}  // namespace engine
