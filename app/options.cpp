/*
 * Turns the command line into AppOptions, or into one error message for the user. ParseOptions
 * first collects the arguments in whatever order they come and then checks the combinations, since
 * a rule such as --script needing --headless can be judged only when all are read. Output files
 * named on the command line are tested here, before the game starts, and the scenario runner uses
 * the same WritableFileProblem for its screenshots.
 */
#include "app/options.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace petnook {
namespace {
// The whole text must be the number: "12x" leaves p short of the end and fails, and from_chars
// accepts no leading blanks or plus sign. Ranges are left to the caller.
template <typename T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size() && !s.empty();
}
}  // namespace

const char* UsageText() {
  return "usage: petnook [--dev] [--editor] [--store FILE] [--log FILE]\n"
         "       petnook --headless [--store FILE] [--now YYYY-MM-DDTHH:MM:SS] [--tz-offset MINUTES] [--seed N]\n"
         "               [--editor] [--dev] [--mic FILE.wav] [--audio-out FILE.wav]\n"
         "               (--script FILE | --screenshot FILE [--frames N] | --soak SECONDS)\n"
         "  FILE - for --script reads standard input. See docs/RUNNER.md.\n";
}

// The tests go from the name outwards to its folder, and the error_code overloads keep a failing
// lookup from throwing. "out/a.png" without a folder out gives "the folder out does not exist",
// while a bare "a.png" passes because it lands in the current directory. Permissions are not
// tested, so opening the file can still fail.
std::optional<std::string> WritableFileProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (path.empty()) return "no file named";
  if (fs::is_directory(path, ec)) return "it is a folder";
  const fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) return std::nullopt;
  if (!fs::exists(folder, ec)) return "the folder " + folder.string() + " does not exist";
  if (!fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
  return std::nullopt;
}

namespace {
bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must be 1 to 12, or the index leaves the table; ParseLocalTime tests the month before it calls
// this. February has 29 days in 2024 and 2000, but 28 in 1900.
int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}
}  // namespace

std::optional<int64_t> ParseLocalTime(const std::string& text, int offsetMinutes) {
  int y, mo, d, h, mi, s;
  // Catches text after the seconds: one extra character makes sscanf return 7 instead of 6, and
  // the time is refused.
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  // Only moments a clock can show: timegm would quietly turn 31 February into 3 March.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // timegm reads the fields as UTC, so the time zone of the machine plays no part.
  const int64_t localSeconds = static_cast<int64_t>(timegm(&tm));
  // A positive offset means local time is ahead of UTC, so it is taken away: 12:00:00 with 120
  // minutes becomes 10:00:00 UTC.
  return (localSeconds - static_cast<int64_t>(offsetMinutes) * 60) * 1'000'000;
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error) {
  AppOptions o;
  std::string now;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the value and moves i past it, so that the loop does not read it
    // as an option. Whatever stands there is accepted, even with a leading dash, which "--script
    // -" relies on.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--editor") o.boot.editor = true;
    else if (a == "--dev") o.boot.dev = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--store") { if (!value(o.boot.storePath)) return std::nullopt; }
    else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
    else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
    else if (a == "--now") { if (!value(now)) return std::nullopt; }
    else if (a == "--analytics-log") { if (!value(o.boot.analyticsLog)) return std::nullopt; }
    else if (a == "--log") { if (!value(o.logFile)) return std::nullopt; }
    else if (a == "--mic") { if (!value(o.boot.micFile)) return std::nullopt; }
    else if (a == "--audio-out") { if (!value(o.boot.audioOutFile)) return std::nullopt; }
    else if (a == "--frames") {
      if (!value(v) || !parseNumber(v, o.screenshotFrames) || o.screenshotFrames < 1) {
        // This also replaces the "needs a value" text, so a missing number and a bad one get the
        // same message.
        error = "--frames needs a positive number";
        return std::nullopt;
      }
    } else if (a == "--soak") {
      // Up to a year of game time: a soak of days runs in hours under the sanitizers.
      if (!value(v) || !parseNumber(v, o.soakSeconds) || !(o.soakSeconds > 0) || o.soakSeconds > 366.0 * 24 * 3600) {
        // from_chars also reads "nan" and "inf": !(x > 0) refuses the first, the upper limit the
        // second.
        error = "--soak needs SECONDS of game time, more than 0 and at most a year";
        return std::nullopt;
      }
    } else if (a == "--tz-offset") {
      if (!value(v) || !parseNumber(v, o.boot.tzOffsetMinutes) || o.boot.tzOffsetMinutes < -24 * 60 ||
          o.boot.tzOffsetMinutes > 24 * 60) {
        error = "--tz-offset needs minutes between -1440 and 1440";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      uint64_t seed = 0;
      if (!value(v) || !parseNumber(v, seed)) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.boot.seed = seed;
    } else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  // Converted only after the loop, because --tz-offset may stand after --now and the result
  // depends on it.
  if (!now.empty()) {
    o.boot.nowUtcMicros = ParseLocalTime(now, o.boot.tzOffsetMinutes);
    if (!o.boot.nowUtcMicros) {
      error = "--now needs a real date and time as YYYY-MM-DDTHH:MM:SS (was " + now + ")";
      return std::nullopt;
    }
  }
  if (!o.script.empty() && !o.headless) {
    error = "--script runs only with --headless";
    return std::nullopt;
  }
  // Asking for a script is enough here, as the check above has already tied it to --headless.
  if ((!o.boot.micFile.empty() || !o.boot.audioOutFile.empty()) && o.script.empty()) {
    error = "--mic and --audio-out run only with --headless --script";
    return std::nullopt;
  }
  // Headless, nothing is shown and nobody can quit: without a script or a screenshot there is nothing to run.
  if (o.headless && o.script.empty() && o.screenshot.empty() && o.soakSeconds == 0 && !o.help) {
    error = "--headless needs --script FILE, --screenshot FILE or --soak SECONDS";
    return std::nullopt;
  }
  if (o.soakSeconds > 0 && (!o.headless || !o.script.empty() || !o.screenshot.empty())) {
    error = "--soak runs only with --headless, without --script or --screenshot";
    return std::nullopt;
  }
  if (!o.script.empty() && o.script != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(o.script, ec)) {
      error = "--script " + o.script + ": it is a folder, not a script";
      return std::nullopt;
    }
  }
  // Tested up front, so that a wrong folder shows at once and not at the end of a long run.
  const std::pair<const char*, const std::string*> written[] = {
      {"--log", &o.logFile}, {"--analytics-log", &o.boot.analyticsLog}, {"--screenshot", &o.screenshot},
      {"--audio-out", &o.boot.audioOutFile}};
  for (const auto& [option, file] : written) {
    if (file->empty()) continue;
    if (auto why = WritableFileProblem(*file)) {
      error = std::string(option) + " " + *file + ": " + *why;
      return std::nullopt;
    }
  }
  o.boot.headless = o.headless;
  // A headless run that names no store keeps its settings in memory, away from the player's own.
  if (o.headless && o.boot.storePath.empty()) o.boot.memoryStore = true;
  return o;
}

}  // namespace petnook
