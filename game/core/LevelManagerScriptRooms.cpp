// The rooms of the house: entering each one, the room buttons and their glow, the badges, the back key,
// the exit menu and the ways out of the main scene.
#include <utility>

#include "game/core/SceneId.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/core/TalkingRoom.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/core/pet/ListeningLayer.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/NativeADControl.hpp"
#include "game/shell/SettingsMenuScript.hpp"

namespace petnook {
using engine::SettingsStore;

namespace {
void stopEffects() {
  if (AudioManager::Instance && AudioManager::Instance->effectsAsrc) AudioManager::Instance->effectsAsrc->Stop();
}
}  // namespace

void LevelManagerScript::PlayClickSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

// The talking room stops listening and recording on every room change.
void LevelManagerScript::StopRecorder() {
  if (audioRecorderScript) audioRecorderScript->ClickButtonStop();
}

void LevelManagerScript::ShowOnly(std::initializer_list<std::pair<engine::GameObject*, bool>> shown) {
  for (auto& [go, on] : shown) ui::SetActive(go, on);
}

void LevelManagerScript::PlacePet(engine::Vector3 pos, float scale) {
  if (!character) return;
  character->transform()->localPosition = pos;
  character->transform()->localScale = {scale, scale, scale};
}

// Moves every part of the pet to the room's drawing order, keeping their order among themselves.
void LevelManagerScript::SortPetFor(engine::GameObject* holder) {
  if (!character) return;
  for (auto& [h, base] : petSortingByHolder) {
    if (h != holder || base == petSortingBase) continue;
    for (auto* r : character->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder += base - petSortingBase;
    petSortingBase = base;
  }
  // Its colliders sit at the same depth as room pieces of its order, so taps meet what is drawn on top.
  character->transform()->localPosition.z = -0.01f * static_cast<float>(petSortingBase) / 100.0f;
}

void LevelManagerScript::UseController(const std::string& controller) { anim::SetController(characterAnimator, controller); }

void LevelManagerScript::CommonRoomTail(Rooms room) {
  checkState = true;
  checkBedroomState = false;
  WakeUp(false);
  CheckStates();
  if (activeRoom != room) anim::Play(characterAnimator, "ChooseRightState", 0, 0);
  isHit = false;
  activeRoom = room;
}

// The click of entering a room that was not shown. The entry's tail stops the effects source right after,
// which would cut the click before a single sample of it is heard: the tail plays it again.
void LevelManagerScript::ClickIfEntering(engine::GameObject* holder) {
  entryClicked_ = !ui::IsShown(holder);
  if (entryClicked_) PlayClickSound();
}

void LevelManagerScript::ExitTail(bool clickButtonStop, bool interstitial) {
  SettingsStore::Save();
  stopEffects();
  if (std::exchange(entryClicked_, false)) PlayClickSound();
  AdManager::ShowBanner();
  if (clickButtonStop) StopRecorder();
  if (interstitial) AdManager::ShowInterstitial();
}

void LevelManagerScript::GoToLivingRoom() {
  ClickIfEntering(livingroomHolder);
  S_HappinesManager::isUnhappy = S_HappinesManager::currentHappinesLevel < 0.5f;
  ui::SetActive(happinesPotionButton, S_HappinesManager::isUnhappy);
  anim::SetBool(characterAnimator, "isUnhappy", S_HappinesManager::isUnhappy);
  NativeADControl::ShowNativeAd();
  DisplayPercents();
  RefreshNewItemDisplays();
  RepositionGlow(0);
  StopSleeping();
  ui::SetActive(showerRoomMenu, false);
  UseController(defaultAnimator);
  anim::SetLayerWeight(characterAnimator, 1, 0);
  ShowOnly({{showerRoomHolder, false}, {livingRoomMenu, true}, {bedroomMenu, false}, {toaletMenu, false},
            {kitchenMenu, false}, {livingroomHolder, true}, {kitchenHolder, false}, {toaletHolder, false},
            {bedroomHolder, false}, {recorderRoomHolder, false}, {controlPanel, true}});
  PlacePet(livingRoomPos, petScale);
  SortPetFor(livingroomHolder);
  ui::SetActive(changeRoomHolder, false);
  CommonRoomTail(Rooms::Livingroom);
  ui::SetActive(currencyDisplaysHolder, true);
  ExitTail(true, true);
}

void LevelManagerScript::GoToKitchen() {
  ClickIfEntering(kitchenHolder);
  S_HungerManager::isHungry = S_HungerManager::currentHungerLevel < 0.5f;
  ui::SetActive(hungerPotionButton, S_HungerManager::isHungry);
  anim::SetBool(characterAnimator, "isHungry", S_HungerManager::isHungry);
  NativeADControl::ShowNativeAd();
  DisplayPercents();
  StopSleeping();
  RefreshNewItemDisplays();
  ui::SetActive(showerRoomMenu, false);
  UseController(defaultAnimator);
  RepositionGlow(1);
  anim::SetLayerWeight(characterAnimator, 1, 0);
  ShowOnly({{showerRoomHolder, false}, {livingRoomMenu, false}, {bedroomMenu, false}, {toaletMenu, false},
            {kitchenMenu, true}, {livingroomHolder, false}, {kitchenHolder, true}, {toaletHolder, false},
            {bedroomHolder, false}, {recorderRoomHolder, false}, {controlPanel, true}});
  // The food shop on the kitchen menu starts closed, its shelf showing what the pet can eat.
  if (kitchenMenu) kitchenMenu->SendMessage("ShowKitchenWindow");
  PlacePet(kitchenPos, petScale);
  SortPetFor(kitchenHolder);
  CommonRoomTail(Rooms::Kitchen);
  ExitTail(true, true);
}

void LevelManagerScript::GoToToalet() {
  DisplayPercents();
  StopSleeping();
  RefreshNewItemDisplays();
  RepositionGlow(2);
  ui::SetActive(character, true);
  ShowOnly({{showerRoomMenu, false}, {currencyDisplaysHolder, true}, {showerRoomHolder, false}});
  ClickIfEntering(toaletHolder);
  if (S_WCManager::currentWcLevel < 0.58f) {
    UseWC();
    return;
  }
  StopRecorder();
  NativeADControl::ShowNativeAd();
  UseController(defaultAnimator);
  anim::SetLayerWeight(characterAnimator, 1, 0);
  anim::SetLayerWeight(characterAnimator, 0, 1);
  ShowOnly({{livingRoomMenu, false}, {kitchenMenu, false}, {bedroomMenu, false}, {toaletMenu, true},
            {livingroomHolder, false}, {kitchenHolder, false}, {toaletHolder, true}, {bedroomHolder, false},
            {recorderRoomHolder, false}, {controlPanel, true}});
  PlacePet(toaletPos, petScale);
  SortPetFor(toaletHolder);
  CommonRoomTail(Rooms::Toalet);
  ExitTail(false, true);
}

void LevelManagerScript::GoToBedroom() {
  ClickIfEntering(bedroomHolder);
  S_SleepManager::isSleepy = S_SleepManager::currentSleepLevel < 0.25f;
  ui::SetActive(sleepPotionButton, S_SleepManager::isSleepy);
  anim::SetBool(characterAnimator, "isSleepy", S_SleepManager::isSleepy);
  ui::SetActive(showerRoomMenu, false);
  DisplayPercents();
  RefreshNewItemDisplays();
  RepositionGlow(3);
  ShowOnly({{showerRoomHolder, false}, {livingRoomMenu, false}, {kitchenMenu, false}, {bedroomMenu, true},
            {toaletMenu, false}, {recorderRoomHolder, false}, {controlPanel, true}});
  PlacePet(bedroomPos, 1.8f);  // the bedroom's own scale, whatever petScale is
  SortPetFor(bedroomHolder);
  UseController(bedroomAnimator);
  activeRoom = Rooms::Bedroom;
  ShowOnly({{livingroomHolder, false}, {kitchenHolder, false}, {toaletHolder, false}, {bedroomHolder, true}});
  if (SettingsStore::GetInt("sleepingNow", 0) == 1) {
    anim::SetBool(characterAnimator, "isSleeping", true);
    TurnLightOff();
    S_SleepManager::isSleeping = true;
    anim::Play(characterAnimator, "spglavno", 0, 0);
    if (AudioManager::Instance) AudioManager::Instance->Play_spGlavno_Sound0();
    StartSleeping();
    NativeADControl::HideNativeAd();
    NativeADControl::ShowBedroomNativeAD();
  } else {
    NativeADControl::HideNativeAd();
    NativeADControl::HideBedroomNativeAD();
  }
  isHit = false;
  checkState = false;
  checkBedroomState = true;
  SettingsStore::SetInt("bedroomLast", 1);
  CheckBedroomState();
  ExitTail(true, true);
}

void LevelManagerScript::GoToShowerRoom() {
  DisplayPercents();
  NativeADControl::HideNativeAd();
  ShowOnly({{showerRoomMenu, true}, {livingRoomMenu, false}, {kitchenMenu, false}, {bedroomMenu, false},
            {toaletMenu, false}});
  PlacePet(showerRoomPos, petScale);
  SortPetFor(showerRoomHolder);
  UseController(showerRoomControler);
  ShowOnly({{currencyDisplaysHolder, false}, {livingroomHolder, false}, {kitchenHolder, false}, {toaletHolder, false},
            {bedroomHolder, false}, {showerRoomHolder, true}});
  SettingsStore::SetInt("bedroomLast", 0);
  checkState = false;
  engine::Debug::Log("calling damn crap");
  StopRecorder();
  stopEffects();
  AdManager::ShowBanner();
}

void LevelManagerScript::GoToRecordingRoom() {
  NativeADControl::HideNativeAd();
  UseController(recordingRoomControler);
  anim::SetLayerWeight(characterAnimator, 1, 1);
  // From the shower room too: it closes like every other room, so only the recording room is shown.
  ShowOnly({{livingRoomMenu, false}, {livingroomHolder, false}, {kitchenHolder, false}, {toaletHolder, false},
            {bedroomHolder, false}, {showerRoomHolder, false}, {showerRoomMenu, false}, {recorderRoomHolder, true},
            {controlPanel, false}});
  PlacePet(recorderRoomPos, petScale);
  SortPetFor(recorderRoomHolder);
  if (activeRoom != Rooms::Recording) anim::Play(characterAnimator, "iddle", 1, 0);
  ui::SetActive(currencyDisplaysHolder, false);
  activeRoom = Rooms::Recording;
  if (audioRecorderScript) audioRecorderScript->ActivatRecorderFromLivingroom();
  stopEffects();
  AdManager::HideBanner();
}

void LevelManagerScript::ShowMiniGamesMenu() {
  AdManager::HideBanner();
  engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
  AdManager::ShowInterstitial();
}

void LevelManagerScript::GoToMakeUpRoom() { engine::SceneManager::LoadScene(kMakeUpSceneName); }

void LevelManagerScript::RefreshNewItemDisplays() {
  struct Badge {
    engine::GameObject* badge;
    int count;
  };
  for (const Badge& b : {Badge{newLivingroomItemsNoDisplay, livingroomTotalNewITEMS},
                         Badge{newKitchenItemsNoDisplay, kitchenTotalNewITEMS},
                         Badge{newToaletItemsNoDisplay, toaletTotalNewITEMS},
                         Badge{newBedroomItemsNoDisplay, bedroomTotalNewITEMS}}) {
    if (!b.badge) continue;
    b.badge->SetActive(b.count != 0);
    if (b.count != 0 && b.badge->transform()->childCount() > 0)
      ui::SetText(b.badge->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>(), std::to_string(b.count));
  }
}

void LevelManagerScript::RepositionGlow(int posToMoveTo) {
  if (!glowTransform || posToMoveTo < 0 || posToMoveTo >= static_cast<int>(roomButtons.size())) return;
  engine::Transform* button = roomButtons[static_cast<size_t>(posToMoveTo)]->transform();
  glowTransform->transform()->SetParent(button, false);
  glowTransform->transform()->SetAsFirstSibling();  // drawn behind the button's picture
  ui::SetAnchoredPosition(glowTransform, {0, 0});
}

void LevelManagerScript::EnableOrDisableRoomButtons(bool enabled) {
  for (auto* b : roomButtons) b->SetEnabled(enabled);
}

void LevelManagerScript::StartListeningAnims() { pet::StartListeningAnims(*this, startedListeningAgain); }
void LevelManagerScript::StopListeningAnims() { pet::StopListeningAnims(*this, startedListeningAgain); }

void LevelManagerScript::DontQuit() {
  ui::SetActive(exitMenu, false);
  if (!S_WCManager::usingWC) ui::SetActive(character, true);
  if (SettingsStore::GetInt("bedroomLast", 0) == 1) {
    GoToBedroom();
    if (SettingsStore::GetInt("sleepingNow", 0) == 0) TurnLightOn();
  }
}

void LevelManagerScript::Update() {
  using engine::Input;
  HandleTouch();
  const bool touched = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
  if (Input::GetKeyDown(engine::KeyCode::Escape) && !touched) HandleBackKey();
}

void LevelManagerScript::HandleBackKey() {
  // A level-up's show runs to its end; the popup after it takes the key.
  if (LevelUpSceneOpen() && !levelUpBrowsingOpen) return;
  if (s_canvas && !s_canvas->activeSelf()) {
    // While the path's settings menu is up or moving the path takes the key, and its click with it.
    if (SettingsMenuScript::isMenuUp || SettingsMenuScript::moveMenu) return;
    CloseLevelUP();
  } else if (ui::IsShown(exitMenu)) {
    exitMenu->SetActive(false);
    // Hidden only while the toilet sequence runs: its overlay fades on for a moment after it ends.
    if (!S_WCManager::usingWC) ui::SetActive(character, true);
  } else if (ui::IsShown(rateMenu)) {
    rateMenu->SetActive(false);
  } else if (ui::IsShown(showerRoomHolder)) {
    GoToToalet();
    return;
  } else if (ui::IsShown(recorderRoomHolder)) {
    // The talking room closes its curtain and then goes back to the living room.
    if (audioRecorderScript) audioRecorderScript->CloseRecordingRoom();
    else GoToLivingRoom();
    return;
  } else if (const std::optional<PopupKind> open = SharedPopups::Get() ? SharedPopups::Get()->FirstOpenPopup() : std::nullopt) {
    if (*open == PopupKind::Baloon) {
      if (AudioManager::Instance && AudioManager::Instance->effectsAsrc) AudioManager::Instance->effectsAsrc->mute = false;
      ui::SetActive(character, true);  // as the popup's own close button does
    }
    SharedPopups::Get()->RemovePopup(*open);
  } else if (furnishingBackKey && furnishingBackKey()) {
    // the furnishing menu or the wardrobe stepped back
  } else if (ui::IsOpen(newLevelUpPopup)) {
    newLevelUpPopup->SendMessage("Close");
  } else if (ui::IsOpen(newSpinMenu)) {
    if (SpinTurning()) return;
    LeaveSpinMenuByBackKey();
  } else if (ui::IsOpen(newPotionMenu)) {
    ui::ClosePanel(newPotionMenu);
  } else if (touchLinks.kitchenShopReady && touchLinks.kitchenShopReady() && ui::IsShown(kitchenMenu)) {
    // In the kitchen the mixer closes first, then the shop goes back one level at a time; with both
    // closed the exit menu comes up and the pet stays in view.
    if (ui::IsShown(mixerMenu)) {
      mixerMenu->SendMessage("CloseMixerMenu");
    } else if (!(touchLinks.shopPanelShown && touchLinks.shopPanelShown())) {
      StopRecorder();
      ui::SetActive(exitMenu, true);
    } else {
      kitchenMenu->SendMessage("CloseSpecificCategoryDisplay");
    }
  } else {
    StopRecorder();
    ui::SetActive(exitMenu, true);
    ui::SetActive(character, false);
    stopEffects();
  }
  PlayClickSound();
}

void LevelManagerScript::CloseLevelUP() {
  // The raised settings menu goes down first (the level path's back key does that); the path, and the
  // banner it hid, stay as they are until then.
  if (!Instance || SettingsMenuScript::isMenuUp || SettingsMenuScript::moveMenu) return;
  CloseLevelPath();
  AdManager::ShowBanner();
}

void LevelManagerScript::CloseLevelPath() {
  ui::SetActive(s_canvas, true);
  ui::SetActive(s_char, true);
  checkState = true;
  engine::SceneManager::UnloadScene(Index(SceneId::LevelUp));
  if (S_SleepManager::isSleeping) {
    if (AudioManager::Instance) AudioManager::Instance->Play_spGlavno_Sound0();
    anim::SetBool(characterAnimator, "isSleeping", true);
    anim::Play(characterAnimator, "spglavno", 0, 0);
    Instance->StopRecorder();
  }
  if (ui::IsShown(s_wcHolder) && s_goToToaletButton) s_goToToaletButton->onClick.Invoke();
}

}  // namespace petnook
