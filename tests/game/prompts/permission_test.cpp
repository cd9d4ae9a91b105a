// The microphone permission and the recorder switch: asked once five seconds into the first start, asked
// again when the switch is turned without it, and a grant turns the recorder on.
#include "tests/game/prompts/prompts_fixture.hpp"

using namespace petnook;
using petnook::testing::PromptsTest;

namespace {

// Plays the host's side of the microphone permission: tests set what the host answers or deliver a
// reply, then check that everything showing the recorder's state agrees.
class RecorderTest : public PromptsTest {
 protected:
  // The switch, its colour, the way into the recording room and the flag the talking room reads agree.
  void ExpectSwitch(bool on) const {
    // This assertion leaves only the helper, not the calling test, but it keeps the lines below
    // from dereferencing a null switch.
    ASSERT_NE(l->recorderToggle, nullptr);
    EXPECT_EQ(l->recorderToggle->sprite, on ? l->onToggle : l->offToggle);
    EXPECT_EQ(l->recorderToggle->color, on ? engine::Color(0, 1, 0, 1) : engine::Color::white());
    EXPECT_EQ(Shown("GoToRecordingRoom"), on);
    EXPECT_EQ(LevelManagerScript::isRecordingEnabled, on);
  }
  // The reply arrives as text sent to an object and method by name, so both strings must match the
  // game's receiver.
  void Answer(const std::string& text) {
    harness->Deliver("LevelManager", "GivePremissionToRecordAudioFromAS", text);
    harness->Frames(1);
  }
};

TEST_F(RecorderTest, FirstStartAsksAfterFiveSecondsAndAGrantTurnsTheRecorderOn) {
  StartHouse();
  ExpectSwitch(false);
  // The flag is stored at the start itself, before the request goes out.
  EXPECT_EQ(Stored("askedForPremission"), 1);
  // The two waits bracket the delay: no request after 4.8 s, exactly one after 5.2 s.
  harness->Seconds(4.8);
  EXPECT_EQ(Calls("RequestAudioRecordingPremission"), 0);
  harness->Seconds(0.4);
  EXPECT_EQ(Calls("RequestAudioRecordingPremission"), 1);

  Answer("True");
  EXPECT_TRUE(LevelManagerScript::hasRecPremission);
  ExpectSwitch(true);
  // The stored value runs opposite to its name: 0 means the recorder is on and 1 means it is
  // switched off.
  EXPECT_EQ(Stored("recorderOn"), 0);

  // Asked once ever: the next start doesn't ask again.
  harness->Restart(true);
  // Set before the house starts, so the second start finds the permission already granted.
  harness->host()->answers["HasAudioRecordingPremission"] = true;
  StartHouse();
  ExpectSwitch(true);
  // Six seconds pass the five-second mark. The count is 0 although the first start made one
  // request, so it covers only the calls since the restart.
  harness->Seconds(6);
  EXPECT_EQ(Calls("RequestAudioRecordingPremission"), 0);
}

TEST_F(RecorderTest, TheAnswerIsReadWhateverItsLetterCase) {
  struct Case {
    const char* answer;
    bool granted;
  };
  StartHouse();
  // Refusals and grants alternate, so from the second case on a flag left over from the answer
  // before would fail.
  for (const Case& c : {Case{"false", false}, Case{"TRUE", true}, Case{"FaLsE", false}, Case{"true", true}}) {
    SCOPED_TRACE(c.answer);
    l->recorderToggle->sprite = l->offToggle;  // the switch is off before each answer
    Answer(c.answer);
    EXPECT_EQ(LevelManagerScript::hasRecPremission, c.granted);
    EXPECT_EQ(l->recorderToggle->sprite, c.granted ? l->onToggle : l->offToggle);
  }
}

TEST_F(RecorderTest, AnAnswerThatIsNeitherTrueNorFalseChangesNothing) {
  StartHouse();
  Answer("maybe");
  EXPECT_FALSE(LevelManagerScript::hasRecPremission);
  ExpectSwitch(false);
  // The log must hold the answer with its quotes, so an unreadable reply can be traced.
  EXPECT_TRUE(Logged("\"maybe\""));
}

TEST_F(RecorderTest, GrantedButSwitchedOffStartsOffAndTheSwitchTurnsItBackAndForth) {
  harness->host()->answers["HasAudioRecordingPremission"] = true;
  // 1 is the stored form of off. The two clicks below take it to 0 and back to 1, and since the
  // permission is there, neither makes a request.
  engine::SettingsStore::SetInt("recorderOn", 1);
  engine::SettingsStore::SetInt("askedForPremission", 1);
  StartHouse();
  ExpectSwitch(false);

  Click("recorderToggle");
  ExpectSwitch(true);
  EXPECT_EQ(Stored("recorderOn"), 0);
  Click("recorderToggle");
  ExpectSwitch(false);
  EXPECT_EQ(Stored("recorderOn"), 1);
  EXPECT_EQ(Calls("RequestAudioRecordingPremission"), 0);
}

TEST_F(RecorderTest, TurningTheSwitchWithoutPermissionAsksForIt) {
  engine::SettingsStore::SetInt("askedForPremission", 1);
  StartHouse();
  Click("recorderToggle");
  EXPECT_EQ(Calls("RequestAudioRecordingPremission"), 1);
  // Asking alone doesn't turn the recorder on; the switch stays off until a grant arrives.
  ExpectSwitch(false);
  // Neither 0 (on) nor 1 (off) has been stored, so a turn that only led to a request leaves no
  // choice behind.
  EXPECT_EQ(Stored("recorderOn"), -1);
}

TEST_F(RecorderTest, AFailingRequestCountsAsRefused) {
  engine::SettingsStore::SetInt("askedForPremission", 1);
  // Makes the host call itself fail, so no answer ever comes; the game must log it and carry on
  // with the recorder off.
  harness->host()->failing.insert("RequestAudioRecordingPremission");
  StartHouse();
  Click("recorderToggle");
  EXPECT_FALSE(LevelManagerScript::hasRecPremission);
  ExpectSwitch(false);
  EXPECT_TRUE(Logged("Asking for the microphone failed"));
}

// Builds its own harness because the host has to be an editor from the start, and so does the
// set-up by hand: the scenes are registered and the data parsed before the main scene loads.
TEST(RecorderEditor, TheEditorHasThePermissionAndNeverAsks) {
  testing_support::HarnessOptions o;
  o.editorHost = true;
  testing_support::Harness h(o);
  RegisterScenes();
  JsonParserScript::ParseData();
  engine::SceneManager::LoadScene(Index(SceneId::Main));
  h.Frames(2);
  LevelManagerScript* l = LevelManagerScript::Instance;
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(LevelManagerScript::hasRecPremission);
  EXPECT_TRUE(LevelManagerScript::isRecordingEnabled);
  EXPECT_EQ(l->recorderToggle->sprite, l->onToggle);
  h.Seconds(6);  // the scheduled request finds the permission there
  EXPECT_TRUE(LevelManagerScript::hasRecPremission);
}

}  // namespace
