#pragma once
// The command line of the petnook executable.
#include <optional>
#include <string>

#include "scenes/game_boot.hpp"

namespace petnook {

struct AppOptions {
  BootOptions boot;
  bool headless = false;
  std::string script;      // scenario file; "-" is standard input
  std::string screenshot;  // write one frame as PNG and exit
  int screenshotFrames = 0;
  std::string logFile;     // the debug log's file (a window writes one beside the store by default)
  bool help = false;
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
// "YYYY-MM-DDTHH:MM:SS" in local time with the given offset -> UTC microseconds since 1970.
std::optional<int64_t> ParseLocalTime(const std::string& text, int offsetMinutes);
const char* UsageText();

}  // namespace petnook
