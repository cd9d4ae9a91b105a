#pragma once
// The real make-up studio, entered from the real house, and what a player does there: choose a tool and
// a colour, drag the tool onto the face, take a photo.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/SceneId.hpp"
#include "game/voice/makeup/MakeUpSceneScript.hpp"
#include "game/voice/makeup/PaintableObjectScript.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {

class MakeUpTest : public HouseTest {
 protected:
  // The house first (it makes the shared popups), then its button to the studio.
  void EnterStudio() {
    StartHouse();
    Click("GoToMakeUpRoom");
    harness->Frames(2);
    m = MakeUpSceneScript::Instance;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), kMakeUpSceneName);
  }

  static engine::Vector2 ScreenPoint(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  // Where a player takes a tool: the middle of its collider.
  static engine::Vector2 Grip(engine::GameObject* tool, const char* collider) {
    engine::GameObject* c = engine::GameObject::Find(collider);
    EXPECT_NE(c, nullptr) << collider;
    if (!c) return {};
    auto* box = c->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(c->transform()->parent() == tool->transform());
    return ScreenPoint(c->transform()->TransformPoint(box->center));
  }
  // Takes the tool, holds its tip on the face part for `seconds`, lets go and waits for it to return.
  void Paint(engine::GameObject* tool, const char* collider, PaintableObjectScript* part, float seconds) {
    harness->Press(Grip(tool, collider));
    harness->Frames(1);
    harness->Move(ScreenPoint(part->transform()->position()));
    harness->Seconds(seconds);
    harness->Release();
    harness->Seconds(1.5);
  }
  static engine::Color Layer(PaintableObjectScript* part) { return part->myMat->color; }

  MakeUpSceneScript* m = nullptr;
};

}  // namespace petnook::testing
