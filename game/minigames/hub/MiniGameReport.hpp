#pragma once
// What an open mini-game tells the scenario runner, the tests and the benchmarks: its score, whether the run
// is over and what it pays. The shared frame fills it for every game built on it; a game with a frame of its
// own (the eating game) implements it itself.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace petnook {

struct MiniGameStatus {
  int score = 0;
  std::optional<int> bestScore;  // only games that keep one
  bool gameOver = false;         // the run has ended and its menu is up
  int coins = 0;                 // the run's coins and gems: so far while it runs, as paid once it is over
  int gems = 0;
  std::string panel;             // "Start", "Playing", "Paused", "Offer" or "Over"
  // What else a game shows that a scenario may want to read ("frontFood", "timeLeft").
  std::map<std::string, std::variant<int, std::string>> extra;
};

class MiniGameReport {
 public:
  virtual ~MiniGameReport() { UnregisterReport(); }
  virtual MiniGameStatus Status() const = 0;

  // The open game's report, or null outside a mini-game.
  static MiniGameReport* Current() { return current_; }

 protected:
  // A game's controller registers itself while its scene is open.
  void RegisterReport() { current_ = this; }
  void UnregisterReport() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline MiniGameReport* current_ = nullptr;
};

}  // namespace petnook
