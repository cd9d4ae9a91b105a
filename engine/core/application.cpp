/*
 * Keeps the data folder path in one process-wide state, hands addresses to the host and builds
 * file URLs. The path is settled on first use: if none was set by then, a temporary one named
 * after the process id is chosen.
 */
#include "engine/core/application.hpp"

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "engine/core/host_bridge.hpp"

namespace engine {
namespace {
// The fallback folder is this process's alone; it goes when the process ends.
struct ProcessFolder {
  std::string path;
  ~ProcessFolder() {
    if (path.empty()) return;
    // Errors go into `ec` and are dropped, since an exception must not leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

struct State {
  std::string path;
  ProcessFolder fallback;
};
State& st() {
  static State s;
  return s;
}
}  // namespace

const std::string& Application::persistentDataPath() {
  auto& s = st();
  if (s.path.empty()) {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    // Only the name is made here, not the folder. It is also kept in `fallback`, so a path set
    // later is not the one deleted at exit.
    s.fallback.path = (tmp / ("petnook-" + std::to_string(::getpid()))).string();
    s.path = s.fallback.path;
  }
  return s.path;
}

void Application::SetPersistentDataPath(std::string folder) { st().path = std::move(folder); }

bool Application::OpenURL(std::string_view url) { return Host::Bridge().OpenURL(url); }

std::string Application::FileURL(std::string_view absolutePath) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  // Unsigned, because isalnum and the shift need 0 to 255; a space, 0x20, becomes "%20".
  for (unsigned char c : absolutePath) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace engine
