// Touch in the real house: the rooms' own colliders, the screen's own interface over them, and the
// pet puppet with its real controllers.
#include <cmath>
#include <functional>

#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/core/TapTarget.hpp"
#include "game/uikit/UiBits.hpp"
#include "tests/game/touch/touch_fixture.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using petnook::testing::Heard;
using engine::GameObject;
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
      {&LevelManagerScript::GoToLivingRoom, "livingRoom_carpet", {570, 990}, {"carpet"}},  // the pet sits on its middle
      {&LevelManagerScript::GoToLivingRoom, "livingRoom_wall", {560, 300}, {"wall"}},
      {&LevelManagerScript::GoToBedroom, "bedroom_wallAsset", middle, {"window"}},
      {&LevelManagerScript::GoToBedroom, "bedroom_wall", {400, 300}, {"wall"}},
      // The pet lies in front of the headboard's middle and the bed hides the lamp's pole: tap what shows.
      {&LevelManagerScript::GoToBedroom, "bedroom_bedBack", {150, 600}, {"beding"}},
      {&LevelManagerScript::GoToBedroom, "bedroom_lamp", {640, 335}, {"light"}, [&] { return Shown("darknessObj"); }},
      {&LevelManagerScript::GoToShowerRoom, "toalet_BucketFront", middle, {"bucket"}},
      {&LevelManagerScript::GoToToalet, "toalet_drape", {620, 560}, {"beding"}},  // its middle shows the wall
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
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::MiniGamesHub));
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



namespace {

// A screen point (top-left pixels) where the picture is drawn solid, searched along a row from `from` to
// `to`; the test fails without one.
Vector2 SolidPointOf(const engine::SpriteRenderer* picture, Vector2 from, Vector2 to,
                     const std::function<bool(Vector2)>& also = [](Vector2) { return true; }) {
  EXPECT_NE(picture, nullptr);
  engine::Camera* cam = engine::Camera::main();
  for (float t = 0; picture && t <= 1; t += 0.01f) {
    const Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    const engine::Ray ray = cam->ScreenPointToRay({p.x, static_cast<float>(engine::Screen::height) - p.y, 0});
    if (DrawnAlphaAt(*picture, ray) >= 0.9f && also(p)) return p;
  }
  ADD_FAILURE() << "no solid point of the picture between the two points";
  return from;
}

engine::SpriteRenderer* PictureOf(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The console's box reaches behind the pet: a tap on its tail drawn there is a tap on the tail.
TEST_F(HouseTouchTest, TheTailInFrontOfTheConsoleIsTheTail) {
  auto* console = GameObject::Find("livingRoom_Console")->GetComponent<engine::BoxCollider>();
  const Vector2 tail = SolidPointOf(PictureOf("tail"), {470, 900}, {560, 760}, [&](Vector2 p) {
    engine::RaycastHit hit;
    return console->Raycast(engine::Camera::main()->ScreenPointToRay({p.x, 1280 - p.y, 0}), 100, &hit);
  });
  harness->Tap(tail);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Main)) << "not the mini-game hub";
  EXPECT_EQ(Playing(), "rep");
  EXPECT_EQ(ear.Heard(), Heard{"leg"});
}

// The lamp switches the light where it is drawn, down to its thin stem; the bare wall beside the stem,
// inside the lamp's picture, is wall.
TEST_F(HouseTouchTest, TheLampTakesTapsOnItsStemAndNotBesideIt) {
  Enter(&LevelManagerScript::GoToBedroom);
  const Vector2 stem = SolidPointOf(PictureOf("bedroom_lamp"), {600, 420}, {690, 420});  // above the headboard
  const Vector2 beside{stem.x - 25, stem.y};
  harness->Press(beside);
  harness->Frames(1);
  EXPECT_EQ(ear.Heard(), Heard{"wall"});
  EXPECT_FALSE(Shown("darknessObj"));
  harness->Release();
  harness->Frames(1);
  ear.Silence();
  harness->Press(stem);
  harness->Frames(1);
  EXPECT_EQ(ear.Heard(), Heard{"light"});
  EXPECT_TRUE(Shown("darknessObj"));
  harness->Release();
  harness->Frames(1);
}

}  // namespace
