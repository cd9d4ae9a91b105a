/*
 * Runs a timed tapping game over a row of food objects, where the order of the holder's children
 * is the order of eating. InitLevel resets score, clock and bar, DealFood appends food, and
 * StartGame launches the Countdown sequence. Eat compares the tapped name with the front food,
 * then either takes time off or removes that food, adds one at the end and starts SlideRow.
 * Pausing ends the countdown rather than suspending it, so Resume starts a fresh one. GameOver
 * stops the sequences and stores the best score.
 */
#include "game/minigames/eating/EatingMiniGameScript.hpp"

#include <algorithm>

#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/SceneId.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

const std::vector<std::string>& EatingMiniGameScript::FoodNames() {
  // The order must follow foodTemplates, since DealFood uses one index for both. Eat compares
  // these strings exactly, so the buttons have to send the same spelling.
  static const std::vector<std::string> names = {"Apple", "Bannana", "Burger", "Donut", "Pie"};
  return names;
}

EatingMiniGameScript::EatingMiniGameScript() {
  Expose("StartGame", &EatingMiniGameScript::StartGame);
  Expose("Pause", &EatingMiniGameScript::Pause);
  Expose("Resume", &EatingMiniGameScript::Resume);
  Expose("ResetGame", &EatingMiniGameScript::ResetGame);
  Expose("WatchAdForX2", &EatingMiniGameScript::WatchAdForX2);
  Expose("Back", &EatingMiniGameScript::Back);
  ExposeWithArg("Eat", [this](const engine::MessageArg& a) { Eat(a.asString()); });
}

EatingMiniGameScript::~EatingMiniGameScript() {
  if (Instance == this) Instance = nullptr;
}

void EatingMiniGameScript::Awake() {
  Instance = this;
  RegisterReport();
  if (!engine::Host::IsEditor()) engine::Screen::SetOrientation(engine::ScreenOrientation::Landscape);
  // The switches of the settings menu: 0 means on.
  if (musicAsrc) {
    if (engine::SettingsStore::GetInt("musicOn", 0) == 0) musicAsrc->Play();
    else musicAsrc->Stop();
  }
  if (effectsAsrc) effectsAsrc->mute = engine::SettingsStore::GetInt("effectsOn", 0) != 0;
}

void EatingMiniGameScript::Start() {
  ui::SetActive(tapToStartMenu, true);
  ui::SetActive(resetPanel, false);
  ui::SetActive(gameOverMenu, false);
  pause = false;
  InitLevel();
  DealFood(foodToInit);
}

void EatingMiniGameScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  UnregisterReport();
}

void EatingMiniGameScript::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    PlayEffect(clickSound);
    Pause();
  }
}

void EatingMiniGameScript::PlayEffect(const engine::AudioClipPtr& clip) {
  if (effectsAsrc && clip) effectsAsrc->PlayOneShot(clip);
}

// ---------------- a run ----------------

void EatingMiniGameScript::InitLevel() {
  currentScore = 0;
  ui::SetText(currentScoreDisplay, "0");
  bestScore = engine::SettingsStore::GetInt(kBestScoreKey, 0);
  ShowBest();
  _timeBonus = timeBonus;
  _itemsToEatToGetBonus = itemsToEatToGetBonus;
  // Both ticks are shares of the full bar. With timeForLevel 60 and timeBonus 3, a second takes
  // 1/60 off the fill and a bonus puts 3/60 = 0.05 back. timeForLevel must be above zero.
  _timeTick = 1.0f / static_cast<float>(timeForLevel);
  _timeBonusTick = static_cast<float>(timeBonus) / static_cast<float>(timeForLevel);
  _timeForLevel = static_cast<float>(timeForLevel);
  SetFill(1);
  ShowTime();
  ui::SetAnchoredPosition(foodHolder, {0, 0});
  // A run that ended while the row slid must not leave the next one ignoring every right tap.
  moving = false;
}

void EatingMiniGameScript::DealFood(int n) {
  for (int i = 0; i < n; ++i) {
    // The upper bound is exclusive, so pick is a valid index as long as foodTemplates has entries.
    const int pick = engine::Random::Range(0, static_cast<int>(foodTemplates.size()));
    engine::GameObject* food = engine::Instantiate(foodTemplates[static_cast<size_t>(pick)], foodHolder->transform());
    if (!food) continue;
    // FrontFood reports this name and Eat matches against it. Templates beyond the named five keep
    // the name they were created with.
    if (pick < static_cast<int>(FoodNames().size())) food->name = FoodNames()[static_cast<size_t>(pick)];
    food->transform()->localPosition = {0, 0, 0};
    food->transform()->localScale = {1, 1, 1};
    food->transform()->SetAsLastSibling();
  }
}

void EatingMiniGameScript::StartGame() {
  // The row is not dealt again here: the run uses the food laid out by Start or ResetGame.
  StopGameSequences();
  InitLevel();
  pause = false;  // a run started after a reset from the pause panel must count down
  ui::SetActive(resetPanel, false);
  ui::SetActive(tapToStartMenu, false);
  ui::SetActive(gameOverMenu, false);
  running_ = true;
  StartCountdown();
}

void EatingMiniGameScript::StartCountdown() {
  // Stopping the old sequence first keeps two countdowns from taking time off together.
  StopSequence(countdown_);
  countdown_ = StartSequence(Countdown());
}

// Waits before the first tick, so the opening second is played in full. The end also comes one
// wait after zero is shown: from 2, the display reads 1 after one second and 0 after two, and
// GameOver follows after three. A bonus earned in that last second keeps the loop going.
engine::Sequence EatingMiniGameScript::Countdown() {
  co_await engine::Seconds{kTick};
  while (_timeForLevel > 0) {
    if (pause) co_return;
    SetFill(ui::GetFill(timerFill, 1) - _timeTick);
    _timeForLevel -= 1;
    ShowTime();
    co_await engine::Seconds{kTick};
  }
  // A pause during the last wait leaves the run open. After Resume, the new countdown waits one
  // tick, finds no time left and ends the run.
  if (!pause) GameOver();
}

void EatingMiniGameScript::SetFill(float amount) {
  // Callers add and subtract shares freely, so the sum is held between 0 and 1 before it drives
  // both the bar and its gradient colour.
  const float fill = std::clamp(amount, 0.0f, 1.0f);
  ui::SetFill(timerFill, fill);
  ui::SetColor(timerFill, timerColor.Evaluate(fill));
}

void EatingMiniGameScript::ShowTime() { ui::SetText(timerDisplay, std::to_string(static_cast<int>(_timeForLevel))); }
void EatingMiniGameScript::ShowBest() { ui::SetText(bestScoreDisplay, std::to_string(bestScore)); }

std::string EatingMiniGameScript::FrontFood() const {
  if (!foodHolder) return {};
  for (int i = 0; i < foodHolder->transform()->childCount(); ++i) {
    engine::GameObject* food = foodHolder->transform()->GetChild(i)->gameObject();
    // An eaten food stays a child of the holder until the frame ends, so inactive and destroyed
    // children are passed over.
    if (food->activeSelf() && !food->IsDestroyed()) return food->name;
  }
  return {};
}

int EatingMiniGameScript::FoodsInRow() const {
  int n = 0;
  for (int i = 0; foodHolder && i < foodHolder->transform()->childCount(); ++i) {
    engine::GameObject* food = foodHolder->transform()->GetChild(i)->gameObject();
    n += food->activeSelf() && !food->IsDestroyed();
  }
  return n;
}

void EatingMiniGameScript::Eat(const std::string& foodName) {
  // The wrong-food branch comes before the test of moving, so a slide blocks right taps but not
  // penalties. With timeBonus 3, a mistake at 10 seconds leaves 4, and one at 5 seconds is clamped
  // to 0 and ends the run without waiting for a tick.
  const std::string front = FrontFood();
  if (front.empty()) return;
  if (foodName != front) {
    // A wrong food costs twice the bonus time, also while the row slides.
    _timeForLevel = std::clamp(_timeForLevel - 2.0f * static_cast<float>(timeBonus), 0.0f, static_cast<float>(timeForLevel));
    if (_timeForLevel <= 0) GameOver();
    SetFill(ui::GetFill(timerFill, 1) - 2 * _timeBonusTick);
    ShowTime();
    PlayEffect(wrongSound);
    if (petAnimator) petAnimator->Play("refuse", 0, 0);
    return;
  }
  if (moving) return;
  // The counter runs down and is refilled on reaching zero: with itemsToEatToGetBonus at 5, the
  // fifth right bite pays the bonus and the next five start counting.
  if (--_itemsToEatToGetBonus <= 0) {
    _itemsToEatToGetBonus = itemsToEatToGetBonus;
    // The bonus cannot lift the clock above a full level: 59 of 60 seconds plus 3 gives 60.
    _timeForLevel = std::clamp(_timeForLevel + static_cast<float>(timeBonus), 0.0f, static_cast<float>(timeForLevel));
    SetFill(ui::GetFill(timerFill, 1) + _timeBonusTick);
    ShowTime();
    PlayEffect(bonusSound);
  }
  ui::SetText(currentScoreDisplay, std::to_string(++currentScore));
  if (currentScore > bestScore) {
    bestScore = currentScore;
    ShowBest();
  }
  PlayEffect(eatSound);
  if (petAnimator) petAnimator->Play("chew", 0, 0);
  // Set before the slide starts, so a second right tap cannot eat another food until SlideRow or
  // InitLevel clears it.
  moving = true;
  ui::SetAnchoredPosition(foodHolder, {kSlideFrom, 0});
  for (int i = 0; i < foodHolder->transform()->childCount(); ++i) {
    engine::GameObject* food = foodHolder->transform()->GetChild(i)->gameObject();
    if (!food->activeSelf() || food->IsDestroyed()) continue;
    food->SetActive(false);  // out of the row at once; gone at the end of the frame
    engine::Destroy(food);
    break;
  }
  StopSequence(slide_);
  slide_ = StartSequence(SlideRow());
  // One food in for one food out keeps the row at the length it was first dealt.
  DealFood(1);
}

engine::Sequence EatingMiniGameScript::SlideRow() {
  float x = kSlideFrom;
  while (x > 0) {
    co_await engine::NextFrame{};
    // Scaling by frame time makes the slide last about half a second (200 units at 400 per second)
    // at any frame rate, and the max stops it exactly at 0.
    x = std::max(0.0f, x - engine::Time::deltaTime() * kSlideSpeed);
    ui::SetAnchoredPosition(foodHolder, {x, 0});
  }
  moving = false;
}

void EatingMiniGameScript::GameOver() {
  StopGameSequences();
  running_ = false;
  engine::Debug::Log("GameOver");
  // The stored best score is written only here, and InitLevel reads it back at the start of each
  // run.
  engine::SettingsStore::SetInt(kBestScoreKey, bestScore);
  engine::SettingsStore::Save();
  ui::SetActive(gameOverMenu, true);
  ui::SetText(settingsCurrentScore, std::to_string(currentScore));
  ui::SetText(settingsBestScore, std::to_string(bestScore));
  ui::SetActive(watchAdForDouble, true);
  PlayEffect(timeUpSound);
}

void EatingMiniGameScript::WatchAdForX2() {
  ui::SetActive(watchAdForDouble, false);
  StopSequence(countUp_);
  countUp_ = StartSequence(CountUpDouble());
}

// Raises the shown number by one each frame until it is twice the score: 7 climbs to 14 over seven
// steps, and 0 shows no change. currentScore and bestScore are left as they are.
engine::Sequence EatingMiniGameScript::CountUpDouble() {
  for (int shown = currentScore; shown < 2 * currentScore;) {
    ui::SetText(settingsCurrentScore, std::to_string(++shown));
    co_await engine::NextFrame{};
  }
}

void EatingMiniGameScript::StopGameSequences() {
  StopSequence(countdown_);
  StopSequence(slide_);
  StopSequence(countUp_);
}

// ---------------- pause, reset, leaving ----------------

void EatingMiniGameScript::Pause() {
  ui::SetActive(resetPanel, true);
  pause = true;  // the countdown ends at its next tick
}

void EatingMiniGameScript::Resume() {
  PlayEffect(clickSound);
  ui::SetActive(resetPanel, false);
  pause = false;
  // One countdown at a time, its first tick a second from now; none before a run or after its end.
  if (running_) StartCountdown();
}

void EatingMiniGameScript::ResetGame() {
  PlayEffect(clickSound);
  StopGameSequences();
  running_ = false;
  pause = false;
  ui::SetActive(resetPanel, false);
  ui::SetActive(gameOverMenu, false);
  ui::SetActive(tapToStartMenu, true);
  for (int i = 0; i < foodHolder->transform()->childCount(); ++i) {
    engine::GameObject* food = foodHolder->transform()->GetChild(i)->gameObject();
    // Destruction waits for the end of the frame, so the old food is switched off at once.
    // Otherwise FrontFood would still find it ahead of the row dealt below. The delay also keeps
    // the child indices steady during this loop.
    food->SetActive(false);
    engine::Destroy(food);
  }
  InitLevel();
  DealFood(foodToInit);
}

void EatingMiniGameScript::Back() {
  engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
  PlayEffect(clickSound);
}

// ---------------- reporting ----------------

MiniGameStatus EatingMiniGameScript::Status() const {
  MiniGameStatus s;
  s.score = currentScore;
  s.bestScore = bestScore;
  s.gameOver = ui::IsShown(gameOverMenu);
  // The order sets the priority when several panels are up: the pause panel hides the game-over
  // menu, which hides the start menu.
  s.panel = ui::IsShown(resetPanel) ? "Paused" : ui::IsShown(gameOverMenu) ? "Over" : ui::IsShown(tapToStartMenu) ? "Start" : "Playing";
  s.extra["frontFood"] = FrontFood();
  s.extra["timeLeft"] = static_cast<int>(_timeForLevel);
  return s;
}

}  // namespace petnook
