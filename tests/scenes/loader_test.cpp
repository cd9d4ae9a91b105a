#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SceneId.hpp"
#include "game/shell/AdManager.hpp"
#include "scenes/save_problem_notice.hpp"
#include "scenes/game_boot.hpp"
#include "tests/support/scene_test.hpp"

using namespace petnook;

class LoaderTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    scene.index = Index(SceneId::Loading);
    SceneTest::SetUp();  // the loading scene is built and awake; its first frame comes next
    loader = engine::GameObject::Find("Loader")->GetComponent<JsonParserScript>();
  }
  void RegisterScene() override { RegisterScenes(); }
  std::string Percent() const { return loader->percentDisplay->text; }
  JsonParserScript* loader = nullptr;
};

TEST_F(LoaderTest, ShowsZeroThenHidesTheBarAndWaitsForTheHost) {
  EXPECT_EQ(engine::SettingsStore::GetString("FloatNotif"), "false");
  EXPECT_TRUE(JsonParserScript::dataParsed);
  harness->Frames(1);
  EXPECT_EQ(Percent(), "0%");
  EXPECT_TRUE(loader->percentDisplay->gameObject()->activeInHierarchy());
  harness->Frames(1);
  EXPECT_FALSE(loader->percentDisplay->gameObject()->activeInHierarchy());
  EXPECT_FALSE(loader->imageFill->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(harness->host()->CountOf("prikaziContinue"), 1);
  harness->Seconds(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Loading));  // held until the host answers
  EXPECT_EQ(Percent(), "100%");
  harness->Deliver("Loader", "nastaviContinueIzAS", "");
  harness->Seconds(0.5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
  EXPECT_TRUE(engine::Debug::Contains("predji na dr scenu"));
  EXPECT_TRUE(engine::Debug::Contains("DONE LOAD ASYNC"));
}

TEST_F(LoaderTest, AnswerBeforeTheSceneIsReadyStillOpensIt) {
  harness->Frames(1);
  harness->Deliver("Loader", "nastaviContinueIzAS", "");
  harness->Seconds(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
}

// The loader outlives its scene and its load goes on: another scene replacing the loading screen (the
// soak visits scenes at any moment) leaves it nothing of that screen to draw on.
TEST_F(LoaderTest, TheLoadOutlivesTheLoadingScreen) {
  harness->Frames(1);
  engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
  harness->Seconds(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::MiniGamesHub));
  EXPECT_FALSE(loader->imageFill);
  EXPECT_FALSE(loader->percentDisplay);
}

TEST_F(LoaderTest, ASecondLoaderNeitherParsesNorLoadsAgain) {
  harness->Frames(2);
  harness->Deliver("Loader", "nastaviContinueIzAS", "");
  harness->Seconds(1);
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
  const int parsedLists = static_cast<int>(JsonParserScript::List(0).size());
  engine::SceneManager::LoadScene(Index(SceneId::Loading));
  harness->Seconds(2);
  EXPECT_EQ(harness->host()->CountOf("prikaziContinue"), 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Loading));  // no second load of the main scene
  EXPECT_EQ(static_cast<int>(JsonParserScript::List(0).size()), parsedLists);
}

// How the player left the game: what the store holds, and whether it had a problem to report.
struct StartState {
  const char* name;
  std::vector<std::pair<const char*, int>> stored;
  Rooms opensIn;
  const char* shownAtStart;  // an object the house's start shows (checked, so that the state is the one meant)
  bool videoAvailable = false;
  bool saveProblem = false;
};

// The store as it opens after something went wrong with the save: the house's start tells the player.
class StoreWithAProblem : public engine::StoreBackend {
 public:
  StoreWithAProblem() : inner_(engine::OpenMemoryBackend("harness")) {}
  std::vector<std::pair<std::string, engine::StoreValue>> LoadAll() override { return inner_->LoadAll(); }
  bool Commit(bool clearFirst, const std::vector<std::pair<std::string, engine::StoreValue>>& changed,
              const std::vector<std::string>& deleted) override {
    return inner_->Commit(clearFirst, changed, deleted);
  }
  std::string Describe() const override { return "/home/player/.local/share/petnook/settings.db"; }
  std::optional<engine::StoreProblem> OpenProblem() const override {
    engine::StoreProblem problem;
    problem.kind = engine::StoreProblem::Kind::KeptAside;
    problem.path = Describe();
    problem.keptAt = Describe() + ".damaged";
    return problem;
  }

 private:
  std::unique_ptr<engine::StoreBackend> inner_;
};

// The house's first frame in each start state a player meets draws at once: the loading scene prepared the
// room it opens in; what its start switches on or swaps in besides (the pet's eye colour; asleep, its mouth
// and the light-off button; a prompt or a notification) got ready behind the loading screen, which gives way
// only then. The rooms not shown wait for their first visit.
class LoaderPreparationTest : public LoaderTest, public ::testing::WithParamInterface<StartState> {};

TEST_P(LoaderPreparationTest, TheHousesFirstFrameIsReadyWhenItIsShown) {
  const StartState& start = GetParam();
  auto renderer = engine::Renderer::CreateOffscreen(engine::Screen::width, engine::Screen::height,
                                                    engine::RenderBackend::Accelerated);
  if (!renderer || renderer->backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
  engine::Renderer::SetMain(renderer.get());
  if (start.saveProblem) {
    engine::SettingsStore::Open(std::make_unique<StoreWithAProblem>());
    ShowSaveProblemsToThePlayer();
  }
  for (const auto& [key, value] : start.stored) engine::SettingsStore::SetInt(key, value);
  AdManager::isVideoAvailable = start.videoAvailable;
  harness->Frames(1);
  harness->Deliver("Loader", "nastaviContinueIzAS", "");
  for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->name() != "MainScene"; ++i) harness->Frames(1);
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
  EXPECT_TRUE(renderer->holdingFrames()) << "the house is shown before its start said what it shows";

  // The room the house opens in, as its start switches it on, was on the GPU before the house was active.
  LevelManagerScript* house = LevelManagerScript::Instance;
  ASSERT_TRUE(house);
  engine::GameObject* room = start.opensIn == Rooms::Bedroom ? house->bedroomHolder : house->livingroomHolder;
  ASSERT_TRUE(room);
  int roomPictures = 0;
  std::function<void(const engine::GameObject&)> expectPrepared = [&](const engine::GameObject& go) {
    for (const auto* sr : go.GetComponents<engine::SpriteRenderer>())
      if (sr->enabled() && sr->sprite && sr->sprite->texture) {
        ++roomPictures;
        EXPECT_TRUE(renderer->IsPrepared(*sr->sprite->texture)) << sr->sprite->texture->name();
      }
    for (int i = 0; i < go.transform()->childCount(); ++i)
      if (const engine::GameObject& child = *go.transform()->GetChild(i)->gameObject(); child.activeSelf())
        expectPrepared(child);
  };
  expectPrepared(*room);
  EXPECT_GT(roomPictures, 0);

  int held = 0;
  while (renderer->holdingFrames() && held < 60) {
    harness->Frames(1);
    ++held;
  }
  EXPECT_FALSE(renderer->holdingFrames());
  ASSERT_EQ(LevelManagerScript::activeRoom, start.opensIn);
  if (start.shownAtStart) {
    EXPECT_TRUE(engine::GameObject::Find(start.shownAtStart)) << start.shownAtStart << " is not shown at the start";
  }
  EXPECT_THAT(renderer->PicturesToPrepare(), testing::IsEmpty());

  LevelManagerScript::Instance->GoToKitchen();
  harness->Frames(1);
  EXPECT_THAT(renderer->PicturesToPrepare(), testing::Not(testing::IsEmpty())) << "the kitchen was prepared too";
  engine::Renderer::SetMain(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    StartStates, LoaderPreparationTest,
    ::testing::Values(StartState{"AwakeInTheLivingRoom", {}, Rooms::Livingroom, nullptr},
                      StartState{"AsleepInTheDarkBedroom", {{"bedroomLast", 1}, {"sleepingNow", 1}}, Rooms::Bedroom,
                                 "darknessObj"},
                      StartState{"WithTheRatingPrompt", {{"numberOfStarts", 2}}, Rooms::Livingroom, "rateMenu"},
                      StartState{"WithTheGiftBalloon", {}, Rooms::Livingroom, "baloon", true},
                      StartState{"WithASaveProblemsNotification", {}, Rooms::Livingroom, "notificationPopup", false, true}),
    [](const ::testing::TestParamInfo<StartState>& info) { return std::string(info.param.name); });

// Either catalogue, the furnishing one or the kitchen's, broken in its own way: the start stops on the
// loading screen with one message naming the key path.
TEST(LoaderCatalogue, BrokenCatalogueStopsTheStartWithOneClearMessage) {
  nlohmann::json oneLevel;
  std::ifstream(std::string(PETNOOK_SOURCE_ASSETS) + "/Items.json") >> oneLevel;
  oneLevel["Levels"] = nlohmann::json::array({nlohmann::json::array({0, 0, 0, 0})});
  nlohmann::json food;
  std::ifstream(std::string(PETNOOK_SOURCE_ASSETS) + "/Food.json") >> food;
  food["meals"][0]["restores"] = 500;
  struct Case {
    std::string file, catalogue, expected;
  };
  const Case cases[] = {
      {"Items.json", R"({"living-room": {"console": [{"title": "A", "levelUnlock": "one", "price": 0, "gems": 0, "altPrice": 0}]}})",
       "Items: \"living-room\" > \"console\" > 0 > \"levelUnlock\": expected an integer"},
      // Every list in place but the level table: this used to stop the house's start with an uncaught error.
      {"Items.json", oneLevel.dump(), "Items: \"Levels\": expected at least 3 rows"},
      {"Food.json", food.dump(), "Food: \"meals\" > 0 > \"restores\": expected an integer from 0 to 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    testing_support::Harness harness;
    const std::string dir = ::testing::TempDir() + "/petnook-broken-" + c.file;
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/" + c.file) << c.catalogue;
    auto roots = engine::Resources::Roots();
    roots.insert(roots.begin(), dir);
    engine::Resources::SetRoots(roots);
    RegisterScenes();
    engine::SceneManager::LoadScene(Index(SceneId::Loading));
    harness.Seconds(2);
    engine::Resources::Reset();
    EXPECT_EQ(engine::Debug::Count(c.expected), 1);
    auto* label = engine::GameObject::Find("catalogueError");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetComponent<engine::ui::Text>()->text.find(c.expected), std::string::npos);
    EXPECT_TRUE(label->activeInHierarchy());
    // Written on a card of its own, not over the house and the cat of the loading picture.
    engine::Transform* card = label->transform()->parent();
    EXPECT_TRUE(card && card->gameObject()->GetComponent<engine::ui::Image>()) << "the message has no card under it";
    EXPECT_EQ(harness.host()->CountOf("prikaziContinue"), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Loading));
    engine::Debug::ClearLines();
  }
}

TEST(LoaderLanguage, TheChosenLanguageShowsOnTheHousesLabels) {
  testing_support::Harness harness;
  engine::SettingsStore::SetString("UsedLanguage", "local_de");
  RegisterScenes();
  engine::SceneManager::LoadScene(Index(SceneId::Loading));
  harness.Frames(3);
  harness.Deliver("Loader", "nastaviContinueIzAS", "");
  harness.Seconds(1);
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
  auto* exit = engine::GameObject::FindIncludingInactive("exitMenu");
  ASSERT_NE(exit, nullptr);
  exit->SetActive(true);
  auto* question = exit->transform()->Find("Question")->gameObject()->GetComponent<engine::ui::Text>();
  EXPECT_EQ(question->text, "Möchtest du das Spiel verlassen?");
}
