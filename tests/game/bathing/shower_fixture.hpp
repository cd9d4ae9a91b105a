#pragma once
// The real house with its shower room, and what a player does there: rub the pet with the sponge, drag
// the pipe to run the water, let go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/render/camera.hpp"
#include "game/bathing/FoamScript.hpp"
#include "game/bathing/ShowerRoomScript.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {

class ShowerTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    StartHouse();
    shower = ShowerRoomScript::Instance;
  }

  // From the toilet, as the tap on the tub does; `wc` is the meter on the way in.
  void EnterShower(float wc) {
    S_WCManager::currentWcLevel = wc;
    l->GoToToalet();
    l->GoToShowerRoom();
    harness->Frames(2);
    shower = ShowerRoomScript::Instance;
    ASSERT_NE(shower, nullptr);
    ASSERT_TRUE(shower->isActiveAndEnabled());
  }

  // Top-left screen pixels of a world point.
  static engine::Vector2 ScreenPoint(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  static std::vector<FoamScript*> Blobs() {
    std::vector<FoamScript*> out;
    for (auto* set : {ShowerRoomScript::headFoam.get(), ShowerRoomScript::bodyFoam.get()})
      if (set)
        for (FoamScript* f : set->GetComponentsInChildren<FoamScript>(true)) out.push_back(f);
    return out;
  }
  static int Raised() {
    int n = 0;
    for (FoamScript* f : Blobs()) n += f->shown();
    return n;
  }

  // Picks the sponge up and rubs it over every blob, a few frames on each, then lets go.
  void RubAllOver() {
    harness->Press(ScreenPoint(shower->sponge->position()));
    harness->Frames(1);
    for (FoamScript* f : Blobs()) {
      harness->Move(ScreenPoint(f->transform()->position()));
      harness->Frames(3);
    }
    harness->Release();
    harness->Frames(30);  // the blobs pop up and settle
  }

  // Takes the pipe and sweeps the water across the pet for `seconds`, the pointer at `y` (top-left pixels).
  void RunWater(float seconds, bool release = true) {
    harness->Press(ScreenPoint(shower->movingShowerPart->position()));
    harness->Frames(1);
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      const float phase = static_cast<float>(i % 120) / 120.0f;  // two seconds a sweep, there and back
      const float x = 220 + 290 * (phase < 0.5f ? phase * 2 : 2 - phase * 2);
      harness->Move({x, 500});
      harness->Frames(1);
    }
    if (release) {
      harness->Release();
      harness->Frames(1);
    }
  }

  ShowerRoomScript* shower = nullptr;
};

}  // namespace petnook::testing
