// Scene 6, the level path, loaded on top of the house: a tall map of its own world with one stone per
// level on a winding path, the pet standing on its level, and over it the interface (the close button,
// the buttons that follow the stones). The map's units are reference pixels: the map object is scaled to
// the house's world units, in which the scene's camera (the view) shows 1280 of them top to bottom.
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/rooms/PetDresser.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/level_up_settings.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector2;
using namespace build;

// The map lies far from the house's world, so neither camera sees the other's.
constexpr float kMapWorldX = 500;
constexpr float kWorldPerMapPixel = 0.01f;

// The path: level 1 near the bottom, the top level just under the view's highest scroll; a rounded
// zigzag across the map, so neighbouring stones never touch.
constexpr float kFirstLevelY = -300, kTopLevelY = 2700, kSwing = 240;
constexpr float kStoneSize = 96, kDigitW = 26, kDigitH = 36;
constexpr float kPetOnToken = 0.3f;  // of the house's pet size

Vector2 levelSpot(int level, int top) {
  const float step = (kTopLevelY - kFirstLevelY) / static_cast<float>(std::max(1, top - 1));
  const float u = static_cast<float>(level - 1) * 3.14159265f / 4;
  const float zigzag = 2 / 3.14159265f * std::asin(std::sin(u));
  return {kSwing * (0.75f * zigzag + 0.25f * std::sin(u)), kFirstLevelY + static_cast<float>(level - 1) * step};
}

// A picture of the map centred on (x, y), w x h map pixels (0: the art's own size).
GameObject* picture(GameObject* parent, const std::string& name, const std::string& sprite, float x, float y, float w,
                    float h, int order) {
  auto* go = GameObject::Create(name, parent->transform());
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/" + sprite);
  sr->sortingOrder = order;
  const Vector2 size = sr->sprite->size();  // world units at scale one: art pixels / 100
  go->transform()->localPosition = {x, y, 0};
  go->transform()->localScale = {w > 0 ? w / size.x : 100, h > 0 ? h / size.y : 100, 1};
  return go;
}

GameObject* holder(GameObject* parent, const std::string& name, float x, float y) {
  auto* go = GameObject::Create(name, parent->transform());
  go->transform()->localPosition = {x, y, 0};
  return go;
}

void scenery(GameObject* map) {
  picture(map, "Sky", "levelup/sky", 0, 2040, 820, 5700, 0);
  // Night at the top of the map: stars over the last levels and the sky the view comes down from.
  for (int i = 0; i < 26; ++i) {
    const float x = -330 + static_cast<float>((i * 137) % 660), y = 2500 + static_cast<float>((i * 211) % 2300);
    const float s = 20 + static_cast<float>((i * 7) % 18);
    picture(map, "Twinkle", "levelup/twinkle", x, y, s, s, 1);
  }
  for (int i = 0; i < 14; ++i) {
    const float x = (i % 2 ? 1 : -1) * (150 + static_cast<float>((i * 53) % 140));
    const float y = -150 + static_cast<float>(i) * 330;
    const float w = 170 + static_cast<float>((i * 37) % 90);
    picture(map, "Cloud", "levelup/cloud", x, y, w, w / 2, 2);
  }
  picture(map, "Hills", "levelup/hills", 0, -560, 780, 470, 3);
  // Under the hills, for the tallest screens at the bottom of the path.
  picture(map, "Ground", "levelup/ground", 0, -1100, 780, 640, 3);
}

// The dots of the path from one stone to the next, leaving the stones themselves clear.
void pathBetween(GameObject* map, Vector2 a, Vector2 b) {
  const float length = Vector2::Distance(a, b);
  constexpr float kClear = 58, kEvery = 26;
  for (float d = kClear; d <= length - kClear; d += kEvery) {
    const Vector2 p = a + (b - a) * (d / length);
    picture(map, "PathDot", "levelup/path_dot", p.x, p.y, 18, 18, 5);
  }
}

GameObject* levelStone(GameObject* map, int level, Vector2 at) {
  GameObject* position = holder(map, "LevelPosition" + std::to_string(level), at.x, at.y);
  GameObject* image = holder(position, "Image", 0, 0);
  picture(image, "Stone", "levelup/stone", 0, 0, kStoneSize + 8, kStoneSize + 8, 10);
  const std::string digits = std::to_string(level);
  const float width = static_cast<float>(digits.size()) * (kDigitW - 3);
  for (size_t i = 0; i < digits.size(); ++i)
    picture(image, "Digit", std::string("levelup/digit_") + digits[i],
            -width / 2 + (static_cast<float>(i) + 0.5f) * (kDigitW - 3), 4, kDigitW, kDigitH, 11);
  picture(position, "Lock", "ui/icon_lock", 32, -30, 44, 44, 12);
  return position;
}

GameObject* token(GameObject* map) {
  GameObject* character = holder(map, "character", 0, 0);
  GameObject* pet = holder(character, "Pet", 0, -18);
  pet->transform()->localScale = {kPetOnToken / kWorldPerMapPixel, kPetOnToken / kWorldPerMapPixel, 1};
  // The tutorial's controller: the pet's looks and sounds without the house's own calls.
  PetRig rig = BuildPet(pet->transform(), {.name = "Pet", .sortingOrderBase = 300, .controller = "animators/pet_tutorial"});
  DressPet(rig);
  return character;
}

engine::Camera* view(GameObject* map) {
  auto* go = GameObject::Create("cameraPos", map->transform());
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->depth = 10;               // over the house's camera
  cam->backgroundColor = engine::Color::Hex(0xBFE3F7);
  return cam;
}

// The interface over the map: the buttons that follow the stones, the close button, the settings menu.
void interfaceOver(LevelUpSceneScript& s, int top) {
  GameObject* canvas = Canvas("settingsCanvas", 40);
  s.settingsCanvas = canvas;
  GameObject* buttons = Fill(canvas, "levelButtons");
  for (int level = 1; level <= top; ++level) {
    const int id = level;
    // The stone under it is the button's face: the button itself only takes the tap.
    GameObject* go = Rect(buttons, std::to_string(level), {0, 0, kStoneSize + 14, kStoneSize + 14});
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([&s, id] { s.ShowSpecificLevelBonuses(id); });
    ColorPanel(go, "Hit", engine::Color(1, 1, 1, 0), {0, 0, kStoneSize + 14, kStoneSize + 14});
    auto* rt = engine::ui::RectTransform::Of(go);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  }
  s.levelButtons = buttons;
  auto* close = Button(canvas, "CloseThisScene", "art/ui/button_close", {0, 0, 96, 104}, [&s] { s.CloseThisScene(); });
  auto* rt = engine::ui::RectTransform::Of(close->gameObject());
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {290, 560};
  s.closeButton = close->gameObject();
  level_up_settings::BuildSettingsMenu(canvas, s);
}

// Where the close button sits on screens of other shapes (the canvas is always 720 wide, so a wider
// screen is a shorter canvas); the settings panel's resting place follows the same rule.
void designLayouts(LevelUpSceneScript& s) {
  s.layouts = {
      {0.73f, 0.77f, {290, 400}, {0, -810}},   // 3:4 tablets
      {0.55f, 0.575f, {290, 560}, {0, -970}},  // 9:16
      {0.61f, 0.635f, {290, 496}, {0, -906}},  // 10:16
  };
}
}  // namespace

void BuildLevelUpScene(engine::Scene&) {
  auto* controller = GameObject::Create("LevelUpScene")->AddComponent<LevelUpSceneScript>();
  GameObject* map = GameObject::Create("levelPathCanvas");
  map->transform()->localPosition = {kMapWorldX, 0, 0};
  map->transform()->localScale = {kWorldPerMapPixel, kWorldPerMapPixel, 1};
  controller->canvas = map;
  scenery(map);

  const int top = CoinAndLevelManager::TopLevel();
  controller->levelUpPositions.assign(static_cast<size_t>(top) + 1, nullptr);
  const Vector2 start = levelSpot(0, top);
  GameObject* home = holder(map, "LevelPosition0", start.x, start.y);
  picture(home, "Start", "levelup/start", 0, 8, 120, 112, 10);
  controller->levelUpPositions[0] = home;
  Vector2 previous = start;
  for (int level = 1; level <= top; ++level) {
    const Vector2 at = levelSpot(level, top);
    pathBetween(map, previous, at);
    GameObject* stone = levelStone(map, level, at);
    for (auto* sr : stone->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (sr->gameObject()->name != "Lock") sr->color = controller->lockedTint;
    controller->levelUpPositions[static_cast<size_t>(level)] = stone;
    previous = at;
  }
  picture(map, "Goal", "levelup/goal", 0, kTopLevelY + 170, 190, 200, 10);

  controller->character = token(map);
  controller->cameraPos = view(map)->gameObject();
  controller->target = holder(map, "target", 0, 0);
  interfaceOver(*controller, top);
  designLayouts(*controller);
}

}  // namespace petnook
