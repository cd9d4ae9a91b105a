#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SceneId.hpp"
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

// The loading scene gets ready the pictures of the room the house opens in and of its buttons, so the
// house's first frame draws at once; the rooms not yet visited are left for their first visit.
class LoaderPreparationTest : public LoaderTest {
 protected:
  void ExpectFirstHouseFrameReady(bool sleepingInBedroom, Rooms opensIn) {
    auto renderer = engine::Renderer::CreateOffscreen(engine::Screen::width, engine::Screen::height,
                                                      engine::RenderBackend::Accelerated);
    if (!renderer || renderer->backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
    engine::Renderer::SetMain(renderer.get());
    engine::SettingsStore::SetInt("bedroomLast", sleepingInBedroom ? 1 : 0);
    engine::SettingsStore::SetInt("sleepingNow", sleepingInBedroom ? 1 : 0);
    harness->Frames(1);
    harness->Deliver("Loader", "nastaviContinueIzAS", "");
    for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->name() != "MainScene"; ++i) harness->Frames(1);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
    harness->Frames(1);  // the house starts: its room and that room's buttons are switched on
    ASSERT_EQ(LevelManagerScript::activeRoom, opensIn);
    EXPECT_EQ(renderer->PicturesToPrepare(), 0u);
    LevelManagerScript::Instance->GoToKitchen();
    harness->Frames(1);
    EXPECT_GT(renderer->PicturesToPrepare(), 0u) << "the kitchen was prepared too";
    engine::Renderer::SetMain(nullptr);
  }
};

TEST_F(LoaderPreparationTest, TheLivingRoomIsReadyForTheHousesFirstFrame) {
  ExpectFirstHouseFrameReady(false, Rooms::Livingroom);
}

TEST_F(LoaderPreparationTest, TheBedroomIsReadyWhenThePetStartsAsleep) { ExpectFirstHouseFrameReady(true, Rooms::Bedroom); }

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
