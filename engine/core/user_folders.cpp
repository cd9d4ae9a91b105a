/*
 * Finds the home folder and the user directories by trying one source after another. An empty
 * string means "nothing usable here" throughout: UserDirectory moves on to its next source when it
 * gets one, and gives up only when there is no home folder. No folder is created or checked for
 * existence.
 */
#include "engine/core/user_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
// A user-dirs.dirs line is XDG_<NAME>_DIR="$HOME/Folder" or XDG_<NAME>_DIR="/absolute/folder".
std::string fromUserDirsFile(const std::string& key, const std::string& home) {
  fs::path config = AbsoluteEnv("XDG_CONFIG_HOME");
  if (config.empty()) config = fs::path(home) / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    // The shortest line accepted is the key, = and two quotes. Without the size test, a line
    // ending at its opening quote would pass and the length computed below would wrap around.
    if (line.rfind(key + "=\"", 0) != 0 || line.size() < key.size() + 3 || line.back() != '"') continue;
    std::string value = line.substr(key.size() + 2, line.size() - key.size() - 3);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // The first matching line decides, even when its value is unusable.
    return !value.empty() && value[0] == '/' ? value : std::string();
  }
  return {};
}
}  // namespace

std::string AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::string HomeFolder() {
  std::string home = AbsoluteEnv("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return {};
}

std::string UserDirectory(const std::string& xdgName, const std::string& fallback) {
  const std::string key = "XDG_" + xdgName + "_DIR";
  if (std::string env = AbsoluteEnv(key.c_str()); !env.empty()) return env;
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  if (std::string listed = fromUserDirsFile(key, home); !listed.empty()) return listed;
  return (fs::path(home) / fallback).string();
}

}  // namespace engine
