// The talking room in the real main scene: listening in the house's rooms while the recorder switch is on,
// the repeat with the listening layer's fades, the stops that room changes make, and the recording room
// with its six voices, its curtain and its way out.
#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/player_click.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/voice/AudioRecorderUIScript.hpp"
#include "game/voice/SceneManager.hpp"
#include "tests/scenes/house_fixture.hpp"
#include "tests/support/audio_test_util.hpp"

using namespace petnook;

namespace {
constexpr int kRate = 44100;
const char* const kVoiceButtons[] = {"normalButton", "alienButton", "babyButton", "heliumButton", "horrorButton", "roboticButton"};

class TalkingRoomTest : public petnook::testing::HouseTest {
 protected:
  // The house with a microphone that hears nothing until Say(), the permission granted and the switch
  // as stored (on unless "recorderOn" says otherwise).
  void StartTalkingHouse() {
    harness->host()->answers["HasAudioRecordingPremission"] = true;
    engine::TestMicrophone m;
    m.name = "Test microphone";
    auto backend = std::make_unique<engine::FileMicrophoneBackend>(std::vector<engine::TestMicrophone>{m});
    mic = backend.get();
    engine::AudioSystem::UseCapture(std::move(backend));
    StartHouse();
    room = dynamic_cast<SceneManager*>(LevelManagerScript::audioRecorderScript);
    ASSERT_NE(room, nullptr) << "the house reaches the talking room";
    pet = LevelManagerScript::characterAnimator;
  }
  // The player says a vowel of `seconds` now.
  void Say(double seconds = 1.5) {
    mic->Feed("Test microphone", audio_test::Vowel(200, seconds, kRate, 0.4f), kRate, engine::Time::unscaledTime());
  }
  bool RunUntil(const std::function<bool()>& p, double maxSeconds = 10) { return harness->RunUntil(p, maxSeconds); }
  // A player's tap on the named button; fails the test when a player could not tap it.
  void Click(const char* name) {
    std::string why;
    ASSERT_TRUE(engine::ui::ClickAsPlayer(Find(name), &why)) << name << ": " << why;
    harness->Frames(2);
  }
  RecordingState Recorder() const { return room->recorder->State(); }
  std::string State(int layer) const { return pet->GetCurrentStateInfo(layer).name; }
  bool Clickable(const char* name) const { return engine::ui::ClickAsPlayer(Find(name)); }
  engine::AudioSource* voice() const { return room->audioPlayer; }
  std::string VoiceGroup() const { return voice()->outputAudioMixerGroup ? voice()->outputAudioMixerGroup->name() : ""; }
  static engine::AudioSource* effects() { return AudioManager::Instance ? AudioManager::Instance->effectsAsrc : nullptr; }
  // The pet's own animation event, as its idles raise it.
  void StartRecorderEvent() { Find("Character")->GetComponentInChildren<MivAnimatorScript>(true)->StartRecorder(); }
  // The pet's idles start listening by their own events (its chatty idles stop it while they talk).
  void WaitUntilListening() {
    ASSERT_TRUE(RunUntil([&] { return room->isRecorderStarted && Recorder() == RecordingState::Sleep; }, 15));
  }

  engine::FileMicrophoneBackend* mic = nullptr;
  SceneManager* room = nullptr;
  engine::Animator* pet = nullptr;
};

TEST_F(TalkingRoomTest, WithTheSwitchOffThePetNeitherListensNorIsStopped) {
  engine::SettingsStore::SetInt("recorderOn", 1);
  StartTalkingHouse();
  ASSERT_FALSE(LevelManagerScript::isRecordingEnabled);
  StartRecorderEvent();
  harness->Frames(2);
  EXPECT_FALSE(room->isRecorderStarted);
  EXPECT_EQ(Recorder(), RecordingState::Prepare);
  pet->SetLayerWeight(1, 0.7f);
  room->ClickButtonStop();
  EXPECT_FLOAT_EQ(pet->GetLayerWeight(1), 0.7f) << "ClickButtonStop does nothing while the switch is off";
  EXPECT_FALSE(engine::Debug::Contains("Stopping"));
}

TEST_F(TalkingRoomTest, InTheLivingRoomThePetListensThenRepeatsAndListensAgain) {
  StartTalkingHouse();
  WaitUntilListening();
  Say(1.5);
  ASSERT_TRUE(RunUntil([&] { return Recorder() == RecordingState::Record; }, 1));
  harness->Frames(1);
  EXPECT_EQ(State(0), "StateWhenListening");
  EXPECT_EQ(State(1), "slusa");
  ASSERT_NE(effects(), nullptr);
  EXPECT_TRUE(effects()->mute) << "the pet's own sounds hush while it listens";
  harness->Seconds(0.6);
  EXPECT_FLOAT_EQ(pet->GetLayerWeight(1), 1.0f);

  // About two seconds after the speech the pet says it back, in the house's voice.
  ASSERT_TRUE(RunUntil([&] { return room->player->isPlaying(); }, 5));
  EXPECT_EQ(State(1), "prica");
  EXPECT_FLOAT_EQ(voice()->pitch, SceneManager::kHousePitch);
  EXPECT_EQ(VoiceGroup(), "Baby");
  EXPECT_NE(room->currentClip(), nullptr);
  // At the end the clip is let go and the pet listens again (until a chatty idle of its own stops it).
  ASSERT_TRUE(RunUntil([&] { return room->currentClip() == nullptr; }, 5));
  EXPECT_FALSE(room->player->isPlaying());
  EXPECT_EQ(Recorder(), RecordingState::Sleep);
  EXPECT_TRUE(room->isRecorderStarted);
  EXPECT_EQ(State(0), "ChooseRightState");
  // The listening layer fades out in about a second and the pet's sounds come back.
  harness->Seconds(1.1);
  EXPECT_FLOAT_EQ(pet->GetLayerWeight(1), 0.0f);
  EXPECT_FALSE(effects()->mute);
}

TEST_F(TalkingRoomTest, WithEffectsSwitchedOffListeningAndStoppingLeaveThePetsSoundsSilent) {
  engine::SettingsStore::SetInt("effectsOn", 1);
  StartTalkingHouse();
  ASSERT_TRUE(effects()->mute);
  WaitUntilListening();
  Say(1.0);
  ASSERT_TRUE(RunUntil([&] { return room->player->isPlaying(); }, 6));
  ASSERT_TRUE(RunUntil([&] { return room->currentClip() == nullptr; }, 5));
  harness->Seconds(1.2);  // the listening layer's fade is over
  EXPECT_TRUE(effects()->mute);
  room->ClickButtonStop();
  EXPECT_TRUE(effects()->mute);
}

TEST_F(TalkingRoomTest, ARoomChangeWhileThePetTalksStopsItAndListeningEnds) {
  StartTalkingHouse();
  WaitUntilListening();
  Say(1.0);
  ASSERT_TRUE(RunUntil([&] { return room->player->isPlaying(); }, 6));
  Click("GoToKitchen");
  EXPECT_FALSE(room->player->isPlaying());
  EXPECT_FALSE(room->isRecorderStarted);
  EXPECT_EQ(Recorder(), RecordingState::Stop);
  EXPECT_FLOAT_EQ(pet->GetLayerWeight(1), 0.0f);
  EXPECT_EQ(State(1), "iddle");
  EXPECT_TRUE(engine::Debug::Contains("Stopping"));
  // Nothing lingers: no playback restarts listening by itself.
  harness->Seconds(3);
  EXPECT_FALSE(room->player->isPlaying());
}

TEST_F(TalkingRoomTest, StoppingWhileTheWardrobeIsOpenKeepsThePetDressingUp) {
  StartTalkingHouse();
  // Listening to the player, then stopped: the pet leaves its listening pose.
  WaitUntilListening();
  Say(1.0);
  ASSERT_TRUE(RunUntil([&] { return Recorder() == RecordingState::Record; }, 1));
  harness->Frames(1);
  ASSERT_EQ(State(0), "StateWhenListening");
  room->ClickButtonStop();
  EXPECT_EQ(State(0), "ChooseRightState");

  // The player opens the wardrobe while the pet listens: it stops listening and dresses up.
  WaitUntilListening();
  Say(1.0);
  ASSERT_TRUE(RunUntil([&] { return Recorder() == RecordingState::Record; }, 1));
  Click("ShowAdaptAssetPanel");
  EXPECT_FALSE(room->isRecorderStarted);
  EXPECT_EQ(State(0), "IddlePresvlacenje");
  // A stop that comes while the wardrobe is open and the pet in its listening pose keeps it dressing up.
  ASSERT_TRUE(AssetManagerScript::Instance && ui::IsShown(AssetManagerScript::Instance->adaptLookPanel));
  room->_ClickButtonStart();
  pet->Play("StateWhenListening", 0, 0);
  room->ClickButtonStop();
  EXPECT_EQ(State(0), "IddlePresvlacenje");
}

TEST_F(TalkingRoomTest, TheRecordingRoomRepeatsWithTheLastVoiceChosenAndLocksTheVoicesMeanwhile) {
  StartTalkingHouse();
  Click("GoToRecordingRoom");
  EXPECT_TRUE(AudioRecorderUIScript::isInRecordingRoom);
  EXPECT_FLOAT_EQ(voice()->pitch, SceneManager::kRecordingRoomPitch);
  EXPECT_EQ(VoiceGroup(), "Normal") << "the room opens on the plain voice";
  EXPECT_FALSE(Shown("rec_onair_off") && Shown("rec_onair_on"));
  Click("heliumButton");
  Click("horrorButton");
  EXPECT_EQ(VoiceGroup(), "Horror");
  EXPECT_FALSE(Clickable("horrorButton")) << "the voice that is on";
  harness->Seconds(1.1);
  EXPECT_EQ(Recorder(), RecordingState::Sleep) << "listening starts a second after entering";
  EXPECT_TRUE(Shown("rec_onair_on"));
  EXPECT_FALSE(Shown("rec_onair_off"));

  Say(1.0);
  ASSERT_TRUE(RunUntil([&] { return room->player->isPlaying(); }, 6));
  EXPECT_EQ(State(1), "prica");
  EXPECT_EQ(State(0), "iddle") << "no listening pose on the base layer in the studio";
  for (const char* b : kVoiceButtons) EXPECT_FALSE(Clickable(b)) << b << " during the playback";
  ASSERT_TRUE(RunUntil([&] { return !room->player->isPlaying(); }, 5));
  harness->Seconds(0.4);
  EXPECT_EQ(VoiceGroup(), "Horror");
  for (const char* b : kVoiceButtons) EXPECT_EQ(Clickable(b), std::string(b) != "horrorButton") << b << " after it";
  EXPECT_EQ(State(1), "iddle") << "the talking layer went idle";
  EXPECT_FALSE(pet->GetBool("goIdle")) << "and spent the flag";
  EXPECT_EQ(Recorder(), RecordingState::Sleep);
}

TEST_F(TalkingRoomTest, LeavingTheRecordingRoomClosesTheCurtainFirstAndKeepsTheVoice) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "back button");
    StartTalkingHouse();
    Click("GoToRecordingRoom");
    Click("roboticButton");
    harness->Seconds(1.1);
    ASSERT_TRUE(room->isRecorderStarted);
    if (backKey) {
      harness->Back();
      harness->Back();  // pressed twice: still one way out
    } else {
      Click("CloseRecordingRoom");
    }
    EXPECT_FALSE(room->isRecorderStarted);
    EXPECT_EQ(Recorder(), RecordingState::Stop);
    EXPECT_FALSE(Shown("buttonHolder"));
    // The pet's idle asks to listen while the curtain closes: it does not, and the on-air sign stays off.
    StartRecorderEvent();
    harness->Frames(1);
    EXPECT_FALSE(room->isRecorderStarted);
    EXPECT_EQ(Recorder(), RecordingState::Stop);
    EXPECT_FALSE(Shown("rec_onair_on"));
    EXPECT_EQ(room->animatorZavesa->GetCurrentStateInfo(0).name, "Close");
    EXPECT_FLOAT_EQ(voice()->pitch, SceneManager::kHousePitch);
    harness->Seconds(1.1);
    EXPECT_EQ(LevelManagerScript::activeRoom, Rooms::Recording) << "the curtain is still closing";
    harness->Seconds(0.3);
    EXPECT_EQ(LevelManagerScript::activeRoom, Rooms::Livingroom);
    EXPECT_FALSE(AudioRecorderUIScript::isInRecordingRoom);
    EXPECT_FALSE(Shown("recorderRoomHolder"));
    EXPECT_EQ(VoiceGroup(), "Robotic") << "the chosen voice goes with the pet";
    // Coming back opens the curtain again on the plain voice.
    Click("GoToRecordingRoom");
    EXPECT_EQ(room->animatorZavesa->GetCurrentStateInfo(0).name, "Open");
    EXPECT_TRUE(Shown("buttonHolder"));
    EXPECT_EQ(VoiceGroup(), "Normal");
    harness.reset();
    SetUp();
  }
}

TEST_F(TalkingRoomTest, TheRecordingRoomShowsThePetTalkingAndKeepsItsSoundsWhateverTheHouseWasDoing) {
  for (bool whileHearing : {false, true}) {
    SCOPED_TRACE(whileHearing ? "entered while the pet heard the player" : "entered while its listening pose faded");
    StartTalkingHouse();
    WaitUntilListening();
    Say(1.0);
    if (whileHearing) {
      ASSERT_TRUE(RunUntil([&] { return Recorder() == RecordingState::Record; }, 1));
    } else {
      ASSERT_TRUE(RunUntil([&] { return room->player->isPlaying(); }, 6));
      ASSERT_TRUE(RunUntil([&] { return !room->player->isPlaying(); }, 5));
      harness->Seconds(0.2);
      ASSERT_GT(pet->GetLayerWeight(1), 0.0f);
      ASSERT_LT(pet->GetLayerWeight(1), 1.0f) << "the house's fade is under way";
    }
    Click("GoToRecordingRoom");
    harness->Seconds(1.5);
    EXPECT_FLOAT_EQ(pet->GetLayerWeight(1), 1.0f) << "the studio shows the listening layer in full";
    EXPECT_FALSE(effects()->mute) << "the studio's clicks and curtain are heard";
    // The studio's own round: the pet is seen saying it back.
    ASSERT_TRUE(RunUntil([&] { return !room->player->isPlaying() && Recorder() == RecordingState::Sleep; }, 8));
    Say(1.0);
    ASSERT_TRUE(RunUntil([&] { return room->player->isPlaying(); }, 6));
    EXPECT_EQ(State(1), "prica");
    EXPECT_FLOAT_EQ(pet->GetLayerWeight(1), 1.0f);
    harness.reset();
    SetUp();
  }
}

TEST_F(TalkingRoomTest, EveryControllerThePetListensWithSpendsTheGoIdleFlag) {
  for (const char* controller : {"animators/pet_default", "animators/pet_bedroom", "animators/pet_shower",
                                 "animators/pet_recording"}) {
    SCOPED_TRACE(controller);
    auto text = engine::Resources::LoadText(controller + std::string(".json"));
    ASSERT_TRUE(text);
    const auto doc = nlohmann::json::parse(*text, nullptr, true, true);
    bool found = false;
    for (const auto& layer : doc["layers"]) {
      if (layer["name"] != "ListeningLayer") continue;
      for (const auto& s : layer["states"])
        if (s["name"] == layer["defaultState"]) {
          found = true;
          EXPECT_EQ(s.value("behaviours", nlohmann::json::array()), nlohmann::json::array({"goIdleStateChange"}));
        }
    }
    EXPECT_TRUE(found) << "a listening layer with its empty state";
  }
}

}  // namespace
