// The duties around the pet: the rating prompt every third start, the microphone permission with the
// recorder switch, the wheel button and its panel, and the gift balloon that trades a video for a spin.
#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/anim/animator.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/NativeADControl.hpp"

namespace petnook {
using engine::Debug;
using engine::SettingsStore;

namespace {
constexpr float kBaloonPopAudioDelay = 0.75f;
constexpr float kBaloonPopupDelay = 1.5f;

const engine::Color kRecorderOnColor{0, 1, 0, 1};

// The switch's face, the flag the talking room reads and the way into the recording room.
void showRecorderSwitch(LevelManagerScript& l, bool on) {
  LevelManagerScript::isRecordingEnabled = on;
  if (l.recorderToggle) {
    l.recorderToggle->sprite = on ? l.onToggle : l.offToggle;
    l.recorderToggle->color = on ? kRecorderOnColor : engine::Color::white();
  }
  ui::SetActive(l.recorderRoomButton, on);
}

bool switchShowsOff(const LevelManagerScript& l) {
  if (!l.recorderToggle) return !LevelManagerScript::isRecordingEnabled;
  return l.recorderToggle->sprite == l.offToggle;
}

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

engine::BoxCollider* baloonCollider(engine::GameObject* baloon) {
  return baloon ? baloon->GetComponentInChildren<engine::BoxCollider>(true) : nullptr;
}

engine::Animator* animatorOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Animator>() : nullptr; }

void stopEffects() {
  if (AudioManager::Instance && AudioManager::Instance->effectsAsrc) AudioManager::Instance->effectsAsrc->Stop();
}
}  // namespace

bool LevelManagerScript::ExposePromptOperations() {
  Expose("RateApp", [this] { RateApp(); });
  Expose("DontRate", [this] { DontRate(); });
  ExposeWithArg("OpenAppInTheStore", [this](const engine::MessageArg& a) { OpenAppInTheStore(a.asString()); });
  Expose("EnableRecorder", [this] { EnableRecorder(); });
  Expose("AskForRecordingPremission", [this] { AskForRecordingPremission(); });
  // The host's answer to the permission request arrives as a message to this object.
  ExposeWithArg("GivePremissionToRecordAudioFromAS",
                [this](const engine::MessageArg& a) { GivePremissionToRecordAudioFromAS(a.asString()); });
  Expose("ShowSpinMenu", [this] { ShowSpinMenu(); });
  Expose("ShowGiftSpinMenu", [this] { ShowGiftSpinMenu(); });
  Expose("Claim", [this] { Claim(); });
  Expose("CloseSpinMenu", [this] { CloseSpinMenu(); });
  Expose("ActivateBaloon", [this] { ActivateBaloon(); });
  Expose("ShowBaloonPopup", [this] { ShowBaloonPopup(); });
  Expose("PlayBaloonPopAudio", [this] { PlayBaloonPopAudio(); });
  // The sleep potion turns the light back on a while after waking the pet.
  Expose("TurnLightOn", [this] { TurnLightOn(); });
  return true;
}

// ---------------- rating prompt ----------------

void LevelManagerScript::CheckRatingPrompt() {
  tmpRecState = isRecordingEnabled;
  if (SettingsStore::GetInt("rated", 0) != 0) {
    ui::SetActive(rateMenu, false);
  } else if (const int starts = SettingsStore::GetInt("numberOfStarts", 0); starts > 1) {
    SettingsStore::SetInt("numberOfStarts", 0);
    ui::SetActive(rateMenu, true);
    isRecordingEnabled = false;
    StopRecorder();
  } else {
    SettingsStore::SetInt("numberOfStarts", starts + 1);
    ui::SetActive(rateMenu, false);
  }
}

void LevelManagerScript::RateApp() {
  if (engine::Host::IsEditor()) return;  // there is no store to rate in
  ui::SetActive(rateMenu, false);
  engine::Host::Call("Rate", "");
  SettingsStore::SetInt("rated", 1);
  SettingsStore::Save();
  isRecordingEnabled = tmpRecState;
  if (engine::Scene* s = engine::SceneManager::GetActiveScene(); s && s->name() == "MainScene") ui::SetActive(character, true);
}

// The decline button hides the prompt itself.
void LevelManagerScript::DontRate() {
  isRecordingEnabled = tmpRecState;
  ui::SetActive(character, true);
  // The rooms' panel; in the bedroom its own panel is the one that shows.
  if (activeRoom != Rooms::Bedroom) NativeADControl::ShowNativeAd();
}

void LevelManagerScript::OpenAppInTheStore(const std::string& packageName) {
  if (engine::Host::IsEditor()) return;
  engine::Host::Call("OpenAppInTheStore", packageName);
}

// ---------------- microphone permission and the recorder switch ----------------

void LevelManagerScript::SetUpRecorder() {
  hasRecPremission = engine::Host::IsEditor() || engine::Host::Call("HasAudioRecordingPremission", "");
  showRecorderSwitch(*this, hasRecPremission && SettingsStore::GetInt("recorderOn", 0) == 0);
  if (!SettingsStore::HasKey("askedForPremission")) {
    SettingsStore::SetInt("askedForPremission", 1);
    Invoke("AskForRecordingPremission", kAskForPremissionDelay);
  }
}

void LevelManagerScript::AskForRecordingPremission() {
  if (hasRecPremission || engine::Host::IsEditor()) return;
  try {
    engine::Host::Call("RequestAudioRecordingPremission", "");
  } catch (const std::exception& e) {
    Debug::Log(std::string("Asking for the microphone failed: ") + e.what());
    hasRecPremission = false;
  }
}

void LevelManagerScript::GivePremissionToRecordAudioFromAS(const std::string& answer) {
  const std::string a = lowered(answer);
  if (a == "true") {
    hasRecPremission = true;
    EnableRecorder();
  } else if (a == "false") {
    hasRecPremission = false;
  } else {
    Debug::Log("The host answered the microphone request with \"" + answer + "\", not True or False");
  }
}

void LevelManagerScript::EnableRecorder() {
  if (!hasRecPremission) {
    AskForRecordingPremission();
    return;
  }
  if (AudioManager::Instance) AudioManager::Instance->PlayToggleSound();
  if (switchShowsOff(*this)) {
    showRecorderSwitch(*this, true);
    SettingsStore::SetInt("recorderOn", 0);
  } else {
    StopRecorder();
    showRecorderSwitch(*this, false);
    SettingsStore::SetInt("recorderOn", 1);
  }
}

// ---------------- the wheel ----------------

void LevelManagerScript::AnimateSpinButton(bool free) {
  if (!Instance || !Instance->activateSpinButton) return;
  engine::Animator* a = animatorOf(Instance->activateSpinButton->gameObject());
  if (!a) return;
  if (free) {
    a->SetEnabled(true);
    return;
  }
  anim::Play(a, "Empty", 0, 0);
  a->Advance(0);  // settles the button at rest before it stands still
  a->SetEnabled(false);
}

void LevelManagerScript::ShowSpinMenu() {
  AdManager::HideBanner();
  newSpinMenu = ui::OpenPanel(spinMenuTemplate, canvas, "wheel panel");
  spinTurning_ = spinTimeStored_ = false;
  if (newSpinMenu) ui::SetActive(character, false);
}

void LevelManagerScript::SpinStarted() { spinTurning_ = true; }

// At the stop, not at the claim: the wheel has just locked its button, and a tick in the pause before the
// prize would light it again if the cool-down still counted from the last spin.
void LevelManagerScript::SpinTaken() {
  if (shouldSetSpinTime && !spinTimeStored_) S_TimeManager::SetLastSpinTime();
  spinTimeStored_ = true;
}

void LevelManagerScript::PrizeShown() { spinTurning_ = false; }

void LevelManagerScript::Claim() {
  if (shouldSetSpinTime && !spinTimeStored_) S_TimeManager::SetLastSpinTime();
  CloseSpinMenu();
}

// Every way off the wheel ends here: the next opening is the wheel button's again, which starts the
// cool-down, even when this one was the balloon's gift.
void LevelManagerScript::CloseSpinMenu() {
  shouldSetSpinTime = true;
  spinTurning_ = spinTimeStored_ = false;
  ui::SetActive(character, true);
  ui::ClosePanel(newSpinMenu);
  AdManager::ShowBanner();
}

void LevelManagerScript::ShowGiftSpinMenu() {
  shouldSetSpinTime = false;  // the balloon's video paid for this spin: the cool-down stays as it is
  ShowSpinMenu();
}

void LevelManagerScript::LeaveSpinMenuByBackKey() {
  if (spinTimeStored_) Claim();
  else CloseSpinMenu();
}

// ---------------- the gift balloon ----------------

void LevelManagerScript::ActivateBaloon() {
  ui::SetActive(baloon, true);
  if (engine::BoxCollider* c = baloonCollider(baloon)) c->SetEnabled(true);
}

void LevelManagerScript::PopBaloon() {
  anim::Play(animatorOf(baloon), "puca", 0, 0);
  // Off at once, so a second tap before the popup can't pop it again.
  if (engine::BoxCollider* c = baloonCollider(baloon)) c->SetEnabled(false);
  Invoke("PlayBaloonPopAudio", kBaloonPopAudioDelay);
  CancelInvoke("ShowBaloonPopup");
  Invoke("ShowBaloonPopup", kBaloonPopupDelay);
  StopRecorder();
}

void LevelManagerScript::PlayBaloonPopAudio() {
  if (AudioManager::Instance) AudioManager::Instance->PlayBaloonPop();
}

void LevelManagerScript::ShowBaloonPopup() {
  ui::SetActive(baloon, false);
  if (SharedPopups* popups = SharedPopups::Get()) popups->ShowBaloonPopup();
  stopEffects();
  ui::SetActive(character, false);
  StopRecorder();
}

static void resetPromptStatics() {
  LevelManagerScript::hasRecPremission = false;
  LevelManagerScript::isRecordingEnabled = false;
}
static engine::ResetOnRestart reset("LevelManagerScript prompts", resetPromptStatics);

}  // namespace petnook
