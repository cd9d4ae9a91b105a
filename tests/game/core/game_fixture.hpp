#pragma once
// A headless game process with the shipped or a given catalogue, and a main scene holding only the
// main-scene controller (no displays), for the logic of meters, balances and levels.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SceneId.hpp"
#include "tests/support/scene_test.hpp"

namespace petnook::testing {

// Every level needs 100 XP and pays 10 x level coins and level gems.
inline std::string FlatLevelsCatalogue(int rows = 60) {
  std::string levels;
  for (int i = 0; i < rows; ++i)
    levels += (i ? "," : "") + std::string("[") + std::to_string(i) + ",100," + std::to_string(10 * i) + "," +
              std::to_string(i) + "]";
  std::string doc = "{";
  const char* rooms[] = {"living-room", "kitchen", "wc", "bed-room"};
  for (const char* room : rooms) {
    doc += std::string("\"") + room + "\":{";
    bool first = true;
    for (int i = 0; i < JsonParserScript::kListCount; ++i) {
      if (std::string(JsonParserScript::kListKeys[i].room) != room) continue;
      doc += std::string(first ? "" : ",") + "\"" + JsonParserScript::kListKeys[i].category +
             "\":[{\"title\":\"A\",\"levelUnlock\":1,\"price\":0,\"gems\":0,\"altPrice\":0}]";
      first = false;
    }
    doc += "},";
  }
  return doc + "\"Levels\":[" + levels + "]}";
}

class GameTest : public testing_support::SceneTest {
 protected:
  // Per-minute rates of 1 % for every meter and 2 % rise while asleep, a 1 s tick.
  static void DefaultDesign(LevelManagerScript& l) {
    l.initialHappinesValue = l.initialHungerValue = l.initialWcValue = l.initialSleepValue = 1;
    l.happinesDeclarationRatePerMin = l.hungerDeclarationRatePerMin = l.wcDeclarationRatePerMin =
        l.sleepDeclarationRatePerMin = 1;
    l.sleepIncreasePerMin = 2;
    l.wcIncreasePerMin = 0.5f;
    l.timeInerval = 1;
  }

  // The process starts with the catalogue parsed; the main scene is registered, and loads when the test
  // calls StartMainScene.
  void SetUp() override {
    scene = {Index(SceneId::Main), std::string(kMainSceneName), [this](engine::Scene&) {
               auto* go = engine::GameObject::Create("LevelManager");
               controller = go->AddComponent<LevelManagerScript>();
               controller->character = engine::GameObject::Create("Character");
               DefaultDesign(*controller);
               if (design) design(*controller);
             }};
    StartProcess();
    Parse();
    RegisterScene();
  }
  // Its first frame runs too: the controller has started.
  void StartMainScene() { LoadScene(2); }
  // The end of the process and a new start on the same store (and clock); the scene table stays.
  void Restart(bool graceful = true) {
    harness->Restart(graceful);
    Parse();
  }

  // The catalogue parsed at each start: the shipped one when none.
  std::optional<std::string> catalogue = FlatLevelsCatalogue();
  LevelManagerScript* controller = nullptr;
  std::function<void(LevelManagerScript&)> design;

 private:
  void Parse() {
    if (catalogue) JsonParserScript::ParseDataFrom(*catalogue);
    else JsonParserScript::ParseData();
  }
};

}  // namespace petnook::testing
