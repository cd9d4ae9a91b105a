#pragma once
// The sound bank: every clip of the game, played on three sources (music, effects, snoring) that are the
// first three children of its object. One bank is registered per process and lives until the process ends;
// every scene reaches it through AudioManager::Instance.
//
//   AudioManager::EnsureInstance();             // builds the bank once (any scene builder may call it)
//   AudioManager::Instance->PlayClickSound();
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"  // callers stop and mute the sources directly
#include "engine/core/component.hpp"

// The pet's voice lines: for each, a clip field of that name and the operation Play_<name>.
#define PETNOOK_PET_VOICE_CLIPS(X)                                                                            \
  X(assetsKape_Hm) X(assetsKupi_Haaaa) X(catGladan_Gladan2) X(catGladan_Hi) X(catGladan_Gladan)              \
  X(catGladan_PokazujePrstom) X(catGlava_UhKrace) X(catGlava2_UdaracOu) X(catGlava3_Oh) X(catiddle1_Hi)      \
  X(catiddle1_kiss) X(catiddle1_kiss2) X(catiddlePrazno_uff) X(catMazenjeIddle_DokSeKupa)                    \
  X(catNeceJede_udaracUh) X(catNogaD_NogaD) X(catNogaD2_nogaD2) X(catNogaL_NogaL) X(catNogaL2_nogaL2)        \
  X(catPada_Auhhh) X(catPada_Uh) X(catPada2_ZacudjenoHo) X(catPrinosiHranu_JedePocetno) X(catJede_Zvakanje) \
  X(catRep_Aauu) X(catRep_udaracUh) X(catSpavaIddle_uh) X(catSpavaIddle_zevanje2) X(catStomak_UffStomak)     \
  X(catUstaje_Hopa) X(catUstaje2_Haha) X(catWcIddle_MuciJestomak) X(catWcIddle_Hi) X(catKupanjac_BrrTreseSe) \
  X(spBudjenje_ZevanjeKratko)

// Interface, house and bath clips with the sounds/ folder they are generated into.
#define PETNOOK_EFFECT_CLIPS(X)                                                                               \
  X(defaultButtonClick, ui) X(itemBoughtSound, ui) X(itemLockedSound, ui) X(lightOnOffSound, ui)             \
  X(assetEquipedSound, ui) X(toggleSound, ui) X(assetBrowsingSound, ui) X(spinSound, ui) X(windSound, ui)    \
  X(shoppingSound, ui) X(miniGameButtonEnteringSound, ui) X(spinningDoneSound, ui) X(stomachHit, house)      \
  X(headHit, house) X(legHit, house) X(foamPop, house) X(baloonPop, house) X(carpetHit, house)               \
  X(wallHit, house) X(windowHit, house) X(bedingHit, house) X(bucketHit, house) X(tableHit, house)           \
  X(toaletDoorHit, house) X(characterFallingAudio, house) X(characterHitTheFloorAudio, house)                \
  X(_kupanjeIddle_Sound0, house) X(_spGlavno_Hrkanje, house)

namespace petnook {

class AudioManager : public engine::Component {
 public:
  AudioManager();
  ~AudioManager() override;

  static inline AudioManager* Instance = nullptr;
  static inline bool isInited = false;

  // Builds a bank object ("AudioManager" with its three sources and the shipped clips) at the root of the
  // scene being built. The first bank of the process registers itself and survives scene changes; a later
  // one stays unregistered and goes with its scene.
  static AudioManager* Create();
  // The registered bank, built first when there is none.
  static AudioManager* EnsureInstance();
  // Loads every clip field from the generated sounds ("sounds/ui/defaultButtonClick", "sounds/voice/...").
  // A clip that is missing is logged once and left empty: playing it is silent.
  void LoadShippedClips();

  engine::AudioSource* musicAsrc = nullptr;
  engine::AudioSource* effectsAsrc = nullptr;
  engine::AudioSource* snoringAsrc = nullptr;
  bool musicEnabled = true;
  bool effectsEnabled = true;
  // The bank's own mixer: the music source plays into "Music", the effects and snoring sources into
  // "Effects". The player's switches mute these groups, so nothing of the bank sounds while one is off,
  // however a source was started.
  engine::AudioMixerPtr mixer;
  engine::AudioMixerGroup* musicGroup = nullptr;
  engine::AudioMixerGroup* effectsGroup = nullptr;

#define PETNOOK_CLIP_FIELD(name, ...) engine::AudioClipPtr name;
  PETNOOK_EFFECT_CLIPS(PETNOOK_CLIP_FIELD)
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_CLIP_FIELD)
#undef PETNOOK_CLIP_FIELD

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void EnableMusic(bool isEnabled);
  void EnableEffects(bool isEnabled);
  // Both switches as stored ("musicOn", "effectsOn": 0 on); the first bank of a process starts so.
  void ApplyStoredSwitches();

  // ---- interface and house sounds (effects source, once) ----
  void PlayClickSound();
  void PlayItemBoughtSound();
  void PlayItemLockedtSound();
  void PlayLightSwitchSound();
  void PlayAssetEquipedSound();
  void PlayToggleSound();
  void PlayAssetBrowsingSound();
  void PlaySpinSound();
  void PlayWindSound();
  void PlayStomachHit();
  void PlayHeadhHit();
  void PlayLegHit();
  void Play_ClappingSound();
  void PlayFoamPop();
  void PlayBaloonPop();
  void PlayCarpetHit();
  void PlayWallHit();
  void PlayWindowHit();
  void PlayBedingHit();
  void PlayBucketHit();
  void PlayTableHit();
  void PlayToaletDoorHit();
  void PlayMiniGameButtonSound();
  void PlaySpinningDoneSound();
  void Play_characterFallingAudio();
  void Play_characterHitTheFloorAudio();

  // ---- loops ----
  void PlayShoppingSound();
  void StopShoppingSound();
  void Play_kupanjeIddle_Sound0();
  void Stop_kupanjeIddle_Sound0();
  void Play_spGlavno_Sound0();
  void StopHrkanjeAudio();

  // ---- the pet's voice ----
#define PETNOOK_VOICE_OP(name) void Play_##name();
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_VOICE_OP)
#undef PETNOOK_VOICE_OP

  static void Reset();

 private:
  void PlayEffect(const engine::AudioClipPtr& clip);
};

}  // namespace petnook
