// The player hears about a save problem in the house's notification popup, once, with what was kept
// and where; a later save failure gets its own message after the first is closed.
#include "engine/ui/player_click.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "scenes/save_problem_notice.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using engine::SettingsStore;
using engine::StoreProblem;
using petnook::testing::HouseTest;

namespace {

// The harness's memory store, opened as a real file would be after something went wrong with it; its
// commits fail once `failAfter` of them went through (-1: never).
class TroubledStore : public engine::StoreBackend {
 public:
  TroubledStore(std::optional<StoreProblem> problem, int failAfter)
      : inner_(engine::OpenMemoryBackend("harness")), problem_(std::move(problem)), failAfter_(failAfter) {}
  std::vector<std::pair<std::string, engine::StoreValue>> LoadAll() override { return inner_->LoadAll(); }
  bool Commit(bool clearFirst, const std::vector<std::pair<std::string, engine::StoreValue>>& changed,
              const std::vector<std::string>& deleted) override {
    if (failAfter_ >= 0 && failAfter_-- == 0) failing_ = true;
    return !failing_ && inner_->Commit(clearFirst, changed, deleted);
  }
  std::string Describe() const override { return "/home/player/.local/share/petnook/settings.db"; }
  std::optional<StoreProblem> OpenProblem() const override { return problem_; }

 private:
  std::unique_ptr<engine::StoreBackend> inner_;
  std::optional<StoreProblem> problem_;
  int failAfter_;
  bool failing_ = false;
};

class SaveNoticeTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    if (const char* home = std::getenv("HOME")) home_ = home;
    setenv("HOME", "/home/player", 1);
  }
  void TearDown() override { setenv("HOME", home_.c_str(), 1); }
  // As the game boots: the store opened, saved during play, its problems shown.
  void Reopen(std::optional<StoreProblem> problem, int failAfter = -1) {
    SettingsStore::Save();
    SettingsStore::Open(std::make_unique<TroubledStore>(std::move(problem), failAfter));
    SettingsStore::SaveAtMostEvery(2.0f);
    ShowSaveProblemsToThePlayer();
  }
  std::string home_;
  static std::string Shown() {
    PopUpManagerScript* popups = PopUpManagerScript::Instance;
    engine::GameObject* popup = popups ? popups->newNotificationPopup.get() : nullptr;
    if (!popup) return {};
    return popup->GetComponentInChildren<PopupReferences>(true)->firstText->text;
  }
  static void ClickOk() {
    std::string why;
    ASSERT_TRUE(engine::ui::ClickAsPlayer(Find("okButton"), &why)) << why;
  }
};

TEST_F(SaveNoticeTest, ADamagedSaveIsToldOnceWithWhereItWasKept) {
  Reopen(StoreProblem{StoreProblem::Kind::KeptAside, "/home/player/.local/share/petnook/settings.db",
                      "/home/player/.local/share/petnook/settings.db.broken-20261223-090000", "file is not a database"});
  StartHouse();
  harness->Frames(1);
  EXPECT_EQ(Shown(),
            "Your saved game was damaged and could not be read, so your pet starts afresh. The damaged save is kept as\n"
            "settings.db.broken-20261223-090000\nin ~/.local/share/petnook");
  ClickOk();
  harness->Seconds(5);
  EXPECT_EQ(Shown(), "") << "told twice";
}

TEST_F(SaveNoticeTest, ASaveThatFailsDuringPlayIsToldAfterTheFirstMessageIsClosed) {
  Reopen(StoreProblem{StoreProblem::Kind::KeptAside, "/saves/settings.db", "/saves/settings.db.broken-1", "damaged"},
         /*failAfter=*/0);
  StartHouse();
  harness->Frames(1);
  ASSERT_NE(Shown().find("damaged"), std::string::npos);
  // The house saves on its own within seconds; that save fails while the first message is still up.
  harness->Seconds(5);
  ASSERT_NE(Shown().find("damaged"), std::string::npos) << "the second message replaced the first";
  ClickOk();
  harness->Frames(2);
  EXPECT_EQ(Shown(),
            "Your game could not be saved just now (is the disk full?). It keeps trying; quitting now may lose the last "
            "changes.\nsettings.db\nin ~/.local/share/petnook");
}

TEST_F(SaveNoticeTest, EveryProblemSaysWhatIsLostAndNamesTheSave) {
  const std::string lost = "what you do now is lost when you quit.";
  for (auto kind : {StoreProblem::Kind::NotAFile, StoreProblem::Kind::ReadOnly, StoreProblem::Kind::InUse,
                    StoreProblem::Kind::CannotOpen}) {
    const std::string message = SaveProblemMessage({kind, "/saves/settings.db", {}, "whatever SQLite said"});
    EXPECT_NE(message.find(lost), std::string::npos) << message;
    EXPECT_NE(message.find("\nsettings.db\nin /saves"), std::string::npos) << message;
    EXPECT_EQ(message.find("SQLite"), std::string::npos) << "the system's words are for the log: " << message;
  }
}

}  // namespace
