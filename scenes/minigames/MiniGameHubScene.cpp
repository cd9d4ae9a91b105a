// Scene 2, the mini-game hub: a tile per game that pops in one after another, the way home, the balances,
// and the title ribbon that hides the secret entry.
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/minigames/minigame_table.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using namespace build;
using engine::GameObject;
using engine::TextAnchor;

// buildTile tells just Eating apart and gives it hub.LoadEatingMiniGame(); any other value is
// wired to hub.LoadScene with the tile's scene number.
enum class TileOp { Pick, Eating, Home };
struct Tile {
  const char* name;  // the button's object name: the pick's analytics name where it has one
  SceneId scene;
  const char* icon;
  TileOp op = TileOp::Pick;
};

// In the order they appear; the last two (the eating game and the way home) stay usable after a pick.
const Tile kTiles[] = {
    {"DropTheBall", SceneId::DropTheBall, "droptheball"},   {"Pong", SceneId::Pong, "pong"},
    {"SpaceDefender", SceneId::SpaceShooter, "spaceshooter"}, {"SnakeVBlock", SceneId::SnakeAndBlocks, "snake"},
    {"Football", SceneId::Football, "football"},              {"Stack", SceneId::Stack, "stack"},
    {"FoodSort", SceneId::FoodSorting, "foodsort"},          {"StickHero", SceneId::StickBridge, "stickbridge"},
    {"ChillySki", SceneId::Ski, "ski"},                       {"BallJump", SceneId::BallJump, "balljump"},
    {"BallShoot", SceneId::BallShoot, "ballshoot"},           {"CubeEscape", SceneId::CubeEscape, "cubeescape"},
    {"KnifeHit", SceneId::KnifeHit, "knife"},                 {"GeometryRunner", SceneId::GeometryRunner, "geometry"},
    {"LoadEatingMiniGame", SceneId::EatingGame, "eating", TileOp::Eating},
};

// In reference pixels. The three columns end at 18 + 3 * 212 + 2 * 24 = 702, which leaves the same
// margin of 18 on the right of the 720-wide background.
constexpr float kTileW = 212, kTileH = 196;

// Scales about its middle, as the pop-in animation wants.
void pivotInMiddle(GameObject* go) {
  auto* rt = engine::ui::RectTransform::Of(go);
  // Moving the pivot alone would shift the rect by half its size, so the position makes up for it:
  // a 212 by 196 tile goes 106 right and 98 down. This expects a pivot still at the top-left
  // corner, and a second call would move the object again.
  rt->anchoredPosition += engine::Vector2{rt->sizeDelta.x * 0.5f, -rt->sizeDelta.y * 0.5f};
  rt->pivot = {0.5f, 0.5f};
}

// Returns the animator for the caller to append to hub.buttons, while the scene number goes into
// hub.buttonScenes in here. One push without the other would put the two lists out of step.
engine::Animator* buildTile(GameObject* canvas, MiniGameSceneScript& hub, const Tile& t, int index) {
  // Index 4 is column 4 % 3 = 1 and row 4 / 3 = 1, so x = 18 + 236 = 254 and y = 168 + 216 = 384.
  const float x = 18 + static_cast<float>(index % 3) * (kTileW + 24);
  const float y = 168 + static_cast<float>(index / 3) * (kTileH + 20);
  const int scene = Index(t.scene);
  auto* b = Button(canvas, t.name, "art/minigames/hub/tile", {x, y, kTileW, kTileH}, nullptr);
  // The hub is captured by reference and must outlive the listener; scene is a local, so it is
  // captured by value.
  if (t.op == TileOp::Eating) b->onClick.AddListener([&hub] { hub.LoadEatingMiniGame(); });
  else b->onClick.AddListener([&hub, scene] { hub.LoadScene(scene); });
  Picture(b->gameObject(), "Icon", std::string("art/minigames/hub/icon_") + t.icon, {21, 14, 170, 120});
  // May be null: the tile then shows its own name as the title and gets no badge.
  const MiniGameScene* game = FindMiniGameScene(scene);
  const std::string title = game ? game->title : t.name;
  auto* label = Translated(Label(b->gameObject(), "Title", title, {8, 138, 196, 42}, 26, kInk, TextAnchor::MiddleCenter, true));
  label->wrap = false;
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 16;
  label->resizeTextMaxSize = 26;
  // A game that is in the table but has no builder gets the badge, which hangs over the tile's
  // right edge (128 + 96 = 224 against 212). It takes no raycasts, so a tap on it can still reach
  // the tile.
  if (game && !game->builder) {
    auto* soon = Image(b->gameObject(), "Soon", "art/minigames/hub/soon", {128, -10, 96, 44});
    soon->raycastTarget = false;
    Translated(Label(soon->gameObject(), "Text", "SOON", {0, 0, 96, 40}, 20, kWhite, TextAnchor::MiddleCenter, true));
  }
  pivotInMiddle(b->gameObject());
  b->gameObject()->transform()->localScale = {0, 0, 1};  // it pops in when its turn comes
  hub.buttonScenes.push_back(scene);
  return b->gameObject()->AddComponent<engine::Animator>("animators/minigames/hub_tile");
}

void buildTopBar(GameObject* canvas, MiniGameSceneScript& hub) {
  auto* home = Button(canvas, "LoadMainScene", "art/ui/button_home", {20, 24, 96, 104}, [&hub] { hub.LoadMainScene(); });
  pivotInMiddle(home->gameObject());
  hub.buttons.push_back(home->gameObject()->AddComponent<engine::Animator>("animators/minigames/hub_home"));
  // -1 fills the place of a scene number, so that buttonScenes stays as long as buttons: 15 tiles
  // and this one.
  hub.buttonScenes.push_back(-1);

  // Twenty taps on the title open the secret entry; it gives no sign of being a button.
  auto* title = Button(canvas, "LoadCubeJump", "art/ui/header_ribbon", {168, 22, 360, 110}, [&hub] { hub.LoadCubeJump(); });
  title->transition = engine::ui::Transition::None;
  Translated(Label(title->gameObject(), "Text", "Mini-games", {20, 6, 320, 84}, 40, kWhite, TextAnchor::MiddleCenter, true));
  hub.hiddenEntry = title->gameObject();

  struct Balance {
    const char* icon;
    const char* name;
    int value;
    float y;
  };
  for (const Balance& b : {Balance{"art/ui/coin", "coinDisplay", CoinAndLevelManager::totalCoins, 26},
                           Balance{"art/ui/gem", "gemDisplay", CoinAndLevelManager::totalGems, 86}}) {
    Sliced(canvas, std::string(b.name) + "Frame", "art/ui/currency_frame", {540, b.y, 164, 54}, 40, 40, 0, 0);
    Image(canvas, std::string(b.name) + "Icon", b.icon, {536, b.y - 2, 58, 58});
    Label(canvas, b.name, std::to_string(b.value), {592, b.y, 106, 50}, 28, kInk, TextAnchor::MiddleCenter, true);
  }
}
}  // namespace

void BuildMiniGameHubScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(6.4f, engine::Color::Hex(0xC3E4FB));
  auto* hub = cam->AddComponent<MiniGameSceneScript>();
  auto* music = cam->AddComponent<engine::AudioSource>();
  music->clip = engine::AudioClip::Load("sounds/music/hubMusic");
  music->loop = true;
  music->volume = 0.55f;
  // A stored 0 means the music plays, and 0 is also the default, so a player without the setting
  // hears it.
  if (engine::SettingsStore::GetInt("musicOn", 0) == 0) music->Play();

  GameObject* canvas = Canvas("Canvas");
  Image(canvas, "Background", "art/minigames/hub/background", {0, 0, 720, 1280})->raycastTarget = false;
  int index = 0;
  // The tiles go in before buildTopBar appends the way home, which keeps that button last in both
  // lists.
  for (const Tile& t : kTiles) hub->buttons.push_back(buildTile(canvas, *hub, t, index++));
  buildTopBar(canvas, *hub);
}

}  // namespace petnook
