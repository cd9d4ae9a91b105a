// The store keeps every current value in memory and remembers which keys changed since the last
// Save; the backend only sees whole change sets, so a Save is one atomic step for it.
// Game-thread only, like the rest of the game state.
#include <map>
#include <set>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/store/settings_store.hpp"

namespace engine {
namespace {

struct StoreState {
  std::unique_ptr<StoreBackend> backend;
  bool openedByCaller = false;
  std::map<std::string, StoreValue, std::less<>> values;
  std::set<std::string, std::less<>> pendingKeys;  // set or deleted since the last successful Save
  bool clearFirst = false;                          // DeleteAll since the last successful Save
  std::vector<StoreProblem> problems;               // not yet taken by the game
  bool saveFailureReported = false;                 // once per open store
  float autoSaveEvery = 0;                          // 0: off
  float pendingFor = 0;                             // frame time since the oldest unsaved change
};

StoreState& state() {
  static StoreState s;
  return s;
}

void attach(StoreState& s, std::unique_ptr<StoreBackend> backend) {
  s.backend = std::move(backend);
  s.values.clear();
  s.pendingKeys.clear();
  s.clearFirst = false;
  s.problems.clear();
  s.saveFailureReported = false;
  s.pendingFor = 0;
  for (auto& [key, value] : s.backend->LoadAll()) s.values.insert_or_assign(std::move(key), std::move(value));
  if (auto problem = s.backend->OpenProblem()) {
    // A backend that said at opening that it cannot save needs no second word when a save fails.
    s.saveFailureReported = problem->kind != StoreProblem::Kind::KeptAside;
    s.problems.push_back(std::move(*problem));
  }
}

bool hasPending(const StoreState& s) { return !s.pendingKeys.empty() || s.clearFirst; }

// One commit of everything pending; `light` is the frequent save during play.
bool commitPending(StoreState& s, bool light) {
  if (!hasPending(s)) return true;
  std::vector<std::pair<std::string, StoreValue>> changed;
  std::vector<std::string> deleted;
  for (const auto& key : s.pendingKeys) {
    auto it = s.values.find(key);
    if (it != s.values.end()) {
      changed.emplace_back(key, it->second);
    } else if (!s.clearFirst) {
      deleted.push_back(key);
    }
  }
  const bool ok = light ? s.backend->CommitLight(s.clearFirst, changed, deleted)
                        : s.backend->Commit(s.clearFirst, changed, deleted);
  if (!ok) {
    if (!s.saveFailureReported) {
      s.saveFailureReported = true;
      s.problems.push_back({StoreProblem::Kind::SaveFailed, s.backend->Describe(), {}, s.backend->LastFailure()});
    }
    return false;
  }
  s.pendingKeys.clear();
  s.clearFirst = false;
  s.pendingFor = 0;
  return true;
}

void autoSaveTick() {
  auto& s = state();
  if (s.autoSaveEvery <= 0 || !s.backend || !hasPending(s)) return;
  s.pendingFor += Time::unscaledDeltaTime();
  if (s.pendingFor < s.autoSaveEvery) return;
  // A failed attempt waits a whole interval again rather than retrying every frame.
  if (!commitPending(s, true)) s.pendingFor = 0;
}

// A read or write before Open must not crash: it gets a memory store, and Open later replaces it.
StoreState& ready() {
  auto& s = state();
  if (!s.backend) {
    attach(s, OpenMemoryBackend());
    Debug::Log("Settings store: used before it was opened, keeping values in memory only");
  }
  return s;
}

template <typename T>
const T* find(std::string_view key) {
  auto& s = ready();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void set(std::string_view key, StoreValue value) {
  auto& s = ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  if (s.pendingKeys.find(key) == s.pendingKeys.end()) s.pendingKeys.emplace(key);
}

}  // namespace

void SettingsStore::Open(std::unique_ptr<StoreBackend> backend) {
  auto& s = state();
  if (!backend) {
    Close();
    return;
  }
  attach(s, std::move(backend));
  s.openedByCaller = true;
}

void SettingsStore::Close() {
  auto& s = state();
  s.backend.reset();
  s.values.clear();
  s.pendingKeys.clear();
  s.clearFirst = false;
  s.openedByCaller = false;
  s.problems.clear();
  s.saveFailureReported = false;
  s.autoSaveEvery = 0;
  s.pendingFor = 0;
}

// The stand-in memory store does not count: whoever checks wants to know whether the real one is there.
bool SettingsStore::IsOpen() { return state().openedByCaller; }

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) {
  const auto* v = find<int32_t>(key);
  return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
  const auto* v = find<float>(key);
  return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* v = find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) { set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) {
  auto& s = ready();
  return s.values.find(key) != s.values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto& s = ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  if (s.pendingKeys.find(key) == s.pendingKeys.end()) s.pendingKeys.emplace(key);
}

void SettingsStore::DeleteAll() {
  auto& s = ready();
  s.values.clear();
  s.pendingKeys.clear();
  s.clearFirst = true;
}

bool SettingsStore::Save() { return commitPending(ready(), false); }

void SettingsStore::SaveAtMostEvery(float seconds) {
  static const bool hooked = [] {
    Engine::AddLateUpdateHook("settings-store-autosave", autoSaveTick);
    return true;
  }();
  (void)hooked;
  auto& s = state();
  s.autoSaveEvery = seconds > 0 ? seconds : 0;
  s.pendingFor = 0;
}

std::vector<StoreProblem> SettingsStore::TakeProblems() {
  auto& s = state();
  std::vector<StoreProblem> taken;
  taken.swap(s.problems);
  return taken;
}

bool SettingsStore::HasProblems() { return !state().problems.empty(); }

std::vector<std::pair<std::string, StoreValue>> SettingsStore::Entries() {
  auto& s = ready();
  return {s.values.begin(), s.values.end()};
}

std::optional<StoreValue> SettingsStore::Get(std::string_view key) {
  auto& s = ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
