// The pet's animation-event receiver: sounds go to the bank's operation of the same name (also when the
// pet's states raise them), the light, sleep and hit-lock events reach the main-scene controller, the
// recorder events reach the talking room, and the make-up colours come from the store.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_SleepManager.hpp"
#include "tests/game/pet/pet_fixture.hpp"

namespace petnook::testing {
namespace {

using engine::AudioClipPtr;

// Sends animation events by name to the pet's root, or plays the states that raise them, and
// checks what changes in the sound bank, the main-scene controller, the talking room and the
// settings store. Every clip in the bank's effect and voice lists is replaced by a constant tone
// of its own level, so the output of a source tells which clip is sounding. Tests that need the
// main-scene controller call Controller() first, which registers it in static members; TearDown
// clears these again because they outlive the test.
class ReceiverTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    bank = AudioManager::EnsureInstance();
    int i = 0;
#define PETNOOK_TONE(name, ...) bank->name = Tone(#name, ++i);
    // The macro runs once per clip in both lists. ++i starts the levels at 0.01 and raises them by
    // 0.01 each time, so no two clips sound alike and none can be mistaken for silence.
    PETNOOK_EFFECT_CLIPS(PETNOOK_TONE)
    PETNOOK_PET_VOICE_CLIPS(PETNOOK_TONE)
#undef PETNOOK_TONE
  }
  void TearDown() override {
    if (LevelManagerScript::Instance == controller) LevelManagerScript::Instance = nullptr;
    LevelManagerScript::characterAnimator = nullptr;
    PetTest::TearDown();
  }
  static AudioClipPtr Tone(const std::string& name, int index) {
    // 44100 samples at 44100 Hz make one second of mono sound, long enough to be still playing
    // when the level is read. Index 7 gives a steady 0.07.
    return engine::AudioClip::FromSamples(name, std::vector<float>(44100, index / 100.0f), 1, 44100);
  }
  static float Level(engine::AudioSource* s) {
    std::vector<float> last(64);
    s->GetOutputData(last, 0);
    // Divides the source's volume out again, so the result compares directly with the clip's
    // samples: a tone of 0.08 at volume 0.5 comes out as 0.04 and is returned as 0.08. The volume
    // must not be 0.
    return last.back() / s->volume;
  }
  // A main-scene controller that never starts (no house around it), registered as the one running.
  LevelManagerScript* Controller() {
    if (controller) return controller;
    auto* go = engine::GameObject::Create("LevelManager");
    // Has to come before AddComponent: on an inactive object the component is added without being
    // started.
    go->SetActive(false);
    controller = go->AddComponent<LevelManagerScript>();
    controller->darknessObj = engine::GameObject::Create("darknessObj");
    LevelManagerScript::Instance = controller;
    LevelManagerScript::characterAnimator = rig.animator;
    return controller;
  }

  AudioManager* bank = nullptr;
  LevelManagerScript* controller = nullptr;
};

TEST_F(ReceiverTest, SoundEventsPlayTheBankOperationOfTheSameName) {
  struct Expect {
    std::string event;
    // Pointers to members let one loop read a different clip and source of the bank for each row,
    // through bank->*e.clip and bank->*e.source.
    AudioClipPtr AudioManager::*clip;
    engine::AudioSource* AudioManager::*source;
  };
  std::vector<Expect> table = {
      {"Play_ClappingSound", &AudioManager::legHit, &AudioManager::effectsAsrc},
      {"Play_characterFallingAudio", &AudioManager::characterFallingAudio, &AudioManager::effectsAsrc},
      {"Play_characterHitTheFloorAudio", &AudioManager::characterHitTheFloorAudio, &AudioManager::effectsAsrc},
      {"Play_kupanjeIddle_Sound0", &AudioManager::_kupanjeIddle_Sound0, &AudioManager::effectsAsrc},
      {"Play_spGlavno_Sound0", &AudioManager::_spGlavno_Hrkanje, &AudioManager::snoringAsrc},
  };
// Adds a row for each voice clip, whose event is the member's name with Play_ in front. With the
// five rows above, the expected 40 leaves 35 voices.
#define PETNOOK_VOICE_ROW(name) table.push_back({"Play_" #name, &AudioManager::name, &AudioManager::effectsAsrc});
  PETNOOK_PET_VOICE_CLIPS(PETNOOK_VOICE_ROW)
#undef PETNOOK_VOICE_ROW
  EXPECT_EQ(table.size(), 40u);
  for (const Expect& e : table) {
    bank->effectsAsrc->Stop();
    bank->snoringAsrc->Stop();
    ASSERT_TRUE(rig.root->SendMessage(e.event)) << e.event << " has no receiver";
    harness->Frames(1);
    // Neighbouring tones are 0.01 apart, so a tolerance of 0.002 absorbs rounding and still tells
    // them apart. Both sources were stopped first, so an earlier tone cannot be read by mistake.
    EXPECT_NEAR(Level(bank->*e.source), (bank->*e.clip)->data()[0], 0.002f) << e.event;
  }
  ASSERT_TRUE(rig.root->SendMessage("StopHrkanjeAudio"));
  EXPECT_FALSE(bank->snoringAsrc->isPlaying());
}

TEST_F(ReceiverTest, TheStatesSoundTheirLinesThroughTheBank) {
  struct Line {
    const char* state;
    // Seconds into the state at which its line must already be sounding.
    float at;
    AudioClipPtr AudioManager::*clip;
  };
  const Line lines[] = {
      {"glava", 0.15f, &AudioManager::catGlava_UhKrace},   {"glava3", 0.15f, &AudioManager::catGlava3_Oh},
      {"stomak", 0.25f, &AudioManager::catStomak_UffStomak}, {"rep", 0.2f, &AudioManager::catRep_Aauu},
      {"nogal", 0.2f, &AudioManager::catNogaL_NogaL},       {"iddle1", 0.5f, &AudioManager::catiddle1_Hi},
  };
  for (const Line& l : lines) {
    bank->effectsAsrc->Stop();
    PlayFor(l.state, l.at);
    EXPECT_NEAR(Level(bank->effectsAsrc), (bank->*l.clip)->data()[0], 0.002f) << l.state;
  }
}

TEST_F(ReceiverTest, FallingAsleepFlagsThePetStoresItAndStartsTheSleep) {
  Controller();
  // The static flag and the stored value can survive from another test, so both are reset;
  // otherwise the checks below could pass without the event doing anything.
  S_SleepManager::isSleeping = false;
  engine::SettingsStore::SetInt("sleepingNow", 0);
  rig.root->SendMessage("SetSleepStateTrue");
  EXPECT_TRUE(rig.animator->GetBool("isSleeping"));
  EXPECT_EQ(engine::SettingsStore::GetInt("sleepingNow"), 1);
  EXPECT_TRUE(S_SleepManager::isSleeping);
}

TEST_F(ReceiverTest, TheLampEventsSwitchTheBedroomLight) {
  LevelManagerScript* l = Controller();
  l->darknessObj->SetActive(true);
  engine::Debug::ClearLines();
  rig.root->SendMessage("TurnOnLight");
  EXPECT_TRUE(engine::Debug::Contains("turing on light"));
  EXPECT_FALSE(l->darknessObj->activeSelf());
  rig.root->SendMessage("TurnOffLight");
  EXPECT_TRUE(l->darknessObj->activeSelf());
}

TEST_F(ReceiverTest, RandomizeStatesPicksTheNextIdleThroughTheController) {
  LevelManagerScript* l = Controller();
  // Ten draws instead of one, since a pick that ignores the previous value could differ from it
  // once by luck.
  for (int i = 0; i < 10; ++i) {
    const int before = rig.animator->GetInteger("Random");
    rig.root->SendMessage("RandomizeStates");
    EXPECT_NE(rig.animator->GetInteger("Random"), before);
    EXPECT_EQ(rig.animator->GetInteger("Random"), l->prevIntValue);
  }
}

TEST_F(ReceiverTest, HitLockEventsLockAndUnlockTheReactions) {
  Controller();
  // Starts from 2 so that the reset to 0 by the lock event can be seen.
  LevelManagerScript::hitsInHead = 2;
  LevelManagerScript::isHit = false;
  rig.root->SendMessage("SetHitStateToTrue");
  EXPECT_TRUE(LevelManagerScript::isHit);
  EXPECT_EQ(LevelManagerScript::hitsInHead, 0);
  rig.root->SendMessage("SetHitStateToFalse");
  EXPECT_FALSE(LevelManagerScript::isHit);
  // Coming back through ChooseRightState ends a lock too (the state's behaviour).
  LevelManagerScript::isHit = true;
  PlayFor("ChooseRightState", 0.1f);
  EXPECT_FALSE(LevelManagerScript::isHit);
}

// The talking room listens to the events by name on its object.
class TalkingRoomSpy : public engine::Component {
 public:
  TalkingRoomSpy() {
    Expose("ClickButtonStartAnimator", [this] { calls.push_back("start"); });
    Expose("ClickButtonStop", [this] { calls.push_back("stop"); });
  }
  std::vector<std::string> calls;
};

TEST_F(ReceiverTest, RecorderEventsReachTheTalkingRoomAndAreQuietWithoutOne) {
  engine::Debug::ClearLines();
  rig.root->SendMessage("StartRecorder");
  // Sent twice on purpose: the message about the absent room must be logged once, not at each
  // event.
  rig.root->SendMessage("StartRecorder");
  EXPECT_EQ(engine::Debug::Count("no talking room takes ClickButtonStartAnimator"), 1);

  auto* spy = engine::GameObject::Create(MivAnimatorScript::kTalkingRoomObject)->AddComponent<TalkingRoomSpy>();
  rig.root->SendMessage("StartRecorder");
  rig.root->SendMessage("StopRecorder");
  EXPECT_EQ(spy->calls, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(PetTest, MakeUpLayersWearTheStoredColoursAndNoneWithoutThem) {
  EXPECT_EQ(rig.lips->color, engine::Color::clear());
  EXPECT_EQ(rig.rightEyelash->color, engine::Color::clear());
  const float values[7][4] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.25f}, {1, 1, 0, 1},
                              {0, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.4f, 0.3f, 0.2f, 0.1f}};
  for (size_t i = 0; i < 7; ++i) {
    const std::string m = MivAnimatorScript::kMakeUpMaterials[i];
    engine::SettingsStore::SetFloat(m + "r", values[i][0]);
    engine::SettingsStore::SetFloat(m + "g", values[i][1]);
    engine::SettingsStore::SetFloat(m + "b", values[i][2]);
    engine::SettingsStore::SetFloat(m + "a", values[i][3]);
  }
  // A pet made now (the next main-scene start) reads them.
  PetRig again = BuildPet(nullptr);
  // Must keep the order of kMakeUpMaterials, since row i of values is stored under name i and
  // expected on layer i. The seven colours all differ, so two swapped layers would fail.
  engine::SpriteRenderer* layers[] = {again.lips,       again.leftEyelid,  again.rightEyelid, again.leftCheek,
                                      again.rightCheek, again.leftEyelash, again.rightEyelash};
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(layers[i]->color, (engine::Color{values[i][0], values[i][1], values[i][2], values[i][3]}))
        << MivAnimatorScript::kMakeUpMaterials[i];
}

}  // namespace
}  // namespace petnook::testing
