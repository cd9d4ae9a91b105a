/*
 * Builds the sound bank, binds its three sources by child order and turns each play request into a
 * one-shot or a loop on one of them. The statics isInited and Instance decide which bank
 * registers; a later bank gets no source pointers from Awake, so its play calls do nothing. The
 * music and effects switches act on the sources and on the mixer groups alike, while the two flags
 * keep some sounds from being started at all.
 */
#include "game/core/AudioManager.hpp"

#include "engine/core/resources.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"

namespace petnook {
namespace {

using engine::AudioClipPtr;
using engine::AudioSource;

// An index past the last child gives null, which sourceOf passes on, so a bank with too few
// children ends up with null sources that the play methods skip.
engine::GameObject* child(engine::GameObject* go, int i) {
  auto* t = go->transform();
  return i < t->childCount() ? t->GetChild(i)->gameObject() : nullptr;
}

AudioSource* sourceOf(engine::GameObject* go) { return go ? go->GetComponent<AudioSource>() : nullptr; }

// The samples are read when a clip first plays: most of the bank's clips never play in a session.
AudioClipPtr loadClip(const std::string& resource) {
  // The file is looked up first so that Load isn't tried on a resource without one; a failed load
  // ends in the same log line and null clip.
  AudioClipPtr clip = engine::Resources::FindFile(resource).empty() ? nullptr : engine::AudioClip::Load(resource, false);
  if (!clip) {
    engine::Debug::Log("AudioManager: no clip " + resource + ", it stays silent");
    return nullptr;
  }
  return clip;
}

}  // namespace

AudioManager::AudioManager() {
// The exposed name is the method's own spelling turned into a string, so renaming a method also
// changes the name it is called by from outside.
#define PETNOOK_EXPOSE(op) Expose(#op, [this] { op(); });
  PETNOOK_EXPOSE(PlayClickSound)
  PETNOOK_EXPOSE(PlayItemBoughtSound)
  PETNOOK_EXPOSE(PlayItemLockedtSound)
  PETNOOK_EXPOSE(PlayLightSwitchSound)
  PETNOOK_EXPOSE(PlayAssetEquipedSound)
  PETNOOK_EXPOSE(PlayToggleSound)
  PETNOOK_EXPOSE(PlayAssetBrowsingSound)
  PETNOOK_EXPOSE(PlaySpinSound)
  PETNOOK_EXPOSE(PlayWindSound)
  PETNOOK_EXPOSE(PlayStomachHit)
  PETNOOK_EXPOSE(PlayHeadhHit)
  PETNOOK_EXPOSE(PlayLegHit)
  PETNOOK_EXPOSE(Play_ClappingSound)
  PETNOOK_EXPOSE(PlayFoamPop)
  PETNOOK_EXPOSE(PlayBaloonPop)
  PETNOOK_EXPOSE(PlayCarpetHit)
  PETNOOK_EXPOSE(PlayWallHit)
  PETNOOK_EXPOSE(PlayWindowHit)
  PETNOOK_EXPOSE(PlayBedingHit)
  PETNOOK_EXPOSE(PlayBucketHit)
  PETNOOK_EXPOSE(PlayTableHit)
  PETNOOK_EXPOSE(PlayToaletDoorHit)
  PETNOOK_EXPOSE(PlayMiniGameButtonSound)
  PETNOOK_EXPOSE(PlaySpinningDoneSound)
  PETNOOK_EXPOSE(Play_characterFallingAudio)
  PETNOOK_EXPOSE(Play_characterHitTheFloorAudio)
  PETNOOK_EXPOSE(PlayShoppingSound)
  PETNOOK_EXPOSE(StopShoppingSound)
  PETNOOK_EXPOSE(Play_kupanjeIddle_Sound0)
  PETNOOK_EXPOSE(Stop_kupanjeIddle_Sound0)
  PETNOOK_EXPOSE(Play_spGlavno_Sound0)
  PETNOOK_EXPOSE(StopHrkanjeAudio)
#undef PETNOOK_EXPOSE
#define PETNOOK_EXPOSE_VOICE(name) Expose("Play_" #name, [this] { Play_##name(); });
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_EXPOSE_VOICE)
#undef PETNOOK_EXPOSE_VOICE
}

AudioManager::~AudioManager() {
  // The test lets an unregistered bank be destroyed without taking the registered one away from
  // its callers.
  if (Instance == this) Instance = nullptr;
}

AudioManager* AudioManager::Create() {
  // The first bank goes to the scene that survives scene changes before anything is attached, so its
  // components wake there at once whether or not a scene is being built.
  const bool first = !isInited;
  auto* go = engine::GameObject::Create("AudioManager");
  if (first) engine::DontDestroyOnLoad(go);
  for (const char* name : {"musicAsrc", "effectsAsrc", "snoringAsrc"})
    engine::GameObject::Create(name, go->transform())->AddComponent<AudioSource>();
  // The shop tune sits under the room sounds; the snore loops for as long as the pet sleeps.
  sourceOf(child(go, 0))->volume = 0.6f;
  sourceOf(child(go, 2))->loop = true;
  sourceOf(child(go, 2))->volume = 0.7f;
  // The bank is added after its three children because Awake finds the sources by child index: 0
  // music, 1 effects, 2 snoring. Added earlier, it could wake before they exist and keep null
  // pointers.
  auto* bank = go->AddComponent<AudioManager>();
  bank->mixer = engine::AudioMixer::Create("Game");
  bank->musicGroup = bank->mixer->AddGroup("Music");
  bank->effectsGroup = bank->mixer->AddGroup("Effects");
  // The sources are reached through the children and not through the bank's fields, which are
  // still null on a bank whose Awake returned early.
  sourceOf(child(go, 0))->outputAudioMixerGroup = bank->musicGroup;
  sourceOf(child(go, 1))->outputAudioMixerGroup = bank->effectsGroup;
  sourceOf(child(go, 2))->outputAudioMixerGroup = bank->effectsGroup;
  bank->LoadShippedClips();
  // This has to follow the group assignments above: the switches skip a null group, which would
  // then stay unmuted with its switch off.
  if (first) bank->ApplyStoredSwitches();
  return bank;
}

AudioManager* AudioManager::EnsureInstance() {
  if (Instance) return Instance;
  return Create();
}

void AudioManager::LoadShippedClips() {
// The field name doubles as the file name, so foamPop in the house folder loads
// "sounds/house/foamPop"; a field and its sound have to be renamed together.
#define PETNOOK_LOAD_EFFECT(name, folder) name = loadClip("sounds/" #folder "/" #name);
  PETNOOK_EFFECT_CLIPS(PETNOOK_LOAD_EFFECT)
#undef PETNOOK_LOAD_EFFECT
#define PETNOOK_LOAD_VOICE(name) name = loadClip("sounds/voice/" #name);
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_LOAD_VOICE)
#undef PETNOOK_LOAD_VOICE
}

void AudioManager::Awake() {
  if (isInited) return;
  Instance = this;
  musicAsrc = sourceOf(child(gameObject(), 0));
  effectsAsrc = sourceOf(child(gameObject(), 1));
  snoringAsrc = sourceOf(child(gameObject(), 2));
  isInited = true;
}

void AudioManager::LateUpdate() {
  // Others unmute the effects source when they are done with it (the talking room, the balloon popup);
  // with the player's effects switch off it stays muted all the same.
  if (Instance != this) return;
  // This only mutes. With the switch on, a mute set by other code is left alone.
  if (!effectsEnabled) {
    if (effectsAsrc) effectsAsrc->mute = true;
    if (snoringAsrc) snoringAsrc->mute = true;
  }
}

void AudioManager::OnDestroy() {
  // A later bank that goes with its scene must leave the statics as they are. When the registered
  // one goes, clearing isInited lets the next bank's Awake register.
  if (Instance != this) return;
  Instance = nullptr;
  isInited = false;
}

// Mutes without stopping the source. The flag is what keeps PlayShoppingSound from starting the
// tune while music is off.
void AudioManager::EnableMusic(bool isEnabled) {
  if (musicAsrc) musicAsrc->mute = !isEnabled;
  if (musicGroup) musicGroup->mute = !isEnabled;
  musicEnabled = isEnabled;
}

void AudioManager::EnableEffects(bool isEnabled) {
  if (effectsAsrc) effectsAsrc->mute = !isEnabled;
  if (snoringAsrc) snoringAsrc->mute = !isEnabled;
  if (effectsGroup) effectsGroup->mute = !isEnabled;
  effectsEnabled = isEnabled;
}

void AudioManager::ApplyStoredSwitches() {
  // Zero means on, so a key that was never stored reads as the default 0 and leaves its switch on;
  // any other value turns it off.
  EnableMusic(engine::SettingsStore::GetInt("musicOn", 0) == 0);
  EnableEffects(engine::SettingsStore::GetInt("effectsOn", 0) == 0);
}

void AudioManager::PlayEffect(const AudioClipPtr& clip) {
  // A null clip is an ordinary case here, since loadClip returns null for a missing sound. The
  // clip is passed as an argument, so the source's own clip field, which Play_kupanjeIddle_Sound0
  // sets, isn't reassigned.
  if (clip && effectsAsrc) effectsAsrc->PlayOneShot(clip);
}

// ---- interface and house sounds ----

void AudioManager::PlayClickSound() {
  if (effectsEnabled) PlayEffect(defaultButtonClick);
}
void AudioManager::PlayItemBoughtSound() {
  if (effectsEnabled) PlayEffect(itemBoughtSound);
}
void AudioManager::PlayItemLockedtSound() {
  if (effectsEnabled) PlayEffect(itemLockedSound);
}
void AudioManager::PlayLightSwitchSound() {
  if (effectsEnabled) PlayEffect(lightOnOffSound);
}
void AudioManager::PlayAssetEquipedSound() {
  if (effectsEnabled) PlayEffect(assetEquipedSound);
}
void AudioManager::PlayToggleSound() {
  if (effectsEnabled) PlayEffect(toggleSound);
}
void AudioManager::PlayAssetBrowsingSound() {
  if (effectsEnabled) PlayEffect(assetBrowsingSound);
}
void AudioManager::PlaySpinSound() {
  if (effectsEnabled) PlayEffect(spinSound);
}
void AudioManager::PlayWindSound() {
  if (effectsEnabled) PlayEffect(windSound);
}
void AudioManager::PlayStomachHit() {
  if (effectsEnabled) PlayEffect(stomachHit);
}
void AudioManager::PlayHeadhHit() {
  if (effectsEnabled) PlayEffect(headHit);
}
void AudioManager::PlayLegHit() {
  if (effectsEnabled) PlayEffect(legHit);
}
// From here to Play_characterHitTheFloorAudio the methods don't test effectsEnabled: the sound is
// started anyway, and the muted source and group keep it silent while effects are off. This one
// plays the same clip as PlayLegHit.
void AudioManager::Play_ClappingSound() { PlayEffect(legHit); }
void AudioManager::PlayFoamPop() { PlayEffect(foamPop); }
void AudioManager::PlayBaloonPop() { PlayEffect(baloonPop); }
void AudioManager::PlayCarpetHit() { PlayEffect(carpetHit); }
void AudioManager::PlayWallHit() { PlayEffect(wallHit); }
void AudioManager::PlayWindowHit() { PlayEffect(windowHit); }
void AudioManager::PlayBedingHit() { PlayEffect(bedingHit); }
void AudioManager::PlayBucketHit() { PlayEffect(bucketHit); }
void AudioManager::PlayTableHit() { PlayEffect(tableHit); }
void AudioManager::PlayToaletDoorHit() { PlayEffect(toaletDoorHit); }
void AudioManager::PlayMiniGameButtonSound() { PlayEffect(miniGameButtonEnteringSound); }
void AudioManager::PlaySpinningDoneSound() { PlayEffect(spinningDoneSound); }
void AudioManager::Play_characterFallingAudio() { PlayEffect(characterFallingAudio); }
void AudioManager::Play_characterHitTheFloorAudio() { PlayEffect(characterHitTheFloorAudio); }

// ---- loops ----

void AudioManager::PlayShoppingSound() {
  // A call while the source is already playing returns here, so repeated calls don't start the
  // tune over.
  if (!musicAsrc || !musicEnabled || musicAsrc->isPlaying()) return;
  musicAsrc->clip = shoppingSound;
  musicAsrc->loop = true;
  musicAsrc->Play();
}

void AudioManager::StopShoppingSound() {
  if (!musicAsrc) return;
  musicAsrc->loop = false;
  musicAsrc->Stop();
}

// Starts even with effects off; the loop then runs muted until EnableEffects(true) lifts the mute.
// It occupies the same source that PlayEffect uses for one-shots.
void AudioManager::Play_kupanjeIddle_Sound0() {
  if (!effectsAsrc) return;
  effectsAsrc->clip = _kupanjeIddle_Sound0;
  effectsAsrc->loop = true;
  effectsAsrc->Play();
}

void AudioManager::Stop_kupanjeIddle_Sound0() {
  if (!effectsAsrc) return;
  effectsAsrc->loop = false;
  effectsAsrc->Stop();
}

void AudioManager::Play_spGlavno_Sound0() {
  if (!snoringAsrc) return;
  // The loop flag isn't set here because Create has already set it on this source, and
  // StopHrkanjeAudio leaves it set for the next start.
  snoringAsrc->clip = _spGlavno_Hrkanje;
  snoringAsrc->Play();
}

void AudioManager::StopHrkanjeAudio() {
  if (snoringAsrc) snoringAsrc->Stop();
}

// ---- the pet's voice ----

#define PETNOOK_VOICE_BODY(name) \
  void AudioManager::Play_##name() { PlayEffect(name); }
// Defines one Play_ method per name in the list. The same list yields the clip field, the
// declaration, the load and the exposed name, so a new voice line takes one list entry and its
// sound under sounds/voice.
PETNOOK_PET_VOICE_CLIPS(PETNOOK_VOICE_BODY)
#undef PETNOOK_VOICE_BODY

void AudioManager::Reset() {
  // Only the statics are cleared; no bank object is destroyed or silenced here. The next Awake
  // registers its bank again.
  Instance = nullptr;
  isInited = false;
}
static engine::ResetOnRestart reset("AudioManager", AudioManager::Reset);

}  // namespace petnook
