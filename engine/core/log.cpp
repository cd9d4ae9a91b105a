/*
 * Keeps logged lines in memory for read-back and copies each to stderr and an optional file. All
 * functions share one LogState, so the echo setting, the file and the kept lines apply to the
 * whole process.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
struct LogState {
  std::vector<std::string> lines;
  std::ofstream file;
  bool echo = true;
};
LogState& state() {
  static LogState s;
  return s;
}
// On reaching 20000 lines, Log drops the oldest 10000 at once, so the costly shift of the vector's
// front happens rarely.
constexpr size_t kKeptLines = 20000;  // what tests can read back; older lines are dropped
}  // namespace

void Debug::Log(std::string_view text) {
  auto& s = state();
  if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
  s.lines.emplace_back(text);
  if (s.echo) {
    std::cerr << text << '\n';
  }
  if (s.file.is_open()) {
    s.file << text << '\n';
    // Flushed per line, so lines already logged reach the file even if the process dies soon
    // after.
    s.file.flush();
  }
}

bool Debug::SetLogFile(const std::string& path) {
  auto& s = state();
  if (s.file.is_open()) s.file.close();
  s.file.clear();
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void Debug::SetEchoToStderr(bool echo) { state().echo = echo; }
const std::vector<std::string>& Debug::Lines() { return state().lines; }

bool Debug::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int Debug::Count(std::string_view fragment) {
  int n = 0;
  for (const auto& l : state().lines)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

void Debug::ClearLines() { state().lines.clear(); }

}  // namespace engine
