#pragma once
// What the game asks of the platform it runs on besides the host's own methods: the app's folder for data
// it writes itself, and the system browser.
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // The app's own writable folder (a phone's per-app files folder). The boot points it beside the
  // settings store; until then it is a folder of this process under the system's temporary folder, removed
  // when the process ends, so a test never writes into a player's data.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string folder);
  // Opens a web address in the system browser through the installed host. False when nothing was opened.
  static bool OpenURL(std::string_view url);
  // "file://" and the absolute path, every byte outside the unreserved set and "/" percent-encoded.
  static std::string FileURL(std::string_view absolutePath);
};

}  // namespace engine
