/*
 * Runs whole frames and compares a shared journal with an exact list of calls, so a missing, extra
 * or misplaced call fails alike. Some tests add their own "built" mark, which places the end of
 * the building code among the life-cycle calls. Destroying an object or replacing a scene takes
 * effect at the end of a frame, so those tests run Frame() before they look at the result. The
 * later tests check sibling order, positions, lookup and fixed steps directly.
 */
#include "tests/engine/core/core_fixture.hpp"

using namespace engine;
using Journal = std::vector<std::string>;

TEST_F(CoreTest, LifeCycleRunsInOrderAcrossFrames) {

  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));  // at once on a live, active object
  r->logUpdates = true;
  Frame();
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  j.clear();
  go->SetActive(false);
  go->SetActive(true);
  Destroy(go);
  EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnEnable"}));  // destroy waits for the end of the frame
  EXPECT_NE(GameObject::Find("A"), nullptr);
  // The object is still live for this frame, so its updates would be logged ahead of the teardown
  // calls. Using r is still valid because the destroy has not happened yet.
  r->logUpdates = false;
  Frame();
  EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivationOnly) {

  auto* parent = GameObject::Create("P");
  parent->SetActive(false);
  auto* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>(&j, "c");
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(CoreTest, DisabledComponentGetsNoUpdateButKeepsAwake) {

  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>(&j, "a");
  // Disabled before its first frame, so OnDisable comes at once while Start stays pending through
  // both frames.
  r->SetEnabled(false);
  r->logUpdates = true;
  Frame(2);
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ(j.back(), "a.LateUpdate");
  EXPECT_NE(std::find(j.begin(), j.end(), "a.Start"), j.end());
}

TEST_F(CoreTest, TemplateWakesWholeTreeAfterItIsBuilt) {

  Template tmpl = [&](Transform* parent) {
    auto* root = GameObject::Create("Root", parent);
    root->AddComponent<Recorder>(&j, "root");
    auto* child = GameObject::Create("Child", root->transform());
    child->AddComponent<Recorder>(&j, "child");
    j.push_back("built");
    return root;
  };
  GameObject* made = Instantiate(tmpl);
  // Created directly, root would log its Awake inside AddComponent, ahead of "built". Here waking
  // is held until the template returns, then goes parent first, each object finishing Awake and
  // OnEnable before the next.
  EXPECT_EQ(j, (Journal{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(made->transform()->Find("Child")->gameObject()->name, "Child");
}

TEST_F(CoreTest, SceneObjectsWakeAfterTheBuilderFinishes) {

  SceneManager::Register(1, "Second", [&](Scene&) {
    GameObject::Create("X")->AddComponent<Recorder>(&j, "x");
    j.push_back("built");
  });
  auto* old = GameObject::Create("Old");
  old->AddComponent<Recorder>(&j, "old");
  j.clear();
  SceneManager::LoadScene(1);
  EXPECT_TRUE(j.empty());  // replacing happens at the end of the frame
  Frame();
  // The old object still gets its Start, since the switch comes last in the frame. The builder
  // runs before the old scene is torn down, and its objects wake only after that.
  EXPECT_EQ(j, (Journal{"old.Start", "built", "old.OnDisable", "old.OnDestroy", "x.Awake", "x.OnEnable"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

// A component ending its work in OnDisable may reach into another root of its scene (the shower room pays
// its wash on the house's experience bar): no root of a scene being unloaded is freed before all heard it.
TEST_F(CoreTest, AnUnloadingSceneDisablesEveryRootBeforeItFreesAny) {
  for (const char* name : {"early", "late"}) GameObject::Create(name)->AddComponent<Recorder>(&j, name);
  j.clear();
  SceneManager::LoadScene(0);
  Frame();
  // Teardown runs opposite to creation, late before early, in two full passes: both OnDisable
  // calls, then both OnDestroy calls.
  EXPECT_EQ(j, (Journal{"early.Start", "late.Start", "late.OnDisable", "early.OnDisable", "late.OnDestroy",
                        "early.OnDestroy"}));
}

TEST_F(CoreTest, SurvivorsOutliveSceneChanges) {
  auto* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  GameObject::Create("Temp");
  SceneManager::LoadScene(0);
  Frame();
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("Temp"), nullptr);
}

TEST_F(CoreTest, SiblingMovesAndReparenting) {
  auto* p = GameObject::Create("P");
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n, p->transform());
  auto names = [&] {
    std::string s;
    for (int i = 0; i < p->transform()->childCount(); ++i) s += p->transform()->GetChild(i)->gameObject()->name;
    return s;
  };
  p->transform()->Find("c")->SetAsFirstSibling();
  EXPECT_EQ(names(), "cab");
  p->transform()->Find("c")->SetAsLastSibling();
  EXPECT_EQ(names(), "abc");
  // The index counts after the move: taking a out of "abc" leaves "bc", and slot 1 there gives
  // "bac".
  p->transform()->Find("a")->SetSiblingIndex(1);
  EXPECT_EQ(names(), "bac");

  p->transform()->localPosition = {10, 0, 0};
  auto* q = GameObject::Create("Q");
  q->transform()->localPosition = {0, 5, 0};
  Transform* b = p->transform()->Find("b");
  b->localPosition = {1, 1, 0};
  b->SetParent(q->transform(), true);
  // The world position is kept: (10, 0) + (1, 1) = (11, 1), so under Q at (0, 5) the local
  // position becomes (11, -4).
  EXPECT_EQ(b->position(), (Vector3{11, 1, 0}));
  EXPECT_EQ(names(), "ac");
  b->SetParent(p->transform(), false);  // keeps its local (11, -4) under P at (10, 0)
  EXPECT_EQ(b->position(), (Vector3{21, -4, 0}));
}

TEST_F(CoreTest, FindSkipsInactiveButFindIncludingInactiveDoesNot) {
  auto* go = GameObject::Create("Hidden");
  go->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindIncludingInactive("Hidden"), go);
}

TEST_F(CoreTest, FixedStepsFollowScaledTime) {

  auto* r = GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
  Frame(60);  // one second
  // One second of scaled time holds 50 fixed steps, so a step is 0.02 s and some of the 60 frames
  // run none.
  EXPECT_EQ(r->fixedUpdates, 50);
  Time::timeScale = 0;
  Frame(60);
  EXPECT_EQ(r->fixedUpdates, 50);
  Time::timeScale = 2;
  Frame(30);
  // 30 frames are 0.5 s, doubled to 1 s of scaled time: 50 more steps on top of the 50 kept
  // through the pause.
  EXPECT_EQ(r->fixedUpdates, 100);
}
