#include "game/minigames/football/FootballScript.hpp"

#include <algorithm>

#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/football/FootballBallScript.hpp"
#include "game/minigames/football/FootballPlayerScript.hpp"
#include "game/shell/tx_LOC.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

namespace {
const engine::Color kYellow = engine::Color::Hex(0xE7AE2E);
const engine::Color kBlue = engine::Color::Hex(0x3F8FD4);
const engine::Color kGreen = engine::Color::Hex(0x56A845);
const engine::Color kRed = engine::Color::Hex(0xD4504D);
}  // namespace

FootballScript::FootballScript() {
  rules.ending = Ending::Doubling;
  // Again reloads the scene onto its start menu, where the mode is chosen anew; no interstitial on a start.
  rules.replay = ReplayKind::Reload;
  rules.videoEvent = "Football";
  // The board stays under the game-over menu with the final score.
  rules.hudUnderGameOver = true;
}

FootballScript::~FootballScript() {
  if (Instance == this) Instance = nullptr;
}

void FootballScript::Awake() {
  Instance = this;
  // Before the frame builds on the screen: the table is played on its side.
  if (!engine::Host::IsEditor()) engine::Screen::SetOrientation(engine::ScreenOrientation::Landscape);
  MiniGameFrame::Awake();
  ui::SetActive(goalBanner, false);
}

void FootballScript::Start() {
  p1Score = p2Score = 0;
  won_ = false;
  result_.clear();
  RefresPlayerScore();
  if (playerOne) p1StartPos = playerOne->transform()->position().xy();
  if (playerTwo) p2StartPos = playerTwo->transform()->position().xy();
  FitCamera();
  MiniGameFrame::Start();
}

void FootballScript::StartGame(bool useAi) {
  useAI = useAi;
  StartGame();
}

void FootballScript::ResetRun() {
  p1Score = p2Score = 0;
  won_ = false;
  result_.clear();
  RefresPlayerScore();
  ui::SetActive(goalBanner, false);
  for (FootballPlayerScript* p : {playerOne, playerTwo})
    if (p) p->StartGame();
  gameOn = true;
  if (ball) ball->StartMovingBall();
}

void FootballScript::GameUpdate() { FitCamera(); }

// The whole table stays in view whatever the screen's shape: a narrower screen shows more above and below.
void FootballScript::FitCamera() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || cam->pixelHeight() <= 0) return;
  const float aspect = static_cast<float>(cam->pixelWidth()) / static_cast<float>(cam->pixelHeight());
  cam->orthographicSize = std::max(kViewHalfHeight, kViewHalfWidth / aspect);
}

// ---------------- goals ----------------

void FootballScript::Goal(bool intoRightGoal) {
  if (!gameOn) return;
  (intoRightGoal ? p1Score : p2Score) += 1;
  RefresPlayerScore();
  // The left side scoring against the computer's player is a goal against you.
  if (intoRightGoal && useAI) PlayGoalBadSound();
  else PlayGoalGoodSound();
  if (gameOn) ui::SetActive(goalBanner, true);
  ResetPlayerPos();
}

void FootballScript::ResetPlayerPos() {
  for (FootballPlayerScript* p : {playerOne, playerTwo})
    if (p) p->ResetPos();
}

std::string FootballScript::ScoreText() const { return std::to_string(p1Score) + " : " + std::to_string(p2Score); }

void FootballScript::RefresPlayerScore() {
  ui::SetText(leftGoals, std::to_string(p1Score));
  SetScore(p2Score);
  if (!gameOn) return;
  if (p1Score >= kGoalsToWin) EndMatch(false);
  else if (p2Score >= kGoalsToWin) EndMatch(true);
}

void FootballScript::GameOver() { EndMatch(score > p1Score); }

void FootballScript::EndMatch(bool rightSideWon) {
  if (runOver()) return;
  gameOn = false;
  ui::SetActive(goalBanner, false);
  if (!useAI) {
    if (rightSideWon) ShowResult(playerWinsText, "Blue Player Wins", kBlue, true);
    else ShowResult(playerWinsText, "Yellow Player Wins", kYellow, true);
    PlayEffect(gameWonSound);
    EndRun(false, false);
  } else if (rightSideWon) {
    won_ = true;
    ShowResult(winLoseText, "You Win", kGreen, false);
    PlayEffect(gameWonSound);
    EndRun(true, false);
  } else {
    ShowResult(winLoseText, "You Lose", kRed, false);
    EndRun(false, true);  // the frame's game-over sound
  }
}

void FootballScript::ShowResult(engine::ui::Text* label, const std::string& text, engine::Color colour, bool twoPlayers) {
  result_ = text;
  ui::SetText(finalLeftGoals, std::to_string(p1Score));
  ui::SetText(finalRightGoals, std::to_string(p2Score));
  tx_LOC::ShowKey(label, text);  // the English text is the key; the player reads their language
  if (label) label->color = colour;
  ui::SetActive(singlePlayerResult, !twoPlayers);
  ui::SetActive(twoPlayerResult, twoPlayers);
}

MiniGameStatus FootballScript::Status() const {
  MiniGameStatus s = MiniGameFrame::Status();
  s.extra["p1Score"] = p1Score;
  s.extra["p2Score"] = p2Score;
  s.extra["board"] = ScoreText();
  s.extra["againstComputer"] = useAI ? 1 : 0;
  s.extra["result"] = result_;
  return s;
}

void FootballScript::Reset() {
  Instance = nullptr;
  useAI = true;
  p1Score = p2Score = 0;
}
static engine::ResetOnRestart reset("FootballScript", FootballScript::Reset);

}  // namespace petnook
