// Triggers between colliders that code moves: enter, stay and exit once per fixed step.
#include "tests/engine/physics3d/physics3d_fixture.hpp"

using namespace engine;

namespace {
// The sponge: a solid box that code drags, marked with a Rigidbody.
BoxCollider* Sponge(Vector3 pos) {
  auto* go = GameObject::Create("Sponge");
  go->transform()->localPosition = pos;
  go->AddComponent<Rigidbody>();
  return go->AddComponent<BoxCollider>();
}
}  // namespace

TEST_F(Physics3DTest, ColliderMovedThroughATriggerEntersStaysAndExitsInSequence) {
  auto* foam = Sphere("Foam", {0, 0, 0}, 0.5f);
  foam->isTrigger = true;
  auto* foamLog = foam->gameObject()->AddComponent<TriggerLog>();
  auto* sponge = Sponge({-3, 0, 0});
  auto* spongeLog = sponge->gameObject()->AddComponent<TriggerLog>();

  // 0.25 per step from x = -3: the unit box touches the foam while its centre is within 1 of it.
  std::vector<int> enterSteps, exitSteps;
  for (int step = 1; step <= 24; ++step) {
    sponge->transform()->localPosition.x += 0.25f;
    const size_t before = foamLog->events.size();
    Steps(1);
    if (foamLog->events.size() > before) {
      (foamLog->events.back().starts_with("Enter") ? enterSteps : exitSteps).push_back(step);
    }
  }
  EXPECT_EQ(foamLog->events, (Events{"Enter:Sponge", "Exit:Sponge"}));
  EXPECT_EQ(spongeLog->events, (Events{"Enter:Foam", "Exit:Foam"}));
  EXPECT_EQ(enterSteps, (std::vector<int>{8}));   // centre at -1: faces touch
  EXPECT_EQ(exitSteps, (std::vector<int>{17}));   // centre at 1.25: apart
  EXPECT_EQ(foamLog->stays, 17 - 8 - 1);          // every step in between
  EXPECT_EQ(spongeLog->stays, foamLog->stays);
}

TEST_F(Physics3DTest, SceneryTriggersThatNoCodeMovesDoNotReportEachOther) {
  auto* lips = Box("Lips", {0, 0, 0});
  lips->isTrigger = true;
  auto* log = lips->gameObject()->AddComponent<TriggerLog>();
  auto* cheek = Box("Cheek", {0.5f, 0, 0});
  cheek->isTrigger = true;
  Box("Face", {0, 0, 0.2f});
  Steps(5);
  EXPECT_TRUE(log->events.empty());
  // A tool that code moves does report, and a solid-solid pair never does.
  auto* tool = Sponge({0, 0.4f, 0});
  tool->gameObject()->name = "Karmin";
  Box("Stand", {0, 0.8f, 0});
  auto* toolLog = tool->gameObject()->AddComponent<TriggerLog>();
  Steps(1);
  EXPECT_EQ(log->events, (Events{"Enter:Karmin"}));
  EXPECT_EQ(toolLog->events.size(), 2u);  // the two triggers, not the stand
}

TEST_F(Physics3DTest, DisablingEitherSideEndsThePairWithAnExit) {
  auto* part = Box("Eyelid", {0, 0, 0});
  part->isTrigger = true;
  auto* partLog = part->gameObject()->AddComponent<TriggerLog>();
  auto* tool = Sponge({0.2f, 0, 0});
  tool->gameObject()->name = "Senka";
  Steps(3);
  part->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(partLog->events, (Events{"Enter:Senka", "Exit:Senka"}));
  part->SetEnabled(true);
  Steps(1);
  tool->gameObject()->SetActive(false);
  Steps(1);
  EXPECT_EQ(partLog->events, (Events{"Enter:Senka", "Exit:Senka", "Enter:Senka", "Exit:Senka"}));
  EXPECT_EQ(partLog->stays, 2);
}

TEST_F(Physics3DTest, HandlerMayTurnTheTriggerSolidOrDestroyTheOther) {
  // The foam's rule: a sponge touch makes the blob solid; a solid blob no longer triggers.
  auto* foam = Box("Foam", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  foam->isTrigger = true;
  auto* log = foam->gameObject()->AddComponent<TriggerLog>();
  log->onEnter = [foam](Collider*) { foam->isTrigger = false; };
  auto* sponge = Sponge({0, 0, 0});
  Steps(3);
  EXPECT_EQ(log->events, (Events{"Enter:Sponge", "Exit:Sponge"}));
  EXPECT_FALSE(foam->isTrigger);

  auto* gem = Box("Gem", {5, 0, 0});
  gem->isTrigger = true;
  auto* spongeLog = sponge->gameObject()->AddComponent<TriggerLog>();
  spongeLog->onEnter = [](Collider* other) { Destroy(other->gameObject()); };
  sponge->transform()->localPosition = {5, 0, 0};
  Steps(3);
  EXPECT_EQ(GameObject::Find("Gem"), nullptr);
  EXPECT_EQ(spongeLog->events, (Events{"Enter:Gem"}));  // no exit from a freed collider
}

TEST_F(Physics3DTest, ChildCollidersReportToTheirRigidbodyObjectToo) {
  auto* tool = GameObject::Create("Painter");
  tool->AddComponent<Rigidbody>();
  auto* toolLog = tool->AddComponent<TriggerLog>();
  auto* tipObject = GameObject::Create("Maskara", tool->transform());
  tipObject->AddComponent<SphereCollider>()->radius = 0.1f;
  auto* lash = Box("Eyelashes", {0, 0, 0});
  lash->isTrigger = true;
  Steps(1);
  EXPECT_EQ(toolLog->events, (Events{"Enter:Eyelashes"}));
}
