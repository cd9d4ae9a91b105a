#pragma once
// A headless process with the sound bank and one pet in a loaded scene, seen by an orthographic camera
// like the main scene's (size 6.4: 100 art pixels per unit at scale 1). EventSpy records the animation
// events the pet's states raise.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "tests/support/scene_test.hpp"

namespace petnook::testing {

// Every receiver name the pet's controllers may call, recorded in order.
class EventSpy : public engine::Component {
 public:
  explicit EventSpy(const std::vector<std::string>& names) {
    for (const std::string& n : names) Expose(n, [this, n] { calls.push_back(n); });
  }
  std::vector<std::string> calls;
  int Count(const std::string& n) const {
    int c = 0;
    for (const auto& s : calls) c += s == n;
    return c;
  }
};

inline const std::vector<std::string>& ReceiverNames() { return MivAnimatorScript::ReceiverNames(); }

class PetTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    scene = {0, "PetScene", [this](engine::Scene&) {
      auto* cam = engine::GameObject::Create("Main Camera");
      cam->tag = "MainCamera";
      cam->transform()->localPosition = {0, 0, -10};
      camera = cam->AddComponent<engine::Camera>();
      camera->orthographicSize = 6.4f;
      camera->backgroundColor = engine::Color::white();
      rig = BuildPet(nullptr, petOptions);
      rig.root->transform()->localPosition = petPosition;
    }};
    SceneTest::SetUp();
  }

  // Plays `state` on layer 0 and runs the animator `seconds` on in steps of a frame.
  void PlayFor(const std::string& state, float seconds, int layer = 0) {
    rig.animator->Play(state, layer, 0);
    Run(seconds);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) harness->Frames(1);
  }
  std::string Current(int layer = 0) const { return rig.animator->GetCurrentStateInfo(layer).name; }
  EventSpy* Spy() {
    if (!spy) spy = rig.root->AddComponent<EventSpy>(ReceiverNames());
    return spy;
  }

  PetOptions petOptions;
  engine::Vector3 petPosition{0, -3, 0};
  engine::Camera* camera = nullptr;
  PetRig rig;
  EventSpy* spy = nullptr;
};

}  // namespace petnook::testing
