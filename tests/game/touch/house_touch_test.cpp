// Touch in the real house: the rooms' own colliders, the screen's own interface over them, and the
// pet puppet with its real controllers.
#include <cmath>
#include <functional>

#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/uikit/UiBits.hpp"
#include "tests/game/touch/touch_fixture.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using petnook::testing::Heard;
using engine::Vector2;

namespace {

class HouseTouchTest : public petnook::testing::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    StartHouse();
    ear.Attach(AudioManager::EnsureInstance());  // the loading scene makes the bank in the game
    S_WCManager::currentWcLevel = 0.9f;  // the toilet opens without its sequence
  }
  // The screen point (top-left pixels) over the middle of the named collider.
  static Vector2 PointOf(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    EXPECT_NE(box, nullptr) << name;
    if (!box) return {};
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->TransformPoint(box->center));
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  static bool OverInterface(Vector2 topLeft) {
    return engine::ui::EventSystem::RaycastAt({topLeft.x, static_cast<float>(engine::Screen::height) - topLeft.y});
  }
  void Enter(void (LevelManagerScript::*room)()) {
    std::invoke(room, *l);  // not (l->*room)(): GCC 12 instruments that form wrongly under the sanitizers
    harness->Frames(1);
    ear.Silence();
  }
  std::string Playing() const { return LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).name; }

  petnook::testing::SoundEar ear;
};

}  // namespace

TEST_F(HouseTouchTest, TheRoomsOwnPiecesPlayTheirSoundsAndDoTheirActions) {
  using Room = void (LevelManagerScript::*)();
  struct Case {
    Room room;
    const char* collider;  // the point tapped is its middle, or `at` where something else covers the middle
    Vector2 at;
    Heard sounds;
    std::function<bool()> done = [] { return true; };
  };
  const Vector2 middle{-1, -1};
  const Case cases[] = {
      {&LevelManagerScript::GoToLivingRoom, "livingRoom_window", middle, {"window"}},
      {&LevelManagerScript::GoToLivingRoom, "livingRoom_carpet", middle, {"carpet"}},
      {&LevelManagerScript::GoToLivingRoom, "livingRoom_wall", {560, 300}, {"wall"}},
      {&LevelManagerScript::GoToBedroom, "bedroom_wallAsset", middle, {"window"}},
      {&LevelManagerScript::GoToBedroom, "bedroom_wall", {400, 300}, {"wall"}},
      // The pet lies in front of the headboard's middle and the bed hides the lamp's pole: tap what shows.
      {&LevelManagerScript::GoToBedroom, "bedroom_bedBack", {100, 560}, {"beding"}},
      {&LevelManagerScript::GoToBedroom, "bedroom_lamp", {640, 335}, {"light"}, [&] { return Shown("darknessObj"); }},
      {&LevelManagerScript::GoToShowerRoom, "toalet_BucketFront", middle, {"bucket"}},
      {&LevelManagerScript::GoToToalet, "toalet_drape", middle, {"beding"}},
      {&LevelManagerScript::GoToToalet, "toalet_door", middle, {"toaletDoor"}},
      {&LevelManagerScript::GoToToalet, "toalet_wall", {100, 300}, {"wall"}},
      {&LevelManagerScript::GoToToalet, "toaletbathFront", middle, {"click"}, [&] { return Shown("showerRoomHolder"); }},
      {&LevelManagerScript::GoToKitchen, "kitchen_wallAsset", middle, {"window"}},
      {&LevelManagerScript::GoToKitchen, "kitchen_table", middle, {"table"}},
      {&LevelManagerScript::GoToKitchen, "kitchen_wall", {330, 200}, {"wall"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.collider);
    Enter(c.room);
    const Vector2 p = c.at.x < 0 ? PointOf(c.collider) : c.at;
    ASSERT_FALSE(OverInterface(p)) << "the interface covers " << c.collider;
    harness->Press(p);
    harness->Frames(1);
    EXPECT_EQ(ear.Heard(), c.sounds);
    EXPECT_TRUE(c.done());
    harness->Release();
    harness->Frames(1);
    l->TurnLightOn();
  }
}

TEST_F(HouseTouchTest, TheConsoleOpensTheMiniGameHub) {
  harness->Tap(PointOf("livingRoom_Console"));
  harness->Frames(1);
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 2);
}

TEST_F(HouseTouchTest, TheCurrencyDisplaysCoverTheWallBehindThem) {
  const Vector2 coins{120, 48};
  ASSERT_TRUE(OverInterface(coins));
  harness->Tap(coins);
  EXPECT_EQ(ear.Heard(), Heard{});
  harness->Tap({560, 300});
  EXPECT_EQ(ear.Heard(), Heard{"wall"});
}

TEST_F(HouseTouchTest, ThePuppetReactsToTapsAndStrokes) {
  const Vector2 belly = PointOf("Stomach");
  ASSERT_FALSE(OverInterface(belly));

  harness->Tap(belly);
  EXPECT_EQ(Playing(), "stomak");
  EXPECT_TRUE(LevelManagerScript::isHit);
  EXPECT_EQ(ear.Heard(), Heard{"stomach"});
  ASSERT_TRUE(harness->RunUntil([] { return !LevelManagerScript::isHit; }, 10)) << "the reaction ends the lock";

  const int xp = CoinAndLevelManager::xp;
  S_HappinesManager::currentHappinesLevel = 0.4f;
  harness->Press(belly);
  harness->Frames(1);
  harness->Move({belly.x + 150, belly.y});
  harness->Frames(1);
  EXPECT_EQ(Playing(), "mazenje");
  harness->Seconds(5);
  EXPECT_TRUE(LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).IsName("BaseLayer.mazenje") ||
              LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).IsName("BaseLayer.mazenjeiddle"))
      << Playing();
  harness->Release();
  harness->Frames(1);
  // Five seconds of frames from 0.40: about 0.45, and the rise rounded up (five points and a little).
  EXPECT_NEAR(l->happinesAtEnd, 0.45f, 0.002f);
  EXPECT_EQ(CoinAndLevelManager::xp - xp, static_cast<int>(std::ceil((l->happinesAtEnd - 0.4f) * 100)));
  EXPECT_NEAR(CoinAndLevelManager::xp - xp, 5, 1);
  EXPECT_EQ(Playing(), "mazenjekraj");

  l->GoToBedroom();
  harness->Seconds(1);
  ear.Silence();
  harness->Press(PointOf("Head"));
  harness->Frames(1);
  EXPECT_EQ(Playing(), "udaracglava2");
  EXPECT_EQ(ear.Heard(), Heard{"head"});
}


