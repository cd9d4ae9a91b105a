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
  double soakSeconds = 0;   // seeded random play for this span of game time (app/soak.hpp)
  std::string logFile;     // the debug log's file (a window writes one in the state folder by default)
  bool help = false;
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
// "YYYY-MM-DDTHH:MM:SS" in local time with the given offset -> UTC microseconds since 1970.
std::optional<int64_t> ParseLocalTime(const std::string& text, int offsetMinutes);
const char* UsageText();
// Why a file the player named cannot be written where it stands (its folder is missing, or the name is a
// folder), or nothing. The game never makes folders the player did not ask for.
std::optional<std::string> WritableFileProblem(const std::string& path);

}  // namespace petnook
