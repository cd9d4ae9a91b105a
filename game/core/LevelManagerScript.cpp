/*
 * Runs the house scene from start to teardown around two loops. A repeating tick lowers the need
 * levels, draws them, turns them into moods and buttons, and stores what the meters show.
 * Experience takes a second path: a grant reaches CoinAndLevelManager at once, then a single
 * coroutine walks the bar up to that ledger, pausing for the level-up scene at each level. Static
 * copies of scene pointers let static functions and other classes reach the house; they are set in
 * Awake and Start and cleared in OnDestroy. `alreadyStarted` outlives the scene and separates the
 * first start from later returns.
 */
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SceneId.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/anim/animator.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/core/TalkingRoom.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/NativeADControl.hpp"

namespace petnook {
using engine::Debug;
using engine::SettingsStore;

namespace {
// Rounds up, so a meter that isn't quite empty never reads 0%: 0.004 gives "1%", 0.501 gives
// "51%".
std::string percentText(float m) { return std::to_string(static_cast<int>(std::ceil(m * 100.0f))) + "%"; }
}  // namespace

// These names are what Invoke, InvokeRepeating and CancelInvoke look up. "Tick" and
// "DeactivatePercents" are scheduled below by the same strings, so a rename must change both
// places.
LevelManagerScript::LevelManagerScript() {
  Expose("Tick", [this] { Tick(); });
  Expose("DeactivatePercents", [this] { DeactivatePercents(); });
  Expose("RandomizeStates", [this] { RandomizeStates(); });
  Expose("ResetValues", [this] { ResetValues(); });
  Expose("ResetValuesToMin", [this] { ResetValuesToMin(); });
  Expose("AddXp", [this] { AddXp(); });
  Expose("GodMode", [this] { GodMode(); });
  Expose("QuitApp", [this] { QuitApp(); });
  Expose("ShowLevelUpScene", [this] { ShowLevelUpScene(); });
}

LevelManagerScript::~LevelManagerScript() {
  // Another instance may have registered itself by now; only the current one clears the pointer.
  if (Instance == this) Instance = nullptr;
}

void LevelManagerScript::Awake() {
  if (!alreadyStarted) AdManager::ShowFirstStartInterstitial();
  audioRecorderScript = sceneManagaerRef ? sceneManagaerRef->GetComponent<TalkingRoom>() : nullptr;
  Instance = this;
  characterAnimator = character ? character->GetComponentInChildren<engine::Animator>(true) : nullptr;
  // `_StaticLVLPOPUP` is static and can't read the member, so it opens the popup from this copy.
  s_levelUpPopupTemplate = levelUpPopupTemplate;
  NeedsDesign::SetCurrent(this);
  // The threshold is in pixels and grows with screen density, which keeps the finger's travel
  // about the same on every screen: 160 dpi gives 20 pixels, 320 dpi gives 40.
  dragTreshold = engine::Screen::dpi / 80.0f * 10.0f;
  SetUpRecorder();
  AdManager::HideBanner();
}

void LevelManagerScript::Start() {
  if (!alreadyStarted) AdManager::ShowInterstitial();
  // Must come before the `rateMenu` test at the end of Start, which decides whether the pet is
  // shown.
  if (!alreadyStarted) CheckRatingPrompt();
  SharedPopups::CreateIfMissing(managerTemplate);
  s_coinDisplay = coinDisplay;
  s_gemDisplay = gemDisplay;
  CheckStates();
  RandomizeStates();
  // The first tick comes a full interval later, so the meters are drawn directly below instead of
  // waiting for it.
  InvokeRepeating("Tick", timeInerval, timeInerval);
  if (AudioManager::Instance) AudioManager::Instance->ApplyStoredSwitches();
  s_canvas = canvas;
  s_wcHolder = toaletHolder;
  s_char = character;
  s_defaultAnimator = characterAnimator;
  s_goToToaletButton = wcBgButton;
  ui::SetActive(currencyDisplaysHolder, true);
  shouldSetSpinTime = true;
  // The levels must be initialised before RefreshDisplays reads them.
  InitManagers();
  RefreshDisplays();
  if (OpensInBedroom()) GoToBedroom();
  else GoToLivingRoom();
  // Hidden after the room entry, whatever that did with the pet; it comes back just below unless
  // the rating prompt is up.
  ui::SetActive(character, false);
  AdManager::ShowBanner();
  if (!ui::IsShown(rateMenu)) {  // the pet and the native ad wait behind the rating prompt
    ui::SetActive(character, true);
    // The rooms' panel: a start in the bedroom shows only the bedroom's own.
    if (activeRoom != Rooms::Bedroom) NativeADControl::ShowNativeAd();
  }
  // Set last because the first-start checks above still need the old value. It is static, so
  // loading the house again in the same process skips the first-start ads and the prompt.
  alreadyStarted = true;
}

// Reads the stored settings and no scene object, so the loading scene can ask before the house
// exists and prepare the pictures of the right room. Both flags must be 1; a missing one counts as
// 0.
bool LevelManagerScript::OpensInBedroom() {
  return SettingsStore::GetInt("bedroomLast", 0) == 1 && SettingsStore::GetInt("sleepingNow", 0) == 1;
}

void LevelManagerScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (&NeedsDesign::Current() == this) NeedsDesign::SetCurrent(nullptr);
  // These are raw pointers into the scene being destroyed; left set, they would dangle for static
  // callers such as UpdateGemAndCoinDisplays.
  s_canvas = s_char = s_wcHolder = nullptr;
  s_coinDisplay = s_gemDisplay = nullptr;
  s_goToToaletButton = nullptr;
  characterAnimator = s_defaultAnimator = nullptr;
}

// ---------------- need meters ----------------

void LevelManagerScript::InitManagers() {
  S_TimeManager::Init();
  S_HappinesManager::Init();
  S_HungerManager::Init();
  S_WCManager::Init();
  S_SleepManager::Init();
  CoinAndLevelManager::Init();
}

// The order matters: levels change first, the bars are drawn from them, and saving comes last
// because it reads the bars.
void LevelManagerScript::Tick() {
  S_HappinesManager::Tick();
  S_HungerManager::Tick();
  S_WCManager::Tick();
  // While the pet sleeps, this tick leaves the sleep level alone.
  if (!S_SleepManager::isSleeping) S_SleepManager::Tick();
  RefreshDisplays();
  if (!canSpin) ui::SetText(spinTimer, S_TimeManager::SpinTimerTick());
  CheckStates();
  CheckBedroomState();
  SaveManagersValues();
}

void LevelManagerScript::RefreshDisplays() {
  struct Bar {
    engine::ui::Image* fill;
    engine::ui::Image* bg;
    float value;
  };
  // Each row ties a bar and its background to one level, so length and gradient colour can't come
  // from different needs.
  for (const Bar& b : {Bar{happinesDisplay, happinessBg, S_HappinesManager::currentHappinesLevel},
                       Bar{hungerDisplay, hungerBg, S_HungerManager::currentHungerLevel},
                       Bar{wcDisplay, wcBg, S_WCManager::currentWcLevel},
                       Bar{sleepDisplay, sleepBg, S_SleepManager::currentSleepLevel}}) {
    ui::SetFill(b.fill, b.value);
    ui::SetColor(b.bg, colorGradient.Evaluate(b.value));
  }
}

bool LevelManagerScript::PetShown() const { return ui::IsShown(character); }

void LevelManagerScript::CheckStates() {
  // Moods stay as they were while the pet is out of sight or in the shower or recording room.
  // `checkState` is also off from the moment the level path opens until the level-up popup
  // appears.
  if (!checkState || !PetShown() || ui::IsShown(showerRoomHolder) || ui::IsShown(recorderRoomHolder)) return;
  // The comparisons are strict: exactly 0.5 is not hungry. Each need has its own limit: 0.5 for
  // hunger and happiness, 0.6 for dirt, 0.25 for sleep.
  S_HungerManager::isHungry = S_HungerManager::currentHungerLevel < 0.5f;
  ui::SetActive(hungerPotionButton, S_HungerManager::isHungry);
  anim::SetBool(characterAnimator, "isHungry", S_HungerManager::isHungry);

  S_WCManager::isDirty = S_WCManager::currentWcLevel < 0.6f;
  // Unlike the other needs, a low level shows no potion button here; it only drives the animation.
  ui::SetActive(toaletPotionButton, false);
  anim::SetBool(characterAnimator, "isDirty", S_WCManager::isDirty);

  S_SleepManager::isSleepy = S_SleepManager::currentSleepLevel < 0.25f;
  ui::SetActive(sleepPotionButton, S_SleepManager::isSleepy);
  anim::SetBool(characterAnimator, "isSleepy", S_SleepManager::isSleepy);

  S_HappinesManager::isUnhappy = S_HappinesManager::currentHappinesLevel < 0.5f;
  ui::SetActive(happinesPotionButton, S_HappinesManager::isUnhappy);
  anim::SetBool(characterAnimator, "isUnhappy", S_HappinesManager::isUnhappy);

  // The balloon is offered only while a video is available. Without one it is taken down and
  // availability is asked again, once per check.
  if (!AdManager::isVideoAvailable) {
    if (ui::IsShown(baloon)) ui::SetActive(baloon, false);
    AdManager::CheckIfVideoAvailable();
  } else if (baloon && !ui::IsShown(baloon)) {
    ActivateBaloon();
  }
}

// Redraws until the number differs from the last one, so the same idle variation isn't picked
// twice running. The range must hold more than one value or the loop wouldn't end; `prevIntValue`
// starts at -1, so the first draw always passes.
void LevelManagerScript::RandomizeStates() {
  const int range = activeRoom == Rooms::Kitchen ? 3 : 4;
  int v = engine::Random::Range(0, range);
  while (v == prevIntValue) v = engine::Random::Range(0, range);
  prevIntValue = v;
  anim::SetInteger(characterAnimator, "Random", v);
}

// Stores the fills on screen rather than the managers' levels. Call RefreshDisplays first, or the
// previous fill is what gets stored. The time is stamped together with the levels.
void LevelManagerScript::SaveManagersValues() {
  S_HappinesManager::SetState(ui::GetFill(happinesDisplay, S_HappinesManager::currentHappinesLevel));
  S_HungerManager::SetState(ui::GetFill(hungerDisplay, S_HungerManager::currentHungerLevel));
  S_WCManager::SetState(ui::GetFill(wcDisplay, S_WCManager::currentWcLevel));
  S_SleepManager::SetState(ui::GetFill(sleepDisplay, S_SleepManager::currentSleepLevel));
  S_TimeManager::SetState(DateTime::Now());
}

void LevelManagerScript::DisplayPercents() {
  ui::SetText(happinesPercent, percentText(S_HappinesManager::currentHappinesLevel));
  ui::SetText(hungerPercent, percentText(S_HungerManager::currentHungerLevel));
  ui::SetText(wcPercent, percentText(S_WCManager::currentWcLevel));
  ui::SetText(sleepPercent, percentText(S_SleepManager::currentSleepLevel));
  for (engine::ui::Text* t : {happinesPercent, hungerPercent, wcPercent, sleepPercent}) ui::SetActive(t, true);
  // Restarts the one-second countdown. Otherwise a second call 0.8 seconds after the first would
  // have its texts hidden after only 0.2 seconds.
  CancelInvoke("DeactivatePercents");
  Invoke("DeactivatePercents", 1.0f);
}

void LevelManagerScript::DeactivatePercents() {
  for (engine::ui::Text* t : {happinesPercent, hungerPercent, wcPercent, sleepPercent}) ui::SetActive(t, false);
}

// Writes to the store and leaves the running managers alone, so callers follow with InitManagers
// and then RefreshDisplays.
static void writeAllMeters(float v) {
  for (const char* k : {"lastHappinesLevel", "lastHungerLevel", "lastWcLevel", "lastSleepLevel"}) SettingsStore::SetFloat(k, v);
  S_TimeManager::SetState(DateTime::Now());
}

void LevelManagerScript::ResetValues() {
  writeAllMeters(1);
  ui::SetInteractable(activateSpinButton, true);
  ui::SetIconColor(activateSpinButton, engine::Color::white());
  ui::SetActive(spinTimerPill, false);
  InitManagers();
  RefreshDisplays();
  SettingsStore::Save();
}

void LevelManagerScript::ResetValuesToMin() {
  // 0.1 lies below every limit in CheckStates (the lowest is 0.25), so the next check that runs
  // raises all four needs.
  writeAllMeters(0.1f);
  InitManagers();
  RefreshDisplays();
  SettingsStore::Save();
}

// ---------------- wheel button ----------------

void LevelManagerScript::EnableSpin() {
  if (!Instance) return;
  ui::SetInteractable(Instance->activateSpinButton, true);
  ui::SetIconColor(Instance->activateSpinButton, engine::Color::white());
  ui::SetActive(Instance->spinTimerPill, false);
  AnimateSpinButton(true);
}

void LevelManagerScript::DisableSpin() {
  // Cleared before the instance check, so the lock holds even when no house is loaded. Tick writes
  // the countdown only while this is false.
  canSpin = false;
  if (!Instance) return;
  ui::SetInteractable(Instance->activateSpinButton, false);
  ui::SetIconColor(Instance->activateSpinButton, engine::Color(0.5f, 0.5f, 0.5f, 1));
  ui::SetActive(Instance->spinTimerPill, true);
  AnimateSpinButton(false);
}

// ---------------- currencies and experience ----------------

void LevelManagerScript::UpdateGemAndCoinDisplays(int coinValue, int gemValue) {
  // Zero means "show the ledger's total", not the number 0: a call with (0, 12) shows all the
  // coins held and 12 gems.
  ui::SetText(s_coinDisplay, std::to_string(coinValue != 0 ? coinValue : CoinAndLevelManager::totalCoins));
  ui::SetText(s_gemDisplay, std::to_string(gemValue != 0 ? gemValue : CoinAndLevelManager::totalGems));
  // Every call also saves the balances, even when the numbers passed in were only for display.
  CoinAndLevelManager::SaveCoinsAndGems();
}

namespace {
// The bar's length at a level: the next row's requirement.
int requirementAt(int level) { return JsonParserScript::GetNextLevelRequirementsData(level + 1).xpRequired; }

// The bar's fill for an amount of experience at a level; full at the top level.
float fillFor(int xp, int level) {
  // Answered before the table is consulted, whatever the experience. Below the top level the fill
  // is a share of the next row's requirement: 30 of 120 gives 0.25.
  if (level >= CoinAndLevelManager::TopLevel()) return 1;
  const int req = requirementAt(level);
  return req > 0 ? engine::Mathf::Clamp01(static_cast<float>(xp) / static_cast<float>(req)) : 0;
}
}  // namespace

// Sets the bar at once, without animation. `shownLevel_` and `xpBarFill_` are also where NewLerpXP
// continues from, so this call moves its starting point. `requiredXp` only feeds the label; the
// fill takes its requirement from the level table.
void LevelManagerScript::BruteUpdateDisplays(int currentXp, int, int requiredXp, int level) {
  if (!Instance) return;
  Instance->shownLevel_ = level;
  Instance->xpBarFill_ = fillFor(currentXp, level);
  ui::SetFill(Instance->xpFillDisplay, Instance->xpBarFill_);
  ui::SetText(Instance->xpDisplay, std::to_string(currentXp) + "/" + std::to_string(requiredXp));
  ui::SetText(Instance->levelDisplay, std::to_string(level));
}

void LevelManagerScript::XpChange(int xpInc) {
  // AnimateBarTo places the particles at a fraction of this width, so it is measured before the
  // animation can start.
  fillRectSizeX = ui::Width(xpFillDisplay);
  CoinAndLevelManager::GrantXp(xpInc);
  // One coroutine at a time: a second would advance the same bar twice per frame. A running one
  // rereads the ledger on each round and so picks up this grant too.
  if (!xpBarAnimating_) StartSequence(NewLerpXP());
}

// Fills the bar toward `target` at a tenth a second, the label counting the points the fill stands for.
engine::Sequence LevelManagerScript::AnimateBarTo(float target, int level, int targetXp) {
  const int req = requirementAt(level);
  // A bar already at or past the target returns without waiting a frame; it never moves backwards
  // here.
  while (xpBarFill_ < target) {
    ui::SetActive(particles, true);
    // The speed is fixed, not the duration: going from 0.25 to 0.75 takes five seconds.
    xpBarFill_ = engine::Mathf::MoveTowards(xpBarFill_, target, 0.1f * engine::Time::deltaTime());
    ui::SetFill(xpFillDisplay, xpBarFill_);
    ui::SetAnchoredPosition(particles, {fillRectSizeX * xpBarFill_, 0});
    // The cap matters at the top level, where the bar fills to 1 regardless of experience: with 10
    // points of 100 the label stops at "10/100" while the bar runs on.
    const int shown = std::min(targetXp, static_cast<int>(std::lround(xpBarFill_ * static_cast<float>(req))));
    ui::SetText(xpDisplay, std::to_string(shown) + "/" + std::to_string(req));
    co_await engine::EndOfFrame{};
  }
}

// The bar catches up with the ledger, however many grants came meanwhile: to full and over for each level
// the ledger rose (each shown once, with the level-up scene), then to the experience in the level.
engine::Sequence LevelManagerScript::NewLerpXP() {
  using M = CoinAndLevelManager;
  xpBarAnimating_ = true;
  for (;;) {
    // Levels are caught up one per round: with 2 shown and 4 in the ledger, this branch runs
    // twice, showing 3 and then 4, before the remaining experience is drawn.
    if (shownLevel_ < M::currentLevel.level) {
      // One level's show at a time: a level reached while another is on screen waits for it to end.
      co_await engine::Until{[] { return !LevelUpSceneOpen() && !ui::IsOpen(newLevelUpPopup); }};
      co_await AnimateBarTo(1, shownLevel_, requirementAt(shownLevel_));
      didLevelUp = true;
      BruteUpdateDisplays(0, 0, requirementAt(shownLevel_ + 1), shownLevel_ + 1);  // the bar restarts empty
      ShowLevelReached();
      Debug::Log("called LEVEL UP LERP");
      // Back to the ledger, which may have risen again during the animation.
      continue;
    }
    const float target = fillFor(M::xp, shownLevel_);
    // Also the way out when the ledger was lowered: the bar isn't animated down, the final update
    // sets it.
    if (xpBarFill_ >= target) break;
    co_await AnimateBarTo(target, shownLevel_, M::xp);
  }
  // Exactly what the ledger holds (a lowered one too).
  BruteUpdateDisplays(M::xp, 0, M::nextLevel.xpRequired, M::currentLevel.level);
  ui::SetActive(particles, false);
  didLevelUp = false;
  // Nothing suspends between the loop's exit and this line, so no grant can arrive in the gap, see
  // the flag still set and go without its animation.
  xpBarAnimating_ = false;
}

void LevelManagerScript::ShowLevelReached() {
  // Leaves the shower room before the house is covered.
  if (ui::IsShown(showerRoomMenu)) GoToToalet();
  if (engine::SceneManager::IsRegistered(Index(SceneId::LevelUp))) {
    // Stays off until `_StaticLVLPOPUP` turns it on again.
    checkState = false;
    ui::SetActive(s_char, false);
    // The level path is drawn by a camera of its own, under every canvas: the house's interface steps
    // aside until the reward popup brings it back.
    ui::SetActive(s_canvas, false);
    StopRecorder();
    if (AudioManager::Instance && AudioManager::Instance->effectsAsrc) AudioManager::Instance->effectsAsrc->Stop();
    levelUpBrowsingOpen = false;  // a level reached is shown, not browsed
    engine::SceneManager::LoadSceneAdditive(Index(SceneId::LevelUp));
  } else {
    // Without the scene the house stays visible and nothing opens for NewLerpXP to wait on, so the
    // bar simply carries on.
    Debug::Log("Level " + std::to_string(shownLevel_) + " reached; the level-up scene is not available");
  }
  AdManager::HideBanner();
}

bool LevelManagerScript::LevelUpSceneOpen() {
  return engine::SceneManager::GetSceneByBuildIndex(Index(SceneId::LevelUp)) != nullptr;
}

void LevelManagerScript::ShowLevelUpScene() {
  // A second tap while the level path is open does nothing, so the scene isn't loaded twice.
  if (!engine::SceneManager::IsRegistered(Index(SceneId::LevelUp)) || LevelUpSceneOpen()) return;
  checkState = false;
  ui::SetActive(s_char, false);
  ui::SetActive(s_canvas, false);
  levelUpBrowsingOpen = true;
  if (ui::IsShown(showerRoomMenu)) GoToToalet();
  if (S_SleepManager::isSleeping && AudioManager::Instance) AudioManager::Instance->StopHrkanjeAudio();
  StopRecorder();
  engine::SceneManager::LoadSceneAdditive(Index(SceneId::LevelUp));
  // Repeated after the possible room change above, so the pet is hidden whatever GoToToalet did
  // with it.
  ui::SetActive(s_char, false);
  AdManager::HideBanner();
}

void LevelManagerScript::_StaticLVLPOPUP(int id) {
  engine::GameObject* popup = ui::OpenPanel(s_levelUpPopupTemplate, s_canvas, "level-up popup");
  if (!popup) return;
  // NewLerpXP waits on this reference, so the next level's show starts only after this popup has
  // closed.
  newLevelUpPopup = popup;
  // Brings back the interface and the mood checks that were switched off when the level path
  // opened.
  ui::SetActive(s_canvas, true);
  checkState = true;
  popup->SendMessage("Init", id);
}

void LevelManagerScript::AddXp() { XpChange(65); }
void LevelManagerScript::GodMode() { CoinAndLevelManager::GodMode(); }

// Clears only the store; values already held in memory stay as they are.
void LevelManagerScript::EraseAllSettings() {
  SettingsStore::DeleteAll();
  SettingsStore::Save();
}

void LevelManagerScript::QuitApp() {
  SettingsStore::Save();
  engine::Engine::Quit();
}

// Statics survive scene changes, so a restart inside the same process has to put them back to
// their starting values by hand. With `alreadyStarted` false, the next Start counts as a first one
// again.
void LevelManagerScript::Reset() {
  Instance = nullptr;
  characterAnimator = nullptr;
  audioRecorderScript = nullptr;
  s_canvas = s_char = s_wcHolder = nullptr;
  s_coinDisplay = s_gemDisplay = nullptr;
  s_goToToaletButton = nullptr;
  s_defaultAnimator = nullptr;
  levelUpBrowsingOpen = false;
  newLevelUpPopup = {};
  s_levelUpPopupTemplate = {};
  livingroomTotalNewITEMS = kitchenTotalNewITEMS = toaletTotalNewITEMS = bedroomTotalNewITEMS = 0;
  activeRoom = Rooms::Livingroom;
  isHit = checkState = firstStartEver = alreadyStarted = false;
  canSpin = true;
  dragTreshold = 0;
}
static engine::ResetOnRestart reset("LevelManagerScript", LevelManagerScript::Reset);

// The switch has no default, so compilers can warn when a new room is missing here; "?" answers a
// value outside the enum.
const char* RoomName(Rooms r) {
  switch (r) {
    case Rooms::Livingroom: return "Livingroom";
    case Rooms::Kitchen: return "Kitchen";
    case Rooms::Toalet: return "Toalet";
    case Rooms::Bedroom: return "Bedroom";
    case Rooms::Recording: return "Recording";
  }
  return "?";
}

}  // namespace petnook
