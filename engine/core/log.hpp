#pragma once
// The plain debug log: every line goes to stderr and, once a file is set, to the log file.
// Tests read back what was logged.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Debug {
 public:
  static void Log(std::string_view text);
  // Appends to this file from now on; false when it cannot be opened (its folder must exist: a log never
  // makes folders by itself). Empty path: no file.
  static bool SetLogFile(const std::string& path);
  static void SetEchoToStderr(bool echo);
  static const std::vector<std::string>& Lines();
  static bool Contains(std::string_view fragment);
  static int Count(std::string_view fragment);
  static void ClearLines();
};

}  // namespace engine
