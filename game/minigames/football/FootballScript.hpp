#pragma once
// Table football in landscape: two paddles and a ball on a table with a goal at each end; the first side to
// three goals wins. The start menu chooses between playing against the computer (the left paddle) and two
// players on one device. Only a win against the computer pays (25 coins and a gem, doubled by a video).
//
// The goals count into p1Score (the ball in the right-hand goal: a point for the left side) and p2Score (the
// left-hand goal: a point for the right side, the player against the computer). The frame's `score` is
// p2Score, the player's own goals, and the board reads "p1Score : p2Score", left side first.
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class FootballBallScript;
class FootballPlayerScript;

class FootballScript : public MiniGameFrame {
 public:
  static constexpr int kGoalsToWin = 3;
  static constexpr int kWinCoins = 25, kWinGems = 1;
  // The table's half size the camera keeps in view on any screen shape, in world units.
  static constexpr float kViewHalfWidth = 11.9f, kViewHalfHeight = 6.67f;

  FootballScript();
  ~FootballScript() override;

  // ---- designer settings ----
  engine::AudioClipPtr gameWonSound, goalGoodSound, goalBadSound, collisionSound;
  FootballPlayerScript* playerOne = nullptr;  // right, blue
  FootballPlayerScript* playerTwo = nullptr;  // left, yellow; the computer's against the computer
  FootballBallScript* ball = nullptr;
  engine::ui::Text* leftGoals = nullptr;  // the board: p1Score, then p2Score (the frame's scoreDisplay)
  engine::ui::Text* winLoseText = nullptr;
  engine::ui::Text* playerWinsText = nullptr;
  engine::ui::Text* finalLeftGoals = nullptr;  // the two-player result's final score
  engine::ui::Text* finalRightGoals = nullptr;
  engine::GameObject* singlePlayerResult = nullptr;  // the game-over menu's first child
  engine::GameObject* twoPlayerResult = nullptr;     // its second child
  engine::GameObject* goalBanner = nullptr;          // "GOAL!" over the table until the kick-off

  engine::Vector2 p1StartPos{}, p2StartPos{};

  // ---- a match ----
  static inline FootballScript* Instance = nullptr;
  static inline bool useAI = true;
  static inline int p1Score = 0, p2Score = 0;

  // The start menu's two buttons: against the computer (true) or two players (false).
  void StartGame(bool useAi);
  using MiniGameFrame::StartGame;  // as the mode last chosen
  void RefresPlayerScore();
  void ResetPlayerPos();
  void PlayGoalBadSound() { PlayEffect(goalBadSound); }
  void PlayGoalGoodSound() { PlayEffect(goalGoodSound); }
  void PlayCollisionkSound() { PlayEffect(collisionSound); }
  // A goal in the named trigger ("RightGoal" or "LeftGoal"), told by the ball.
  void Goal(bool intoRightGoal);

  // The board as shown: "p1Score : p2Score".
  std::string ScoreText() const;
  // The result shown on the game-over menu, empty while the match goes on.
  const std::string& resultText() const { return result_; }

  void Awake() override;
  void Start() override;
  // The match ends as it stands: the right side wins if it is ahead, the left side otherwise.
  void GameOver() override;
  MiniGameStatus Status() const override;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  int CoinsEarned() const override { return won_ ? kWinCoins : 0; }
  int GemsEarned() const override { return won_ ? kWinGems : 0; }

 private:
  void EndMatch(bool rightSideWon);
  void ShowResult(engine::ui::Text* label, const std::string& text, engine::Color colour, bool twoPlayers);
  void FitCamera();

  bool won_ = false;  // the player beat the computer
  std::string result_;
};

}  // namespace petnook
