#include "game/core/LevelManagerScript.hpp"
#include "game/core/SceneId.hpp"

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
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
using engine::Debug;
using engine::SettingsStore;

namespace {
std::string percentText(float m) { return std::to_string(static_cast<int>(std::ceil(m * 100.0f))) + "%"; }
}  // namespace

LevelManagerScript::LevelManagerScript() {
  Expose("Tick", [this] { Tick(); });
  Expose("DeactivatePercents", [this] { DeactivatePercents(); });
  Expose("RandomizeStates", [this] { RandomizeStates(); });
  Expose("ResetValues", [this] { ResetValues(); });
  Expose("ResetValuesToMin", [this] { ResetValuesToMin(); });
  Expose("AddXp", [this] { AddXp(); });
  Expose("GodMode", [this] { GodMode(); });
  Expose("QuitApp", [this] { QuitApp(); });
}

LevelManagerScript::~LevelManagerScript() {
  if (Instance == this) Instance = nullptr;
}

void LevelManagerScript::Awake() {
  if (!alreadyStarted) AdManager::ShowFirstStartInterstitial();
  Instance = this;
  characterAnimator = character ? character->GetComponentInChildren<engine::Animator>(true) : nullptr;
  NeedsDesign::SetCurrent(this);
  dragTreshold = engine::Screen::dpi / 80.0f * 10.0f;
  SetUpRecorder();
  AdManager::HideBanner();
}

void LevelManagerScript::Start() {
  if (!alreadyStarted) AdManager::ShowInterstitial();
  if (!alreadyStarted) CheckRatingPrompt();
  SharedPopups::CreateIfMissing(managerTemplate);
  s_coinDisplay = coinDisplay;
  s_gemDisplay = gemDisplay;
  CheckStates();
  RandomizeStates();
  InvokeRepeating("Tick", timeInerval, timeInerval);
  if (AudioManager::Instance) {
    AudioManager::Instance->EnableMusic(SettingsStore::GetInt("musicOn", 0) == 0);
    AudioManager::Instance->EnableEffects(SettingsStore::GetInt("effectsOn", 0) == 0);
  }
  s_canvas = canvas;
  s_wcHolder = toaletHolder;
  s_char = character;
  s_defaultAnimator = characterAnimator;
  s_goToToaletButton = wcBgButton;
  ui::SetActive(currencyDisplaysHolder, true);
  shouldSetSpinTime = true;
  InitManagers();
  RefreshDisplays();
  if (SettingsStore::GetInt("bedroomLast", 0) == 1 && SettingsStore::GetInt("sleepingNow", 0) == 1) GoToBedroom();
  else GoToLivingRoom();
  ui::SetActive(character, false);
  AdManager::ShowBanner();
  if (!ui::IsShown(rateMenu)) ui::SetActive(character, true);  // the pet waits behind the rating prompt
  alreadyStarted = true;
}

void LevelManagerScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (&NeedsDesign::Current() == this) NeedsDesign::SetCurrent(nullptr);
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

void LevelManagerScript::Tick() {
  S_HappinesManager::Tick();
  S_HungerManager::Tick();
  S_WCManager::Tick();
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
  if (!checkState || !PetShown() || ui::IsShown(showerRoomHolder) || ui::IsShown(recorderRoomHolder)) return;
  S_HungerManager::isHungry = S_HungerManager::currentHungerLevel < 0.5f;
  ui::SetActive(hungerPotionButton, S_HungerManager::isHungry);
  anim::SetBool(characterAnimator, "isHungry", S_HungerManager::isHungry);

  S_WCManager::isDirty = S_WCManager::currentWcLevel < 0.6f;
  ui::SetActive(toaletPotionButton, false);
  anim::SetBool(characterAnimator, "isDirty", S_WCManager::isDirty);

  S_SleepManager::isSleepy = S_SleepManager::currentSleepLevel < 0.25f;
  ui::SetActive(sleepPotionButton, S_SleepManager::isSleepy);
  anim::SetBool(characterAnimator, "isSleepy", S_SleepManager::isSleepy);

  S_HappinesManager::isUnhappy = S_HappinesManager::currentHappinesLevel < 0.5f;
  ui::SetActive(happinesPotionButton, S_HappinesManager::isUnhappy);
  anim::SetBool(characterAnimator, "isUnhappy", S_HappinesManager::isUnhappy);

  if (!AdManager::isVideoAvailable) {
    if (ui::IsShown(baloon)) ui::SetActive(baloon, false);
    AdManager::CheckIfVideoAvailable();
  } else if (baloon && !ui::IsShown(baloon)) {
    ActivateBaloon();
  }
}

void LevelManagerScript::RandomizeStates() {
  const int range = activeRoom == Rooms::Kitchen ? 3 : 4;
  int v = engine::Random::Range(0, range);
  while (v == prevIntValue) v = engine::Random::Range(0, range);
  prevIntValue = v;
  anim::SetInteger(characterAnimator, "Random", v);
}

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
  CancelInvoke("DeactivatePercents");
  Invoke("DeactivatePercents", 1.0f);
}

void LevelManagerScript::DeactivatePercents() {
  for (engine::ui::Text* t : {happinesPercent, hungerPercent, wcPercent, sleepPercent}) ui::SetActive(t, false);
}

static void writeAllMeters(float v) {
  for (const char* k : {"lastHappinesLevel", "lastHungerLevel", "lastWcLevel", "lastSleepLevel"}) SettingsStore::SetFloat(k, v);
  S_TimeManager::SetState(DateTime::Now());
}

void LevelManagerScript::ResetValues() {
  writeAllMeters(1);
  ui::SetInteractable(activateSpinButton, true);
  ui::SetIconColor(activateSpinButton, engine::Color::white());
  ui::SetActive(spinTimer, false);
  InitManagers();
  RefreshDisplays();
  SettingsStore::Save();
}

void LevelManagerScript::ResetValuesToMin() {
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
  ui::SetActive(Instance->spinTimer, false);
  AnimateSpinButton(true);
}

void LevelManagerScript::DisableSpin() {
  canSpin = false;
  if (!Instance) return;
  ui::SetInteractable(Instance->activateSpinButton, false);
  ui::SetIconColor(Instance->activateSpinButton, engine::Color(0.5f, 0.5f, 0.5f, 1));
  ui::SetActive(Instance->spinTimer, true);
  AnimateSpinButton(false);
}

// ---------------- currencies and experience ----------------

void LevelManagerScript::UpdateGemAndCoinDisplays(int coinValue, int gemValue) {
  ui::SetText(s_coinDisplay, std::to_string(coinValue != 0 ? coinValue : CoinAndLevelManager::totalCoins));
  ui::SetText(s_gemDisplay, std::to_string(gemValue != 0 ? gemValue : CoinAndLevelManager::totalGems));
  CoinAndLevelManager::SaveCoinsAndGems();
}

void LevelManagerScript::BruteUpdateDisplays(int currentXp, int, int requiredXp, int level) {
  if (!Instance) return;
  ui::SetFill(Instance->xpFillDisplay, requiredXp != 0 ? static_cast<float>(currentXp) / static_cast<float>(requiredXp) : 0);
  Instance->xpBarFill_ = requiredXp != 0 ? static_cast<float>(currentXp) / static_cast<float>(requiredXp) : 0;
  ui::SetText(Instance->xpDisplay, std::to_string(currentXp) + "/" + std::to_string(requiredXp));
  ui::SetText(Instance->levelDisplay, std::to_string(level));
}

void LevelManagerScript::XpChange(int xpInc) {
  fillRectSizeX = ui::Width(xpFillDisplay);
  StartSequence(NewLerpXP(xpInc));
}

engine::Sequence LevelManagerScript::AnimateBarTo(float target) {
  while (xpBarFill_ < target) {
    ui::SetActive(particles, true);
    xpBarFill_ = engine::Mathf::MoveTowards(xpBarFill_, target, 0.1f * engine::Time::deltaTime());
    ui::SetFill(xpFillDisplay, xpBarFill_);
    ui::SetAnchoredPosition(particles, {fillRectSizeX * xpBarFill_, 0});
    const int req = CoinAndLevelManager::nextLevel.xpRequired;
    ui::SetText(xpDisplay, std::to_string(static_cast<int>(std::ceil(xpBarFill_ * static_cast<float>(req)))) + "/" +
                               std::to_string(req));
    co_await engine::EndOfFrame{};
  }
}

engine::Sequence LevelManagerScript::NewLerpXP(int xpInc) {
  using M = CoinAndLevelManager;
  float target = static_cast<float>(M::xp + xpInc) / static_cast<float>(M::nextLevel.xpRequired);
  const float overflow = target - 1.0f;
  target = engine::Mathf::Clamp01(target);
  M::xp += xpInc;
  co_await AnimateBarTo(target);
  if (overflow > 0 && !didLevelUp) {
    didLevelUp = true;
    M::LevelUP();
    BruteUpdateDisplays(0, 0, M::nextLevel.xpRequired, M::currentLevel.level);
    // The excess over the old requirement carries into the new level (single precision, rounded up).
    const int carry = static_cast<int>(std::ceil(overflow * static_cast<float>(M::currentLevel.xpRequired)));
    StartSequence(LerpOnLevelUp(carry));
    if (engine::SceneManager::IsRegistered(Index(SceneId::LevelUp))) {
      checkState = false;
      ui::SetActive(s_char, false);
      engine::SceneManager::LoadSceneAdditive(Index(SceneId::LevelUp));
    } else {
      Debug::Log("Level " + std::to_string(M::currentLevel.level) + " reached; the level-up scene is not available");
    }
    M::SetValues(M::currentLevel.level, M::xp, M::totalCoins);
    AdManager::HideBanner();
  }
  M::SetXPState();
  ui::SetActive(particles, false);
}

engine::Sequence LevelManagerScript::LerpOnLevelUp(int xpInc) {
  using M = CoinAndLevelManager;
  Debug::Log("called LEVEL UP LERP");
  const float target =
      engine::Mathf::Clamp01(static_cast<float>(M::xp + xpInc) / static_cast<float>(M::nextLevel.xpRequired));
  M::xp += xpInc;
  co_await AnimateBarTo(target);
  didLevelUp = false;
  ui::SetActive(particles, false);
}

void LevelManagerScript::AddXp() { XpChange(65); }
void LevelManagerScript::GodMode() { CoinAndLevelManager::GodMode(); }

void LevelManagerScript::EraseAllSettings() {
  SettingsStore::DeleteAll();
  SettingsStore::Save();
}

void LevelManagerScript::QuitApp() {
  SettingsStore::Save();
  engine::Engine::Quit();
}

void LevelManagerScript::Reset() {
  Instance = nullptr;
  characterAnimator = nullptr;
  s_canvas = s_char = s_wcHolder = nullptr;
  s_coinDisplay = s_gemDisplay = nullptr;
  s_goToToaletButton = nullptr;
  s_defaultAnimator = nullptr;
  levelUpBrowsingOpen = false;
  livingroomTotalNewITEMS = kitchenTotalNewITEMS = toaletTotalNewITEMS = bedroomTotalNewITEMS = 0;
  activeRoom = Rooms::Livingroom;
  isHit = checkState = firstStartEver = alreadyStarted = false;
  canSpin = true;
  dragTreshold = 0;
}
static engine::ResetOnRestart reset("LevelManagerScript", LevelManagerScript::Reset);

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
