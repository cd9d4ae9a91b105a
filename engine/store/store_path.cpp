#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/store/settings_store.hpp"

namespace engine {
namespace {

// Relative values are ignored, as the XDG base directory rules ask.
std::string absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::string homeFolder() {
  std::string home = absoluteEnv("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return {};
}

// $<variable>/petnook, else ~/<fallback>/petnook.
std::filesystem::path xdgFolder(const char* variable, const char* fallback) {
  std::filesystem::path base = absoluteEnv(variable);
  if (base.empty()) {
    const std::string home = homeFolder();
    // Without any home the current folder is the only place left to write to.
    base = home.empty() ? std::filesystem::path(".") : std::filesystem::path(home) / fallback;
  }
  return base / "petnook";
}

}  // namespace

std::string DefaultStorePath() { return (xdgFolder("XDG_DATA_HOME", ".local/share") / "settings.db").string(); }

// A log is state, not data: it belongs where the base directory rules keep such files, away from the save.
std::string DefaultLogPath() { return (xdgFolder("XDG_STATE_HOME", ".local/state") / "petnook.log").string(); }

}  // namespace engine
