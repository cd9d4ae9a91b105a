// Scene 10, food sorting: the pantry, the spawn points along the top, the pool of falling food, the trigger
// that catches what falls through, the row of baskets with their lanes, the lives, the bonus gem and the
// level-up card, on the shared frame. The level table lives here.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/minigames/foodsorting/FoodSortingMain.hpp"
#include "game/minigames/foodsorting/MovingObj.hpp"
#include "game/minigames/foodsorting/MovingObjDestroyer.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/shell/tx_LOC.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using namespace build;
using engine::GameObject;
using engine::TextAnchor;
using engine::ui::RectTransform;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

// Baskets, speed and the score that leads on, level by level. The last requirement is out of any run's reach.
const std::vector<FoodSortLevel> kLevels = {
    {2, 6, 1.7f, 1.5f},  {3, 16, 1.5f, 1.8f}, {3, 28, 1.3f, 2.1f},      {4, 42, 1.2f, 2.3f},
    {4, 58, 1.05f, 2.6f}, {5, 78, 0.95f, 2.8f}, {5, 1000000, 0.85f, 3.1f},
};

struct Food {
  const char* name;
  const char* art;
  engine::Color lane;
};
// The kitchen's own pictures, one kind per basket, each with its lane's colour.
const Food kFoods[] = {
    {"Apple", "art/food/apple", engine::Color::Hex(0xFDC9C4)},
    {"Banana", "art/food/banana", engine::Color::Hex(0xFFF0B0)},
    {"Broccoli", "art/food/broccoli", engine::Color::Hex(0xC4EDB3)},
    {"Carrot", "art/food/carrot", engine::Color::Hex(0xFFE0B3)},
    {"Cupcake", "art/food/cupcake", engine::Color::Hex(0xFFD9E6)},
};

constexpr float kSpawnY = 7.1f;  // just over the top of the screen
constexpr float kSpawnX[] = {-2.4f, -1.2f, 0, 1.2f, 2.4f};
constexpr int kPoolSize = 20;    // more than ever fall at once
constexpr float kFoodPixelsPerUnit = 110;

void buildWorld(FoodSortingMain& game) {
  for (float x : kSpawnX) {
    GameObject* p = GameObject::Create("SpawnPoint");
    p->transform()->localPosition = {x, kSpawnY, 0};
    game.spawnPoints.push_back(p->transform());
  }
  for (const Food& food : kFoods) {
    game.fruitSprites.push_back(WorldSprite(food.art, {0.5f, 0.5f}, kFoodPixelsPerUnit));
    game.fruitNames.emplace_back(food.name);
  }
  for (int i = 0; i < kPoolSize; ++i) {
    GameObject* item = SpriteObject("Food", nullptr, game.fruitSprites[0], {0, kSpawnY, 0}, 10);
    item->tag = "Ball";
    item->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = item->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.8f, 0.8f};
    auto* moving = item->AddComponent<MovingObj>();
    moving->thisR = item->GetComponent<engine::SpriteRenderer>();
    game.movingObjects.push_back(moving);
  }
  GameObject* bottom = GameObject::Create("MovingObjDestroyer");
  auto* box = bottom->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {12, 1};
  bottom->AddComponent<MovingObjDestroyer>();
  game.bottom = bottom->transform();
}

// The row of baskets across the bottom of the game display, as its first child; the game lays them out
// for each level's number of baskets.
void buildBaskets(GameObject* hud, FoodSortingMain& game) {
  GameObject* row = Rect(hud, "basketRow", {0, 0, 720, 240});
  RectTransform* r = RectTransform::Of(row);
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 0};
  r->pivot = {0.5f, 0};
  r->anchoredPosition = {0, 0};
  r->sizeDelta = {0, 240};
  row->transform()->SetAsFirstSibling();
  game.basketRow = row;
  for (size_t i = 0; i < std::size(kFoods); ++i) {
    auto* lane = Image(row, "basketBg" + std::to_string(i), "art/minigames/foodsorting/lane", {0, 0, 120, 200});
    lane->color = kFoods[i].lane;
    lane->raycastTarget = false;
    game.basketBgs.push_back(lane->gameObject());
  }
  for (size_t i = 0; i < std::size(kFoods); ++i) {
    const int basket = static_cast<int>(i);
    // The basket fills the button; its one picture, the food it takes, stands in it.
    auto* b = Button(row, "SortItems" + std::to_string(i), "art/minigames/foodsorting/basket", {0, 0, 120, 80},
                     [&game, basket] { game.SortItems(basket); });
    b->gameObject()->GetComponent<engine::ui::Image>()->preserveAspect = true;
    game.comparisonImages.push_back(Picture(b->gameObject(), "Food", kFoods[i].art, {0, 0, 80, 53}));
    game.categoryButtons.push_back(b);
  }
}

void buildHud(GameObject* hud, FoodSortingMain& game) {
  GameObject* lives = Rect(hud, "Lives", {0, 0, 150, 64});
  RectTransform::Of(lives)->Place({1, 1}, {-20, -108}, {150, 64});
  Sliced(lives, "Frame", "art/ui/currency_frame", {0, 0, 150, 64}, 40, 40, 0, 0)->raycastTarget = false;
  Picture(lives, "Icon", "art/minigames/foodsorting/heart", {0, 0, 64, 64});
  game.lifesDisplay = Label(lives, "lifesDisplay", "5", {64, 0, 76, 58}, 34, kInk, TextAnchor::MiddleCenter, true);

  auto* gem = Button(hud, "CollectDiamond", "art/minigames/foodsorting/bonus_gem", {0, 0, 110, 110}, [&game] { game.CollectDiamond(); });
  game.bonusDiamond = gem->gameObject();

  GameObject* panel = AroundCentre(hud, "levelUpPanel", {0, -120}, {460, 200});
  GameObject* card = frame_build::Card(panel, 460, 200, 0, "Level up!");
  // The word is translated; the new level's number follows it in every language.
  auto* level = Translated(Label(card, "levelUpText", "Level", {20, 70, 420, 60}, 44, kInk, TextAnchor::MiddleCenter, true));
  level->GetComponent<tx_LOC>()->setLabel = [level, &game](const std::string& word) {
    level->text = word + " " + std::to_string(game.currLevel + 1);
  };
  level->text = "Level 2";
  game.levelUpText = level;
  Translated(Label(card, "More", "More baskets, faster food!", {20, 130, 420, 44}, 26, kInk, TextAnchor::MiddleCenter, false));
  for (auto* img : card->GetComponentsInChildren<engine::ui::Image>()) img->raycastTarget = false;
  game.levelUpPanel = panel;
}
}  // namespace

void BuildFoodSortingScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(6.4f, engine::Color::Hex(0xFFF1DC));
  SpriteObject("Pantry", cam->transform(), WorldSprite("art/minigames/foodsorting/background", {0.5f, 0.5f}), {0, 0, 20}, -100);

  auto* game = cam->AddComponent<FoodSortingMain>();
  game->levels = kLevels;
  buildWorld(*game);

  frame_build::Sounds(*game, cam, "music/foodSortingMusic");
  game->goodSort = frame_build::GameClip("foodsort/goodSort");
  game->badSort = frame_build::GameClip("foodsort/badSort");
  game->diamondWon = frame_build::GameClip("foodsort/diamondWon");
  frame_build::UiSpec spec;
  spec.title = "Food sorting";
  spec.hint = "Tap the basket for the lowest falling food before it lands. Five misses and the run is over.";
  spec.cover = "art/minigames/hub/icon_foodsort";
  const frame_build::FrameUi ui = frame_build::BuildUi(*game, spec);
  buildBaskets(ui.hud, *game);
  buildHud(ui.hud, *game);
}

}  // namespace petnook
