#pragma once
// The persistent key-value settings store: int, float and string values under text keys.
//
// Reads see writes at once; Save() makes every change since the last Save durable in one transaction.
// A crash loses unflushed writes and nothing else. Reading a key as another type than it was written
// gives the default. A file that cannot be opened or fails its integrity check is kept aside under a
// new name and the store starts empty, with one log line saying so.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

// Where the durable copy lives. Implementations: SQLite file, and memory (for tests).
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::vector<std::pair<std::string, StoreValue>> LoadAll() = 0;
  // One atomic commit: `changed` are upserts, `deleted` keys are removed; `clearFirst` empties it first.
  virtual bool Commit(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
                      const std::vector<std::string>& deleted) = 0;
  virtual std::string Describe() const = 0;
};

// SQLite file in WAL mode. Opening a broken file moves it aside (path + ".broken-<time>") and starts empty.
std::unique_ptr<StoreBackend> OpenSqliteBackend(const std::string& path);
// Keeps its "durable" copy in memory; several opens of the same name share it, so a test can reopen.
std::unique_ptr<StoreBackend> OpenMemoryBackend(const std::string& name = "default");
void ClearMemoryBackends();

// The default file: $XDG_DATA_HOME/petnook/settings.db (or ~/.local/share/petnook/settings.db).
std::string DefaultStorePath();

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

  // Every key with its value, sorted by key (the scenario runner's state, developer tools).
  static std::vector<std::pair<std::string, StoreValue>> Entries();
  static std::optional<StoreValue> Get(std::string_view key);
};

}  // namespace engine
