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

}  // namespace

std::string DefaultStorePath() {
  std::filesystem::path base = absoluteEnv("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = homeFolder();
    // Without any home the current folder is the only place left to write to.
    base = home.empty() ? std::filesystem::path(".") : std::filesystem::path(home) / ".local" / "share";
  }
  return (base / "petnook" / "settings.db").string();
}

}  // namespace engine
