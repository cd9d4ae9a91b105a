/*
 * Takes scenes through background, additive and refused loads, looking at what GameObject::Find
 * and GetActiveScene report before and after a frame. A load or unload call only requests the
 * change, so the tests run Frame() before they expect its result. The fixture starts on "Test" at
 * build index 0 and registers two more scenes, each with a single object that shows whether its
 * scene is part of the game.
 */
#include "tests/engine/core/core_fixture.hpp"

using namespace engine;

class SceneTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SceneManager::Register(1, "Main", [](Scene&) { GameObject::Create("MainThing"); });
    SceneManager::Register(6, "LevelUp", [](Scene&) { GameObject::Create("LevelUpThing"); });
  }
};

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync(1);
  // Set before the first frame runs, or the load could finish during the five frames below.
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  Frame(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("MainThing"), nullptr);  // built but not part of the game yet
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Test");
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
  EXPECT_NE(GameObject::Find("MainThing"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadSitsOnTopAndUnloadRemovesOnlyIt) {
  SceneManager::LoadScene(1);
  Frame();
  SceneManager::LoadSceneAdditive("LevelUp");
  Frame();
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(GameObject::Find("MainThing"), nullptr);
  EXPECT_NE(GameObject::Find("LevelUpThing"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
  // Index 6 is LevelUp, which was loaded above by name; Main stays loaded beneath it.
  SceneManager::UnloadScene(6);
  Frame();
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("LevelUpThing"), nullptr);
  EXPECT_NE(GameObject::Find("MainThing"), nullptr);
}

TEST_F(SceneTest, RegistryByIndexAndName) {
  EXPECT_EQ(SceneManager::BuildIndexOf("LevelUp"), 6);
  EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
  SceneManager::LoadScene(42);
  EXPECT_TRUE(Debug::Contains("no scene with build index 42"));
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Test");
}

namespace {
// Moves its own object to the scene that survives scene changes as it wakes, as the shared managers do.
class Survivor : public engine::Component {
 public:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};
}  // namespace

// A root that leaves the scene while the scene wakes does not keep the roots after it asleep.
TEST_F(CoreTest, RootsAfterOneThatSurvivesSceneChangesStillWake) {
  using Journal = std::vector<std::string>;
  SceneManager::Register(1, "Built", [this](Scene&) {
    GameObject::Create("Manager")->AddComponent<Survivor>();
    for (const char* name : {"Camera", "Player"}) GameObject::Create(name)->AddComponent<Recorder>(&j, name);
  });
  SceneManager::LoadScene(1);
  Frame();
  // Manager leaves the scene's roots during its own Awake. A walk by plain index would then miss
  // Camera, which slides from slot 1 to slot 0 while the walk goes on to slot 1, now Player.
  EXPECT_EQ(j, (Journal{"Camera.Awake", "Camera.OnEnable", "Player.Awake", "Player.OnEnable"}));
  EXPECT_EQ(GameObject::Find("Manager")->scene(), SceneManager::PersistentScene());
}
