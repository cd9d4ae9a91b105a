/*
 * Receives the pet's animation events by name and hands each to the part of the game that acts on
 * it. The constructor binds every name to an operation; when an event fires, the call goes on to
 * the level manager, the sound bank, the talking room or the shower room. Targets are looked up at
 * that moment, and a missing one makes the event do nothing beyond, for the two rooms, a single
 * log line. Apart from events, it colours the pet's make-up layers from stored values when it
 * awakes.
 */
#include "game/core/MivAnimatorScript.hpp"

#include <set>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/pet/MakeUpColors.hpp"

namespace petnook {
namespace {

// Each missing target is said once per process, not at every event.
std::set<std::string> said;
// insert reports whether the text was new, so a repeated message is dropped.
void sayOnce(const std::string& text) {
  if (said.insert(text).second) engine::Debug::Log(text);
}
// Empties the set on a restart within the process, so each message can be logged again.
engine::ResetOnRestart resetSaid("MivAnimatorScript", [] { said.clear(); });

}  // namespace

// The strings are what events call, so renaming a method is harmless but changing its string cuts
// off the events that use it. Names added here belong in ReceiverNames too.
MivAnimatorScript::MivAnimatorScript() {
  Expose("StartRecorder", [this] { StartRecorder(); });
  Expose("StopRecorder", [this] { StopRecorder(); });
  Expose("RandomizeStates", [this] { RandomizeStates(); });
  Expose("TurnOnLight", [this] { TurnOnLight(); });
  Expose("TurnOffLight", [this] { TurnOffLight(); });
  Expose("SetSleepStateTrue", [this] { SetSleepStateTrue(); });
  Expose("SetHitStateToTrue", [this] { SetHitStateToTrue(); });
  Expose("SetHitStateToFalse", [this] { SetHitStateToFalse(); });
  Expose("ActivateShowerRoomWaterSplash", [this] { ActivateShowerRoomWaterSplash(); });
  Expose("ChangeGlassesParent", [this] { ChangeGlassesParent(); });

  // Sounds: the sound bank's operation of the same name, whichever bank is registered when the event fires.
#define PETNOOK_FORWARD(op) \
  Expose(#op, [] {          \
    if (AudioManager::Instance) AudioManager::Instance->op(); \
  });
#define PETNOOK_FORWARD_VOICE(name) PETNOOK_FORWARD(Play_##name)
  // Makes one receiver per clip in the shared list; a clip called foo would answer to "Play_foo"
  // and call the bank's Play_foo. A bank without that method fails to compile.
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_FORWARD_VOICE)
  PETNOOK_FORWARD(Play_kupanjeIddle_Sound0)
  PETNOOK_FORWARD(Play_spGlavno_Sound0)
  PETNOOK_FORWARD(StopHrkanjeAudio)
  PETNOOK_FORWARD(Play_ClappingSound)
  PETNOOK_FORWARD(Play_characterFallingAudio)
  PETNOOK_FORWARD(Play_characterHitTheFloorAudio)
#undef PETNOOK_FORWARD_VOICE
#undef PETNOOK_FORWARD
}

// Lists the names bound in the constructor, built once on first use. The voice clips come from the
// same macro list and follow it by themselves; the names written out by hand must be kept equal in
// both places.
const std::vector<std::string>& MivAnimatorScript::ReceiverNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"StartRecorder", "StopRecorder", "RandomizeStates", "TurnOnLight", "TurnOffLight",
                                  "SetSleepStateTrue", "SetHitStateToTrue", "SetHitStateToFalse",
                                  "ActivateShowerRoomWaterSplash", "ChangeGlassesParent", "Play_kupanjeIddle_Sound0",
                                  "Play_spGlavno_Sound0", "StopHrkanjeAudio", "Play_ClappingSound",
                                  "Play_characterFallingAudio", "Play_characterHitTheFloorAudio"};
#define PETNOOK_VOICE_NAME(name) n.push_back("Play_" #name);
    PETNOOK_PET_VOICE_CLIPS(PETNOOK_VOICE_NAME)
#undef PETNOOK_VOICE_NAME
    return n;
  }();
  return names;
}

// Inactive objects are searched too, so the talking room is found even while it is hidden.
void MivAnimatorScript::Awake() {
  audioManager = engine::GameObject::FindIncludingInactive(kTalkingRoomObject);
  LoadMakeUp();
}

// The order must match kMakeUpMaterials, because LoadMakeUp uses one index for both. The index is
// not checked and must stay below seven.
engine::SpriteRenderer* MivAnimatorScript::Layer(size_t i) const {
  engine::SpriteRenderer* const layers[] = {lips, leftEyelid, rightEyelid, leftCheek, rightCheek, leftEyelash, rightEyelash};
  return layers[i];
}

void MivAnimatorScript::LoadMakeUp() {
  for (size_t i = 0; i < kMakeUpMaterials.size(); ++i) {
    engine::SpriteRenderer* layer = Layer(i);
    // A layer that isn't set is skipped, and the others still get their colour.
    if (!layer) continue;
    layer->color = pet::StoredMakeUpColor(kMakeUpMaterials[i]);
  }
}

void MivAnimatorScript::CallTalkingRoom(const char* operation) {
  // The kept pointer is looked up again when it is empty or its object has been destroyed, so
  // events still reach a talking room created later.
  if (!audioManager || audioManager->IsDestroyed()) audioManager = engine::GameObject::FindIncludingInactive(kTalkingRoomObject);
  if (!audioManager || !audioManager->SendMessage(operation))
    sayOnce(std::string("MivAnimatorScript: no talking room takes ") + operation);
}

void MivAnimatorScript::StartRecorder() { CallTalkingRoom("ClickButtonStartAnimator"); }

void MivAnimatorScript::StopRecorder() { CallTalkingRoom("ClickButtonStop"); }

void MivAnimatorScript::RandomizeStates() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->RandomizeStates();
}

void MivAnimatorScript::TurnOnLight() {
  engine::Debug::Log("turing on light");
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->TurnLightOn();
}

void MivAnimatorScript::TurnOffLight() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->TurnLightOff();
}

// Marks the sleep in three places: the animator, the stored setting and the level manager, whose
// StartSleeping begins raising the level. The first two are set even when there is no level
// manager.
void MivAnimatorScript::SetSleepStateTrue() {
  if (auto* a = GetComponent<engine::Animator>()) a->SetBool("isSleeping", true);
  engine::SettingsStore::SetInt("sleepingNow", 1);
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->StartSleeping();
}

// Also sets the count of head hits back to zero; SetHitStateToFalse only lifts the lock that makes
// the pet ignore some taps.
void MivAnimatorScript::SetHitStateToTrue() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->ResetHitsInHeadAndSetHitStateToTrue();
}

void MivAnimatorScript::SetHitStateToFalse() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->SetHitStateToFalse();
}

void MivAnimatorScript::ActivateShowerRoomWaterSplash() {
  // The shower room's controller sits on its holder, found only while the room is shown.
  engine::GameObject* room = engine::GameObject::Find(kShowerRoomObject);
  // An absent room and a room that doesn't take the message are treated alike, with one log line
  // for both.
  if (!room || !room->SendMessage("ActivateWaterSplash")) sayOnce("MivAnimatorScript: no shower room for the water splash");
}

void MivAnimatorScript::ChangeGlassesParent() {
  // An optional callback: while none is set, the event does nothing.
  if (changeGlassesParent) changeGlassesParent();
}

}  // namespace petnook
