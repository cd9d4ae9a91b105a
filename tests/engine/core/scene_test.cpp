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
