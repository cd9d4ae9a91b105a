/*
 * Runs a mini-game's life around its own play: start menu, run, pause, end, payout and replay,
 * showing the matching panels. A game fills the gaps through ResetRun, GameUpdate, CoinsEarned,
 * GemsEarned and RestoreRun, and rules picks between the variants. StartGame opens a run and
 * EndRun closes it; runOver_ keeps a run from paying twice, and paidCoins_ and paidGems_ hold what
 * was paid so a video can double it. Whether a video was watched to its end is checked after a
 * delay, through Invoke.
 */
#include "game/minigames/hub/MiniGameFrame.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/SceneId.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/minigames/hub/MiniGamePayout.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {

// Invoke and IsInvoking reach DelayAddForWatchVideo and FinishWatching by these strings, so a name
// changed here has to change in those calls too.
MiniGameFrame::MiniGameFrame() {
  Expose("StartGame", &MiniGameFrame::StartGame);
  Expose("ResumeGame", &MiniGameFrame::ResumeGame);
  Expose("GoHome", [this] { GoHome(); });
  Expose("Replay", &MiniGameFrame::Replay);
  Expose("WatchVideo", &MiniGameFrame::WatchVideo);
  Expose("Continue", &MiniGameFrame::Continue);
  Expose("PlayClickSound", &MiniGameFrame::PlayClickSound);
  Expose("DelayAddForWatchVideo", &MiniGameFrame::DelayAddForWatchVideo);
  Expose("FinishWatching", &MiniGameFrame::FinishWatching);
}

MiniGameFrame::~MiniGameFrame() {
  // Another frame may have made itself current in the meantime; its pointer must stay.
  if (current_ == this) current_ = nullptr;
}

void MiniGameFrame::Awake() {
  current_ = this;
  RegisterReport();
  // 0 means on; any other stored value means off.
  if (engine::SettingsStore::GetInt("musicOn", 0) == 0) {
    if (musicAsrc) musicAsrc->Play();
  } else if (musicAsrc) {
    musicAsrc->Stop();
  }
  if (engine::SettingsStore::GetInt("effectsOn", 0) == 0) {
    if (effectsAsrc) effectsAsrc->mute = false;
    StartSequence(MenuSound());
  } else if (effectsAsrc) {
    effectsAsrc->mute = true;
  }
  ShowOnly(startMenu);
  SetScore(0);
  SetDiamonds(0);
  // The first start brings this to 0, so it counts replays: the interstitial comes
  // kStartsPerInterstitial starts after the first.
  numberOfReplays = -1;
}

void MiniGameFrame::Start() {
  // The flag outlives the scene that Replay loads again, so the new frame skips its start menu;
  // StartGame clears it for the next visit.
  if (rules.replay == ReplayKind::Reload && replay && *replay) StartGame();
}

void MiniGameFrame::Update() {
  // A mini-game moves all the time, touched or not: the window draws every frame while one is open.
  engine::FramePacing::KeepFullRate();
  // Before the game's own update, so a pause takes hold in the same frame.
  HandleBackKey();
  GameUpdate();
}

void MiniGameFrame::OnDestroy() {
  if (current_ == this) current_ = nullptr;
  UnregisterReport();
}

engine::Sequence MiniGameFrame::MenuSound() {
  co_await engine::Seconds{kMenuSoundDelay};
  PlayEffect(menuInSound);
}

void MiniGameFrame::PlayEffect(const engine::AudioClipPtr& clip) {
  if (effectsAsrc && clip) effectsAsrc->PlayOneShot(clip);
}

void MiniGameFrame::PlayClickSound() { PlayEffect(clickSound); }

void MiniGameFrame::SetScore(int value) {
  score = value;
  ui::SetText(scoreDisplay, std::to_string(value));
}

void MiniGameFrame::SetDiamonds(int value) {
  diamonds = value;
  ui::SetText(diamondDisplay, std::to_string(value));
}

void MiniGameFrame::ShowOnly(engine::GameObject* panel) {
  for (engine::GameObject* p : {startMenu, gameMenu, exitMenu, gameOverMenu, secondChanceMenu}) ui::SetActive(p, p == panel);
}

// ---------------- the back key ----------------

void MiniGameFrame::HandleBackKey() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  PopUpManagerScript* popups = PopUpManagerScript::Instance;
  if (const auto open = popups ? popups->FirstOpenPopup() : std::nullopt) {
    // A notification lies over every panel: the back key closes it, as in the house, rather than opening
    // a pause panel out of sight beneath it.
    popups->RemovePopup(*open);
  } else if (ui::IsShown(startMenu)) {
    GoHome();
  } else if (ui::IsShown(exitMenu)) {
    // The pause panel lies over the game display (or the game-over menu): back closes it again.
    ResumeGame();
  } else if (ui::IsShown(gameMenu)) {
    PauseGame();
  } else if (ui::IsShown(gameOverMenu)) {
    ui::SetActive(exitMenu, true);  // the clock keeps running
  }
  PlayClickSound();
}

void MiniGameFrame::PauseGame() {
  engine::Time::timeScale = 0;
  ui::SetActive(exitMenu, true);
  // The clock stops in either case; this rule also turns play itself off, for ResumeGame to turn
  // on again.
  if (rules.pauseStopsPlay) gameOn = false;
}

void MiniGameFrame::ResumeGame() {
  ui::SetActive(exitMenu, false);
  engine::Time::timeScale = 1;
  // The back key can open the pause panel over the game-over menu, so closing it must not set a
  // finished run, or one waiting on the second-chance offer, going again.
  if (rules.pauseStopsPlay && !runOver_ && !ui::IsShown(gameOverMenu) && !ui::IsShown(secondChanceMenu)) gameOn = true;
}

// ---------------- starting, replaying, leaving ----------------

void MiniGameFrame::StartGame() {
  ShowOnly(gameMenu);
  SetScore(0);
  SetDiamonds(0);
  runOver_ = false;
  paidCoins_ = paidGems_ = 0;
  if (rules.ending == Ending::SecondChance) usedSecondChance = clickedContinue = false;
  if (replay) *replay = false;
  if (rules.replayInterstitial && ++numberOfReplays == kStartsPerInterstitial) {
    numberOfReplays = 0;
    AdManager::ShowInterstitial();
  }
  // Goes last, so the game sets up its run on a cleared score and may change what was reset here.
  ResetRun();
}

void MiniGameFrame::Replay() {
  SettleDoublingVideo();
  AdManager::FlurryStackedEvent("MiniGameReplay", MiniGameSceneScript::miniGameName);
  if (rules.replay == ReplayKind::InScene) {
    StartGame();
    return;
  }
  if (replay) *replay = true;
  engine::SceneManager::LoadScene(gameObject()->scene()->buildIndex());
}

void MiniGameFrame::GoHome() {
  SettleDoublingVideo();
  if (rules.homeClearsReplay && replay) *replay = false;
  if (rules.homeInterstitial) AdManager::ShowInterstitial();
  engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
}

// ---------------- the run's end ----------------

void MiniGameFrame::GameOver() { EndRun(); }

// Two endings share this. With SecondChance the first end pays nothing and starts the offer; once
// usedSecondChance is set, the next call pays. Otherwise it pays at once and offers to double, if
// something was earned and a video is there.
void MiniGameFrame::EndRun(bool askForVideo, bool playSound) {
  if (runOver_) return;  // a run pays once
  if (rules.endClearsReplay && replay) *replay = false;
  if (askForVideo) AdManager::CheckIfVideoAvailable();
  if (rules.ending == Ending::SecondChance) {
    if (playSound) PlayEffect(gameOverSound);
    if (!usedSecondChance) {
      StartSequence(ActivateSecondChance());  // nothing is paid yet
      return;
    }
    PayFinalEnd();
    ui::SetActive(watchVideoButton, false);
    ui::SetActive(watchVideoText, false);
    StartSequence(MenuSound());
    minigame_payout::RaiseHappiness();
    minigame_payout::SaveBalances();
    return;
  }
  PayFinalEnd();
  if (playSound) PlayEffect(gameOverSound);
  StartSequence(MenuSound());
  // With 0 coins and 3 gems the offer depends on offerWhenOnlyGems; with any coins it does not.
  const bool earned = paidCoins_ > 0 || (rules.offerWhenOnlyGems && paidGems_ > 0);
  const bool offer = earned && AdManager::isVideoAvailable;
  ui::SetActive(watchVideoButton, offer);
  ui::SetActive(watchVideoText, offer);
  minigame_payout::RaiseHappiness();
  minigame_payout::SaveBalances();
}

void MiniGameFrame::PayFinalEnd() {
  ShowOnly(gameOverMenu);
  if (rules.hudUnderGameOver) ui::SetActive(gameMenu, true);
  // Read before runOver_ is set: from then on RunCoins and RunGems report these stored amounts
  // instead of working them out.
  paidCoins_ = CoinsEarned();
  paidGems_ = GemsEarned();
  ui::SetText(gameOverCoindDispay, std::to_string(paidCoins_));
  ui::SetText(gameOverDiamondDispay, std::to_string(paidGems_));
  minigame_payout::AddToBalances(paidCoins_, paidGems_);
  runOver_ = true;
}

int MiniGameFrame::RunCoins() const { return runOver_ ? paidCoins_ : CoinsEarned(); }
int MiniGameFrame::RunGems() const { return runOver_ ? paidGems_ : GemsEarned(); }

// ---------------- doubling video ----------------

void MiniGameFrame::WatchVideo() {
  AdManager::ShowRewardVideo();
  // A second tap moves the one check back rather than adding another, which would pay the doubling
  // twice.
  CancelInvoke("DelayAddForWatchVideo");
  Invoke("DelayAddForWatchVideo", kDoublingCheckDelay);
}

// A player who leaves the game-over menu in the half second before the check (again, home) still gets the
// video's doubling: the run it doubles is about to be replaced or unloaded, so the check runs now.
void MiniGameFrame::SettleDoublingVideo() {
  if (!IsInvoking("DelayAddForWatchVideo")) return;
  CancelInvoke("DelayAddForWatchVideo");
  DelayAddForWatchVideo();
}

void MiniGameFrame::DelayAddForWatchVideo() {
  ui::SetActive(watchVideoButton, false);
  ui::SetActive(watchVideoText, false);
  if (!AdManager::didFinishWatchingVideo) {
    if (PopUpManagerScript::Instance) PopUpManagerScript::Instance->ShowNotificationPopup(kVideoFailedMessage);
    return;
  }
  // The run has been paid once, so the same amount goes in again: 12 coins add 12 more and the
  // menu shows 24.
  minigame_payout::AddToBalances(paidCoins_, paidGems_);
  paidCoins_ *= 2;
  paidGems_ *= 2;
  ui::SetText(gameOverCoindDispay, std::to_string(paidCoins_));
  ui::SetText(gameOverDiamondDispay, std::to_string(paidGems_));
  minigame_payout::SaveBalances();
  if (!rules.videoEvent.empty()) AdManager::FlurryStackedEvent("WatchedVideo", rules.videoEvent);
}

// ---------------- second chance ----------------

engine::Sequence MiniGameFrame::ActivateSecondChance() {
  if (!AdManager::isVideoAvailable) {
    // Set before GameOver, or EndRun would start the offer over again instead of paying.
    usedSecondChance = true;
    GameOver();
    co_return;
  }
  ui::SetActive(secondChanceMenu, true);
  clickedContinue = false;
  float remaining = kSecondChanceSeconds;
  ui::SetFill(secondChanceFill, 1);
  while (remaining > 0) {
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
    ui::SetFill(secondChanceFill, std::max(0.0f, remaining) / kSecondChanceSeconds);
  }
  // A continue video still being checked decides the run itself, so a late tap on Continue is not lost.
  if (clickedContinue || IsInvoking("FinishWatching")) co_return;
  usedSecondChance = true;
  GameOver();
}

void MiniGameFrame::Continue() {
  ui::SetActive(secondChanceMenu, false);
  AdManager::ShowRewardVideo();
  // While this check is pending the countdown leaves the run alone, even after the time is up.
  Invoke("FinishWatching", kContinueCheckDelay);
}

void MiniGameFrame::FinishWatching() {
  if (AdManager::didFinishWatchingVideo) {
    // clickedContinue makes the countdown, if still running, end without calling GameOver;
    // usedSecondChance makes the next end the final one.
    usedSecondChance = clickedContinue = true;
    ui::SetActive(secondChanceMenu, false);
    RestoreRun();
    if (!rules.videoEvent.empty()) AdManager::FlurryStackedEvent("WatchedVideo", rules.videoEvent);
    return;
  }
  usedSecondChance = true;
  GameOver();
  if (PopUpManagerScript::Instance) PopUpManagerScript::Instance->ShowNotificationPopup(kVideoFailedMessage);
}

// ---------------- reporting ----------------

std::string MiniGameFrame::PanelName() const {
  // The order settles which panel counts when several show: pause lies over the rest, and the game
  // display, which can stay on beneath them, is asked last.
  if (ui::IsShown(exitMenu)) return "Paused";
  if (ui::IsShown(gameOverMenu)) return "Over";
  if (ui::IsShown(secondChanceMenu)) return "Offer";
  if (ui::IsShown(startMenu)) return "Start";
  if (ui::IsShown(gameMenu)) return "Playing";
  return "";
}

MiniGameStatus MiniGameFrame::Status() const {
  MiniGameStatus s;
  s.score = score;
  s.gameOver = runOver_;
  // Live amounts while the run goes on, the paid ones after it, doubled if a video was watched.
  s.coins = RunCoins();
  s.gems = RunGems();
  s.panel = PanelName();
  return s;
}

}  // namespace petnook
