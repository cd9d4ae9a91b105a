#pragma once
// Starting the game: settings store, host, scene table, then the loading scene.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace petnook {

struct BootOptions {
  std::string storePath;     // SQLite file; empty with memoryStore
  bool memoryStore = false;  // keep the settings in memory (headless runs that name no store)
  std::string memoryStoreName = "runner";
  bool editor = false;       // the development environment: no host, permissions granted
  bool dev = false;          // shows the developer panel
  bool headless = false;
  std::optional<uint64_t> seed;
  std::optional<int64_t> nowUtcMicros;  // sets the wall clock
  int tzOffsetMinutes = 0;
  std::string analyticsLog;  // where the desktop host writes analytics events (JSON lines)
  std::string micFile;       // headless: the microphone hears this WAV from game time 0
  std::string audioOutFile;  // headless: everything the mixer plays goes into this WAV, in game time
};

// Registers every scene by build index and name.
void RegisterScenes();
// Opens the store, installs the host, registers the scenes and loads scene 0.
void BootGame(const BootOptions& options);
// The process ends: scenes torn down and statics reset; graceful saves the store first (quitting does).
void EndProcess(bool graceful);
const BootOptions& CurrentBootOptions();

// One JSON object describing the game for the scenario runner's `state`.
nlohmann::json GameState();

}  // namespace petnook
