#pragma once
// The real tutorial scene (scene 14) from the game's own table, booted headless, with a player's finger
// for each step: a stroke across the cat, the apple carried to a point, a tap on the lamp.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/player_click.hpp"
#include "game/core/SceneId.hpp"
#include "game/tutorial/TutorialScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {

class TutorialTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    engine::SettingsStore::SetInt("askedForPremission", 1);  // no microphone prompt when the house opens
  }
  void StartTutorial() {
    RegisterScene();
    JsonParserScript::ParseData();
    OpenTutorial();
  }
  // From wherever the game is (the house), as the settings menu's button does.
  void OpenTutorial() {
    engine::SceneManager::LoadScene(Index(SceneId::Tutorial));
    harness->Frames(2);
    t = TutorialScript::Instance;
    ASSERT_NE(t, nullptr);
  }

  // A stroke: the finger goes down at `from`, moves to `to` and stays there `seconds`, then lifts.
  void Stroke(engine::Vector2 from, engine::Vector2 to, double seconds) {
    harness->Press(from);
    harness->Frames(1);
    harness->Move(to);
    harness->Frames(1);
    harness->Seconds(seconds);
    harness->Release();
    harness->Frames(1);
  }
  // Where the belly is in the living room, across it from one side to the other.
  static constexpr engine::Vector2 kBellyLeft{300, 850}, kBellyRight{420, 850};

  // A world object's screen point as the harness takes it (top-left origin).
  static engine::Vector2 PointOf(const engine::Transform* tr) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(tr->position());
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  // A UI element's screen point as the harness takes it.
  static engine::Vector2 UiPointOf(engine::GameObject* go) {
    const engine::Vector2 s = engine::ui::ScreenCenterOf(go);
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  // Lifts the apple and lets it go at `to`, carried there over a few frames (following it if it moves:
  // the cat opens its mouth as the apple is lifted).
  void CarryApple(const std::function<engine::Vector2()>& to) {
    const engine::Vector2 from = PointOf(t->apple);
    harness->Press(from);
    harness->Frames(1);
    for (int step = 1; step <= 8; ++step) {
      harness->Move(from + (to() - from) * (static_cast<float>(step) / 8));
      harness->Frames(1);
    }
    harness->Release();
    harness->Frames(1);
  }
  void CarryApple(engine::Vector2 to) {
    CarryApple([to] { return to; });
  }
  // The mouth's screen point, moved by `worldOffset` units of the house's world (100 px each).
  std::function<engine::Vector2()> NearMouth(float worldOffset) const {
    return [this, worldOffset] { return PointOf(t->mouth) + engine::Vector2{worldOffset * 100, 0}; };
  }

  void TapObject(const char* name) {
    engine::GameObject* go = Find(name);
    ASSERT_NE(go, nullptr) << name;
    harness->Tap(PointOf(go->transform()));
  }

  // The steps a player takes, each to its end.
  void StrokeTheBelly() { Stroke(kBellyLeft, kBellyRight, 2); }
  void FeedTheApple() {
    Click("kitchenCtrl");
    CarryApple(NearMouth(0));
    harness->Seconds(2);
  }
  void WaitForTheToilet() {
    Click("toaletCtrl");
    harness->Seconds(3);
  }
  void SleepAndWake() {
    TapObject("bedroom_lamp");
    harness->Seconds(4.5);
    TapObject("bedroom_lamp");
    harness->Frames(2);
  }
  void WalkToTheBedroom() {
    StrokeTheBelly();
    FeedTheApple();
    WaitForTheToilet();
    Click("bedroomCtrl");
  }

  static std::map<std::string, engine::StoreValue> Stored() {
    std::map<std::string, engine::StoreValue> all;
    for (auto& [k, v] : engine::SettingsStore::Entries()) all[k] = v;
    return all;
  }

  TutorialScript* t = nullptr;
};

}  // namespace petnook::testing
