#include <filesystem>

#include "engine/core/user_folders.hpp"
#include "engine/store/settings_store.hpp"

namespace engine {
namespace {

// $<variable>/petnook, else ~/<fallback>/petnook.
std::filesystem::path xdgFolder(const char* variable, const char* fallback) {
  std::filesystem::path base = AbsoluteEnv(variable);
  if (base.empty()) {
    const std::string home = HomeFolder();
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
