// The rating prompt: counted app starts, shown on every third until the player rates.
#include "tests/game/prompts/prompts_fixture.hpp"

using namespace petnook;
using petnook::testing::PromptsTest;

namespace {

TEST_F(PromptsTest, RatingPromptShowsOnEveryThirdStartWithThePetHidden) {
  struct Start {
    int countAfter;
    bool prompt;
  };
  // Two full rounds of three: the stored count goes 1, 2 and back to 0 on the start that shows the
  // prompt, so the second round shows that it wraps instead of growing past 3.
  const Start starts[] = {{1, false}, {2, false}, {0, true}, {1, false}, {2, false}, {0, true}};
  for (size_t i = 0; i < std::size(starts); ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1));
    // Only the first pass uses the store as the fixture set it up. Later passes end the process
    // but keep the store, which is what carries the count from row to row.
    if (i == 0) StartHouse();
    else RestartHouse();
    EXPECT_EQ(Stored("numberOfStarts"), starts[i].countAfter);
    EXPECT_EQ(Shown("rateMenu"), starts[i].prompt);
    EXPECT_EQ(l->PetShown(), !starts[i].prompt);
  }
}

TEST_F(PromptsTest, RatingPromptIsCheckedOncePerProcess) {
  StartHouse();
  ASSERT_EQ(Stored("numberOfStarts"), 1);
  // Back from a mini-game: the main scene starts again in the same process.
  LoadScene(2);
  // Counting again on the scene's second start would store 2 here.
  EXPECT_EQ(Stored("numberOfStarts"), 1);
}

TEST_F(PromptsTest, AfterRatingThePromptNeverShows) {
  engine::SettingsStore::SetInt("rated", 1);
  // With 2 stored, the next start would be the third and show the prompt, so only the rated flag
  // can keep it away.
  engine::SettingsStore::SetInt("numberOfStarts", 2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1));
    if (i == 0) StartHouse();
    else RestartHouse();
    EXPECT_FALSE(Shown("rateMenu"));
    EXPECT_TRUE(l->PetShown());
    EXPECT_EQ(Stored("numberOfStarts"), 2) << "the count stands still once rated";
  }
}

// While the prompt is up the recorder is off; rating or declining gives it back as it was.
TEST_F(PromptsTest, RatingOrDecliningHidesThePromptAndRestoresThePetAndRecorder) {
  struct Case {
    const char* button;
    bool rates;
  };
  bool first = true;
  for (const Case& c : {Case{"RateApp", true}, Case{"DontRate", false}}) {
    SCOPED_TRACE(c.button);
    // The prompt is checked once per process, so the second case needs a new one.
    if (!first) harness->Restart(true);
    first = false;
    // The rating case leaves 1 stored, which would keep the prompt from showing in the declining
    // case.
    engine::SettingsStore::DeleteKey("rated");
    engine::SettingsStore::SetInt("numberOfStarts", 2);
    harness->host()->answers["HasAudioRecordingPremission"] = true;
    StartHouse();
    ASSERT_TRUE(Shown("rateMenu"));
    EXPECT_FALSE(LevelManagerScript::isRecordingEnabled);
    // tmpRecState holds the recorder's earlier state while the live flag is off; the answer
    // restores it.
    EXPECT_TRUE(l->tmpRecState);

    Click(c.button);
    EXPECT_FALSE(Shown("rateMenu"));
    EXPECT_TRUE(l->PetShown());
    EXPECT_TRUE(LevelManagerScript::isRecordingEnabled);
    EXPECT_EQ(Calls("Rate"), c.rates ? 1 : 0);
    if (c.rates) {
      EXPECT_EQ(harness->host()->Last("Rate")->arg, "");
      harness->Restart(false);  // a crash right after: the choice was flushed
      EXPECT_EQ(Stored("rated"), 1);
    } else {
      // -1 is what Stored returns for a missing key: declining writes nothing, so the prompt can
      // return.
      EXPECT_EQ(Stored("rated"), -1);
    }
  }
}

TEST_F(PromptsTest, BackKeyHidesTheRatingPrompt) {
  engine::SettingsStore::SetInt("numberOfStarts", 2);
  StartHouse();
  ASSERT_TRUE(Shown("rateMenu"));
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("rateMenu"));
  // One press closes one thing: the same back key must not go on to open the exit menu.
  EXPECT_FALSE(Shown("exitMenu"));
}

TEST(PromptsEditor, RatingInTheEditorDoesNothing) {
  // The editor host is chosen when the harness is built, so this test makes its own and does the
  // main scene's setup by hand: scenes registered and data parsed before the load.
  testing_support::HarnessOptions o;
  o.editorHost = true;
  testing_support::Harness h(o);
  engine::SettingsStore::SetInt("numberOfStarts", 2);
  RegisterScenes();
  JsonParserScript::ParseData();
  engine::SceneManager::LoadScene(Index(SceneId::Main));
  h.Frames(2);
  ASSERT_TRUE(engine::GameObject::Find("rateMenu"));
  ASSERT_TRUE(engine::ui::ClickAsPlayer(engine::GameObject::Find("RateApp")));
  h.Frames(2);
  EXPECT_TRUE(engine::GameObject::Find("rateMenu")) << "still up: there is no store to rate in";
  EXPECT_FALSE(engine::SettingsStore::HasKey("rated"));
}

}  // namespace
