/*
 * Runs the hub scene from the staggered reveal of its buttons to the loading of a game. A pick
 * goes through LoadScene(int), which remembers the scene, locks most buttons and schedules the
 * argument-free LoadScene, so the press animation and sound have time to play. The named Load
 * methods mostly skip that path and switch scenes through LoadAtOnce. The launch count, the
 * started flag and the last game name are static and outlive the scene; Reset puts them back when
 * the process state restarts.
 */
#include "game/minigames/hub/MiniGameSceneScript.hpp"

#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {

const std::vector<MiniGameSceneScript::NamedPick>& MiniGameSceneScript::NamedPicks() {
  static const std::vector<NamedPick> picks = {
      {Index(SceneId::DropTheBall), "DropTheBall", 0}, {Index(SceneId::Pong), "Pong", 1},
      {Index(SceneId::SpaceShooter), "SpaceDefender", 2}, {Index(SceneId::SnakeAndBlocks), "SnakeVBlock", 3},
      {Index(SceneId::Football), "Football", 4},         {Index(SceneId::Stack), "Stack", 5},
      {Index(SceneId::FoodSorting), "FoodSort", 6},      {Index(SceneId::StickBridge), "StickHero", 7},
      {Index(SceneId::Ski), "ChillySki", 8},             {Index(SceneId::BallJump), "BallJump", 9},
      {Index(SceneId::BallShoot), "BallShoot", 10},      {Index(SceneId::CubeEscape), "CubeEscape", 11},
  };
  return picks;
}

// Null for a scene the table lacks, such as the eating game. A found pointer stays valid, since
// the table is a static that is built once and not changed.
const MiniGameSceneScript::NamedPick* MiniGameSceneScript::FindNamedPick(int sceneId) {
  for (const NamedPick& p : NamedPicks())
    if (p.sceneId == sceneId) return &p;
  return nullptr;
}

MiniGameSceneScript::MiniGameSceneScript() {
  // Invoke in LoadScene(int) finds the delayed load by this name; the lambda selects the overload
  // without arguments.
  Expose("LoadScene", [this] { LoadScene(); });
}

MiniGameSceneScript::~MiniGameSceneScript() {
  // The check keeps a newer controller's Instance when an older one is destroyed after it.
  if (Instance == this) Instance = nullptr;
}

void MiniGameSceneScript::Awake() {
  Instance = this;
  if (!engine::Host::IsEditor()) engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  // The time scale is static, so whatever the previous scene left there is undone here.
  engine::Time::timeScale = 1;
  for (engine::Animator* a : buttons)
    if (a) a->SetEnabled(false);
  // The launch count lives for the whole app run, so coming back to the hub keeps counting.
  if (!appAlreadyStarted) miniGamesLoads = -1;
  // Set only after the check above, which needs the old value to recognise the first hub visit of
  // the run.
  appAlreadyStarted = true;
  tapCount = 0;
}

void MiniGameSceneScript::Start() { StartSequence(RevealButtons()); }

// Each button starts its animator at once and pops a quarter second later, just before the next
// one starts: the fifth begins after 1 second. A null entry still takes its turn.
engine::Sequence MiniGameSceneScript::RevealButtons() {
  for (engine::Animator* a : buttons) {
    if (a) a->SetEnabled(true);
    co_await engine::Seconds{kButtonDelay};
    if (AudioManager::Instance) AudioManager::Instance->PlayFoamPop();
  }
}

bool MiniGameSceneScript::IsRevealed(size_t entry) const {
  return entry < buttons.size() && buttons[entry] && buttons[entry]->enabled();
}

// Stops at the shorter of the two lists and leaves out entries with a negative scene. The hidden
// entry is added whether or not the reveal has finished.
std::vector<std::pair<std::string, int>> MiniGameSceneScript::ShownGameButtons() const {
  std::vector<std::pair<std::string, int>> out;
  for (size_t i = 0; i < buttons.size() && i < buttonScenes.size(); ++i)
    if (buttonScenes[i] >= 0 && IsRevealed(i)) out.emplace_back(buttons[i]->gameObject()->name, buttonScenes[i]);
  if (hiddenEntry) out.emplace_back(hiddenEntry->name, Index(SceneId::HiddenEntry));
  return out;
}

void MiniGameSceneScript::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
    LoadMainScene();
  }
}

// The delayed load reads _sceneId when it fires, so a second pick during the wait replaces the
// first. The lock loop compares `i + 2` with the size because subtracting 2 from an unsigned size
// would wrap around for lists shorter than two.
void MiniGameSceneScript::LoadScene(int sceneID) {
  _sceneId = sceneID;
  if (const NamedPick* pick = FindNamedPick(sceneID)) {
    miniGameName = std::string(pick->name);
    if (static_cast<size_t>(pick->buttonEntry) < buttons.size() && buttons[static_cast<size_t>(pick->buttonEntry)])
      buttons[static_cast<size_t>(pick->buttonEntry)]->Play("Pressed");
  }
  // The last two buttons stay usable while the pick waits to load.
  for (size_t i = 0; i + 2 < buttons.size(); ++i)
    if (buttons[i])
      if (auto* b = buttons[i]->GetComponent<engine::ui::Button>()) b->interactable = false;
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  // From the initial -1, four picks count 0, 1, 2, 3, so the first interstitial comes on the
  // fourth; restarting from 0 then brings the next on the seventh.
  if (++miniGamesLoads == kLaunchesPerInterstitial) {
    miniGamesLoads = 0;
    AdManager::ShowInterstitial();
  }
  Invoke("LoadScene", kLoadDelay);
  AdManager::FlurryStackedEvent("MiniGameStarted", miniGameName);
}

void MiniGameSceneScript::LoadScene() { engine::SceneManager::LoadScene(_sceneId); }

// No delay, launch count or analytics event here, unlike a pick through LoadScene(int).
void MiniGameSceneScript::LoadAtOnce(int sceneId) {
  engine::SceneManager::LoadScene(sceneId);
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

void MiniGameSceneScript::LoadMainScene() { LoadAtOnce(Index(SceneId::Main)); }
void MiniGameSceneScript::LoadEatingMiniGame() { LoadAtOnce(Index(SceneId::EatingGame)); }
void MiniGameSceneScript::LoadPongGame() { LoadAtOnce(Index(SceneId::Pong)); }
void MiniGameSceneScript::LoadSpaceShooterGame() { LoadAtOnce(Index(SceneId::SpaceShooter)); }
void MiniGameSceneScript::LoadSnakeVsBlockGame() { LoadAtOnce(Index(SceneId::SnakeAndBlocks)); }
void MiniGameSceneScript::LoadFootballGame() { LoadAtOnce(Index(SceneId::Football)); }
void MiniGameSceneScript::LoadStackGame() { LoadAtOnce(Index(SceneId::Stack)); }
void MiniGameSceneScript::LoadFoodSort() { LoadAtOnce(Index(SceneId::FoodSorting)); }
void MiniGameSceneScript::DropTheBall() { LoadAtOnce(Index(SceneId::DropTheBall)); }
void MiniGameSceneScript::LoadStickHero() { LoadAtOnce(Index(SceneId::StickBridge)); }
void MiniGameSceneScript::LoadChillySki() { LoadAtOnce(Index(SceneId::Ski)); }

// Awake zeroes the count, so all twenty taps must fall within one visit to the hub.
void MiniGameSceneScript::LoadCubeJump() {
  if (++tapCount >= kHiddenEntryTaps) engine::SceneManager::LoadScene(Index(SceneId::HiddenEntry));
}

// The zero launch count is not what the next visit sees: with the flag cleared, Awake sets it to
// -1 again.
void MiniGameSceneScript::Reset() {
  miniGamesLoads = 0;
  appAlreadyStarted = false;
  miniGameName.clear();
  Instance = nullptr;
}
static engine::ResetOnRestart reset("MiniGameSceneScript", MiniGameSceneScript::Reset);

}  // namespace petnook
