// The sound bank: one per process across scenes, every operation on its clip and source, the music and
// effects switches, and missing clips. Clips are swapped for steady tones of distinct levels, so what a
// source produces tells which clip it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "game/core/AudioManager.hpp"
#include "tests/support/scene_test.hpp"

namespace petnook::testing {
namespace {

using engine::AudioClipPtr;
using engine::AudioSource;
using Clip = AudioClipPtr AudioManager::*;

// Checks the sound bank both by the state of its sources and by the sound that leaves the mixer.
// ToneBank swaps the clips for constant tones, Level reads one source's tone before its mute, and
// HeardNextFrame gives the peak of the final output after it. Comparing the two separates a source
// that plays unheard from one that never started. The table from EffectOperations feeds the same
// list of calls to the tests for normal play, effects switched off and missing clips.
class SoundBankTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The output is interleaved stereo, so a block holds 2 * frames samples. The peak only grows
    // until HeardNextFrame resets it.
    engine::AudioSystem::SetOutputTap([this](const float* stereo, int frames) {
      for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::fabs(stereo[i]));
    });
  }
  void TearDown() override {
    // The tap captures this fixture, so it has to be gone before the fixture is destroyed.
    engine::AudioSystem::SetOutputTap(nullptr);
    SceneTest::TearDown();
  }

  // The bank with every clip a steady tone: level (index + 1) / 100, so any two are told apart.
  AudioManager* ToneBank() {
    // The bank outlives scenes and its clips are replaced in place, so sources and switches remain
    // the real ones.
    AudioManager* bank = AudioManager::EnsureInstance();
    int i = 0;
// The counter runs on through both clip lists, so no level is used twice. It is raised before use:
// the first tone is 0.01 and not silence.
#define PETNOOK_TONE(name, ...) bank->name = Tone(#name, ++i);
    PETNOOK_EFFECT_CLIPS(PETNOOK_TONE)
    PETNOOK_PET_VOICE_CLIPS(PETNOOK_TONE)
#undef PETNOOK_TONE
    return bank;
  }
  static AudioClipPtr Tone(const std::string& name, int index) {
    // 44100 mono samples at 44100 Hz last one second; index 5 gives a constant 0.05. As every
    // sample is equal, it doesn't matter where in the clip a test reads.
    return engine::AudioClip::FromSamples(name, std::vector<float>(44100, index / 100.0f), 1, 44100);
  }
  // The level a source produces now (before its mute), divided by its volume: the tone's level.
  static float Level(AudioSource* s) {
    // Dividing by the volume undoes the source's scaling: a 0.05 tone at volume 0.5 comes out as
    // 0.025 and is reported as 0.05. At volume 0 the level can't be recovered, so 0 is returned.
    std::vector<float> last(64);
    s->GetOutputData(last, 0);
    return s->volume > 0 ? last.back() / s->volume : 0;
  }
  // What reached the speakers during the next frame.
  float HeardNextFrame() {
    // Reset first, or an earlier and louder sound would be reported as this frame's.
    loudest = 0;
    harness->Frames(1);
    return loudest;
  }

  float loudest = 0;
};

TEST_F(SoundBankTest, OneBankPerProcessTakesItsSourcesAndOutlivesTheScenes) {
  AudioManager* bank = AudioManager::EnsureInstance();
  ASSERT_EQ(AudioManager::Instance, bank);
  EXPECT_TRUE(AudioManager::isInited);
  engine::Transform* t = bank->gameObject()->transform();
  // The sources are taken by child position: music, effects, snoring. Reordering the children
  // would swap their roles.
  ASSERT_GE(t->childCount(), 3);
  EXPECT_EQ(bank->musicAsrc, t->GetChild(0)->gameObject()->GetComponent<AudioSource>());
  EXPECT_EQ(bank->effectsAsrc, t->GetChild(1)->gameObject()->GetComponent<AudioSource>());
  EXPECT_EQ(bank->snoringAsrc, t->GetChild(2)->gameObject()->GetComponent<AudioSource>());
  EXPECT_NE(bank->musicAsrc, bank->effectsAsrc);
  EXPECT_EQ(AudioManager::EnsureInstance(), bank);

  // A scene that builds a bank of its own (a second main-scene start) leaves the registered one in place.
  constexpr int kSecondScene = 1;
  // Create builds a bank without going through EnsureInstance, which would just return the
  // registered one.
  engine::SceneManager::Register(kSecondScene, "Second", [](engine::Scene&) { AudioManager::Create()->gameObject()->name = "Second bank"; });
  engine::SceneManager::LoadScene(kSecondScene);
  harness->Frames(2);
  EXPECT_EQ(AudioManager::Instance, bank);
  ASSERT_NE(engine::GameObject::Find("Second bank"), nullptr);
  // The second bank takes no sources, so it can't play beside the registered one.
  EXPECT_EQ(engine::GameObject::Find("Second bank")->GetComponent<AudioManager>()->effectsAsrc, nullptr);
  // Leaving the scene removes the bank that belongs to it, while the registered bank stays.
  LoadScene(2);
  EXPECT_EQ(engine::GameObject::Find("Second bank"), nullptr);
  EXPECT_EQ(AudioManager::Instance, bank);
  EXPECT_EQ(engine::GameObject::Find("AudioManager"), bank->gameObject());

  // The end of the process takes it; the next process registers a new one.
  harness->Restart();
  // The static pointer and flag have to be cleared with the bank; otherwise the next start would
  // find a pointer to a destroyed object.
  EXPECT_EQ(AudioManager::Instance, nullptr);
  EXPECT_FALSE(AudioManager::isInited);
  LoadScene();
  EXPECT_NE(AudioManager::EnsureInstance(), nullptr);
}

TEST_F(SoundBankTest, ShipsEveryClipOfTheGame) {
  AudioManager* bank = AudioManager::EnsureInstance();
  // The macro below adds a failure per clip and goes on, so one run names all unreadable clips and
  // not just the first.
  int missing = 0;
// Clips are read when they first play; each must be there and readable.
#define PETNOOK_PRESENT(name, ...) \
  if (!bank->name || !bank->name->LoadAudioData()) ++missing, ADD_FAILURE() << #name " is not readable";
  PETNOOK_EFFECT_CLIPS(PETNOOK_PRESENT)
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_PRESENT)
#undef PETNOOK_PRESENT
  EXPECT_EQ(missing, 0);
  EXPECT_TRUE(bank->shoppingSound && bank->shoppingSound->length() > 1);
}

// Clip and source are pointers to members, looked up on the bank at the time of the check. The
// table therefore holds no clip itself and works for real clips, tones and missing ones alike.
struct Operation {
  const char* name;
  std::function<void(AudioManager&)> call;
  Clip clip;
  AudioSource* AudioManager::*source;
  bool checksEffects;  // skips itself while effects are off (the others rely on the muted source)
};

// Rows pair a call with the clip it must play, and names need not agree: Play_ClappingSound is
// expected to play legHit. PlayShoppingSound is left out because it uses the music source and
// obeys the music switch, so the tests call it separately.
std::vector<Operation> EffectOperations() {
  using M = AudioManager;
  std::vector<Operation> ops = {
      {"PlayClickSound", &M::PlayClickSound, &M::defaultButtonClick, &M::effectsAsrc, true},
      {"PlayItemBoughtSound", &M::PlayItemBoughtSound, &M::itemBoughtSound, &M::effectsAsrc, true},
      {"PlayItemLockedtSound", &M::PlayItemLockedtSound, &M::itemLockedSound, &M::effectsAsrc, true},
      {"PlayLightSwitchSound", &M::PlayLightSwitchSound, &M::lightOnOffSound, &M::effectsAsrc, true},
      {"PlayAssetEquipedSound", &M::PlayAssetEquipedSound, &M::assetEquipedSound, &M::effectsAsrc, true},
      {"PlayToggleSound", &M::PlayToggleSound, &M::toggleSound, &M::effectsAsrc, true},
      {"PlayAssetBrowsingSound", &M::PlayAssetBrowsingSound, &M::assetBrowsingSound, &M::effectsAsrc, true},
      {"PlaySpinSound", &M::PlaySpinSound, &M::spinSound, &M::effectsAsrc, true},
      {"PlayWindSound", &M::PlayWindSound, &M::windSound, &M::effectsAsrc, true},
      {"PlayStomachHit", &M::PlayStomachHit, &M::stomachHit, &M::effectsAsrc, true},
      {"PlayHeadhHit", &M::PlayHeadhHit, &M::headHit, &M::effectsAsrc, true},
      {"PlayLegHit", &M::PlayLegHit, &M::legHit, &M::effectsAsrc, true},
      {"Play_ClappingSound", &M::Play_ClappingSound, &M::legHit, &M::effectsAsrc, false},
      {"PlayFoamPop", &M::PlayFoamPop, &M::foamPop, &M::effectsAsrc, false},
      {"PlayBaloonPop", &M::PlayBaloonPop, &M::baloonPop, &M::effectsAsrc, false},
      {"PlayCarpetHit", &M::PlayCarpetHit, &M::carpetHit, &M::effectsAsrc, false},
      {"PlayWallHit", &M::PlayWallHit, &M::wallHit, &M::effectsAsrc, false},
      {"PlayWindowHit", &M::PlayWindowHit, &M::windowHit, &M::effectsAsrc, false},
      {"PlayBedingHit", &M::PlayBedingHit, &M::bedingHit, &M::effectsAsrc, false},
      {"PlayBucketHit", &M::PlayBucketHit, &M::bucketHit, &M::effectsAsrc, false},
      {"PlayTableHit", &M::PlayTableHit, &M::tableHit, &M::effectsAsrc, false},
      {"PlayToaletDoorHit", &M::PlayToaletDoorHit, &M::toaletDoorHit, &M::effectsAsrc, false},
      {"PlayMiniGameButtonSound", &M::PlayMiniGameButtonSound, &M::miniGameButtonEnteringSound, &M::effectsAsrc, false},
      {"PlaySpinningDoneSound", &M::PlaySpinningDoneSound, &M::spinningDoneSound, &M::effectsAsrc, false},
      {"Play_characterFallingAudio", &M::Play_characterFallingAudio, &M::characterFallingAudio, &M::effectsAsrc, false},
      {"Play_characterHitTheFloorAudio", &M::Play_characterHitTheFloorAudio, &M::characterHitTheFloorAudio,
       &M::effectsAsrc, false},
      {"Play_kupanjeIddle_Sound0", &M::Play_kupanjeIddle_Sound0, &M::_kupanjeIddle_Sound0, &M::effectsAsrc, false},
      {"Play_spGlavno_Sound0", &M::Play_spGlavno_Sound0, &M::_spGlavno_Hrkanje, &M::snoringAsrc, false},
  };
// Voice calls are named Play_ plus the clip's name, so a clip added to the list gets its row here
// by itself. The count in the next test then has to be raised.
#define PETNOOK_VOICE_OP(name) ops.push_back({"Play_" #name, &M::Play_##name, &M::name, &M::effectsAsrc, false});
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_VOICE_OP)
#undef PETNOOK_VOICE_OP
  return ops;
}

TEST_F(SoundBankTest, EveryOperationPlaysItsOwnClipOnItsSource) {
  AudioManager* bank = ToneBank();
  const auto ops = EffectOperations();
  // 28 rows written out plus 35 from the voice list. A changed list fails here and doesn't
  // silently alter what is covered.
  EXPECT_EQ(ops.size(), 28u + 35u);
  for (const Operation& op : ops) {
    // Both sources are stopped before each call, so a source found playing was started by this
    // operation and not by the one before.
    bank->effectsAsrc->Stop();
    bank->snoringAsrc->Stop();
    harness->Frames(1);
    op.call(*bank);
    harness->Frames(1);
    AudioSource* src = bank->*op.source;
    EXPECT_TRUE(src->isPlaying()) << op.name;
    // Neighbouring tones differ by 0.01, so a tolerance of 0.002 absorbs rounding but still
    // rejects the next clip.
    EXPECT_NEAR(Level(src), (bank->*op.clip)->data()[0], 0.002f) << op.name << " played another clip";
    // The quietest tone is 0.01; half of that separates sound from silence.
    EXPECT_GT(HeardNextFrame(), 0.005f) << op.name << " is not heard";
  }
  // The bath and snore loops run on until they are stopped.
  bank->Play_kupanjeIddle_Sound0();
  EXPECT_TRUE(bank->effectsAsrc->loop);
  bank->Stop_kupanjeIddle_Sound0();
  // The effects source is shared with the one-shot sounds, so a loop flag left on would make the
  // next of them repeat.
  EXPECT_FALSE(bank->effectsAsrc->loop);
  EXPECT_FALSE(bank->effectsAsrc->isPlaying());
  bank->Play_spGlavno_Sound0();
  EXPECT_TRUE(bank->snoringAsrc->loop);
  bank->StopHrkanjeAudio();
  EXPECT_FALSE(bank->snoringAsrc->isPlaying());
}

TEST_F(SoundBankTest, WithEffectsOffNoEffectIsHeardButTheShopMusicStillIs) {
  AudioManager* bank = ToneBank();
  bank->EnableEffects(false);
  EXPECT_TRUE(bank->effectsAsrc->mute);
  EXPECT_TRUE(bank->snoringAsrc->mute);
  EXPECT_FALSE(bank->musicAsrc->mute);
  // Operations that don't check the switch still start their source here. That is why silence is
  // asserted for every row, but a stopped source only for those with checksEffects.
  for (const Operation& op : EffectOperations()) {
    op.call(*bank);
    EXPECT_EQ(HeardNextFrame(), 0.0f) << op.name << " is heard with effects off";
    if (op.checksEffects) {
      EXPECT_FALSE((bank->*op.source)->isPlaying()) << op.name << " started anyway";
    }
  }
  // The talking room unmutes the effects source when it stops; the player's switch still rules.
  bank->effectsAsrc->mute = false;
  bank->PlayFoamPop();
  EXPECT_EQ(HeardNextFrame(), 0.0f);

  bank->PlayShoppingSound();
  EXPECT_TRUE(bank->musicAsrc->isPlaying());
  EXPECT_GT(HeardNextFrame(), 0.0f);

  bank->EnableEffects(true);
  EXPECT_FALSE(bank->effectsAsrc->mute);
  // The tune and both effect sources are stopped so that the peak measured below comes from
  // stomachHit alone.
  bank->StopShoppingSound();
  bank->effectsAsrc->Stop();  // what played unheard while muted
  bank->StopHrkanjeAudio();
  bank->PlayStomachHit();
  EXPECT_NEAR(HeardNextFrame(), bank->stomachHit->data()[0], 0.002f);
}

TEST_F(SoundBankTest, TheShopTuneLoopsOnlyWithMusicOnAndStartsOnce) {
  AudioManager* bank = ToneBank();
  bank->EnableMusic(false);
  EXPECT_TRUE(bank->musicAsrc->mute);
  // With music off the call doesn't even start the source, unlike the effects that play on muted.
  // The tune therefore has to be asked for again after the switch is turned on.
  bank->PlayShoppingSound();
  EXPECT_FALSE(bank->musicAsrc->isPlaying());

  bank->EnableMusic(true);
  EXPECT_FALSE(bank->musicAsrc->mute);
  bank->PlayShoppingSound();
  ASSERT_TRUE(bank->musicAsrc->isPlaying());
  EXPECT_TRUE(bank->musicAsrc->loop);
  EXPECT_EQ(bank->musicAsrc->clip, bank->shoppingSound);
  harness->Seconds(0.5);
  const float at = bank->musicAsrc->time();
  bank->PlayShoppingSound();  // already playing: it goes on where it is
  // A restart would have put the time back near 0 instead of leaving it at about half a second.
  EXPECT_NEAR(bank->musicAsrc->time(), at, 0.001f);
  // Together with the half second before, this makes two seconds on a one-second clip, so a source
  // that didn't loop would have stopped.
  harness->Seconds(1.5);  // longer than the one-second tone: it loops
  EXPECT_TRUE(bank->musicAsrc->isPlaying());

  bank->StopShoppingSound();
  EXPECT_FALSE(bank->musicAsrc->isPlaying());
  EXPECT_FALSE(bank->musicAsrc->loop);
  EXPECT_EQ(HeardNextFrame(), 0.0f);
}

TEST_F(SoundBankTest, AMissingClipIsOneLogLineAndSilence) {
  const auto empty = std::filesystem::temp_directory_path() / "petnook_no_sounds";
  std::filesystem::create_directories(empty);
  // The roots have to change before EnsureInstance, because the bank looks up its clips when it is
  // created.
  engine::Resources::SetRoots({empty.string()});
  engine::Debug::ClearLines();
  AudioManager* bank = AudioManager::EnsureInstance();
  EXPECT_EQ(bank->headHit, nullptr);
  EXPECT_EQ(engine::Debug::Count("AudioManager: no clip sounds/house/headHit"), 1);
  // Counted by the common start of the line: one for each of the 63 clips.
  EXPECT_EQ(engine::Debug::Count("AudioManager: no clip"), 28 + 35);
  // All operations run with null clips here; they must neither crash nor log.
  for (const Operation& op : EffectOperations()) op.call(*bank);
  bank->PlayShoppingSound();
  EXPECT_EQ(HeardNextFrame(), 0.0f);
  // The count is unchanged, so the lines come from building the bank and not from playing.
  EXPECT_EQ(engine::Debug::Count("AudioManager: no clip"), 28 + 35);
  // The roots are shared by the whole process; left in place, they would take the clips away from
  // later tests.
  engine::Resources::Reset();
}

}  // namespace
}  // namespace petnook::testing
