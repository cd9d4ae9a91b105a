#pragma once
// A headless engine with one loaded, empty scene and a canvas "Canvas" over a portrait 720x1280 screen.
// Pointer helpers take screen pixels with the origin at the bottom left, like engine::Input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_frame.hpp"
#include "tests/support/scene_test.hpp"

class UiTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    canvas = engine::ui::CreateCanvas("Canvas");
    root = canvas->rectTransform();
  }
  void Frames(int n = 1) { harness->Frames(n); }
  static void Queue(engine::InputEvent::Type type, engine::Vector2 p) {
    engine::InputEvent e;
    e.type = type;
    e.position = p;
    engine::Input::Queue(e);
  }
  void Press(engine::Vector2 p) { Queue(engine::InputEvent::Type::PointerDown, p); Frames(); }
  void MoveTo(engine::Vector2 p) { Queue(engine::InputEvent::Type::PointerMove, p); Frames(); }
  void Release(engine::Vector2 p) { Queue(engine::InputEvent::Type::PointerUp, p); Frames(); }
  void Tap(engine::Vector2 p) { Press(p); Release(p); }

  // A plain-colour image placed by its bottom-left corner in canvas units.
  engine::ui::Image* Box(const std::string& name, engine::Rect r, engine::Transform* parent = nullptr) {
    auto* img = engine::ui::CreateImage(name, parent ? parent : root);
    img->rectTransform()->Place({0, 0}, {r.x, r.y}, {r.width, r.height});
    return img;
  }
  // A button counting its clicks.
  engine::ui::Button* CountingButton(const std::string& name, engine::Rect r, int* clicks, engine::Transform* parent = nullptr) {
    auto* img = Box(name, r, parent);
    auto* b = img->gameObject()->AddComponent<engine::ui::Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  engine::ui::Canvas* canvas = nullptr;
  engine::ui::RectTransform* root = nullptr;
};

inline void ExpectRectNear(const engine::Rect& got, const engine::Rect& want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.width, want.width, tol);
  EXPECT_NEAR(got.height, want.height, tol);
}
