#pragma once
// Runs the real game headless from a text script, one command a line, at 60 frames per second of game
// time, and prints JSON state. See docs/RUNNER.md for the commands.
#include <iosfwd>
#include <memory>

#include "scenes/game_boot.hpp"

namespace petnook {

class HeadlessAudio;

class ScenarioRunner {
 public:
  ScenarioRunner(BootOptions options, std::ostream& out, std::ostream& err);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;
  // 0 when the script ran to its end (or a quit ended it), 1 when an `expect` failed or a command could
  // not be carried out, 2 for an unknown command or bad arguments. Whatever the outcome, the game then
  // quits as a player's quit does: the store is flushed and every scene torn down.
  int Run(std::istream& script);

 private:
  int RunLines(std::istream& script);
  void Frames(int n);
  void Restart();
  void End();
  bool running_ = false;
  BootOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  // The run's microphone and recorded output, and its game time so far (they outlive restarts).
  std::unique_ptr<HeadlessAudio> audio_;
  double runSeconds_ = 0;
};

}  // namespace petnook
