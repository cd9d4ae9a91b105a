#include <filesystem>

#include "engine/core/user_folders.hpp"
#include "engine/store/settings_store.hpp"

namespace engine {

std::string DefaultStorePath() {
  std::filesystem::path base = AbsoluteEnv("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = HomeFolder();
    // Without any home the current folder is the only place left to write to.
    base = home.empty() ? std::filesystem::path(".") : std::filesystem::path(home) / ".local" / "share";
  }
  return (base / "petnook" / "settings.db").string();
}

}  // namespace engine
