#include "scenes/main/house_rooms.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/TapTarget.hpp"
#include "game/rooms/RoyalSparkles.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook::house {
using engine::GameObject;
using nlohmann::json;

engine::Vector3 ToWorld(float px, float py, float z) { return {(px - 360.0f) / 100.0f, (640.0f - py) / 100.0f, z}; }
GameObject* BuildCamera() {
  auto* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform()->localPosition = {0, 0, -10};
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6.4f;  // 100 reference pixels per world unit in portrait
  cam->backgroundColor = engine::Color::Hex(0xFFF1DC);
  return go;
}

int SortingFor(float roomOrder) { return static_cast<int>(std::lround(roomOrder * 100.0f)); }

namespace {
// Later-drawn pieces sit nearer the camera, as the renderer sees them.
float DepthFor(float roomOrder) { return -0.01f * roomOrder; }

// A tap collider over the piece's picture, taking taps where the picture (and its decorations) is drawn
// on top. It carries the name touch handling looks for, or the piece's own name for a piece that only
// has to stop taps reaching what lies behind it; when the name differs from the piece's, it sits on a
// child of its own (added after any animated children).
void addCollider(GameObject* go, const std::string& collider) {
  const std::string name = collider.empty() ? go->name : collider;
  auto* sr = go->GetComponent<engine::SpriteRenderer>();
  GameObject* target = name == go->name ? go : GameObject::Create(name, go->transform());
  auto* box = target->AddComponent<engine::BoxCollider>();
  const engine::Vector2 size = sr ? sr->sprite->size() : engine::Vector2{1, 1};
  box->size = {size.x, size.y, 0.02f};
  auto* tap = target->AddComponent<TapTarget>();
  for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) tap->pictures.emplace_back(r);
}

// How a piece takes taps: through a collider of this name ("" for the piece's own), or not at all (an
// overlay the finger reaches through, a slot whose collider comes after its decorations).
using Taps = std::optional<std::string>;
const Taps kSeeThrough = std::nullopt;
const Taps kOwnName = std::string();

// A picture scaled into its rectangle.
GameObject* piece(GameObject* holder, const std::string& name, const std::string& sprite, const json& rect, float order,
                  const Taps& collider) {
  auto* go = GameObject::Create(name, holder->transform());
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/" + sprite);
  sr->sortingOrder = SortingFor(order);
  const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
  go->transform()->localPosition = ToWorld(x + w / 2, y + h / 2, DepthFor(order));
  const engine::Vector2 size = sr->sprite->size();
  go->transform()->localScale = {size.x > 0 ? w / 100.0f / size.x : 1, size.y > 0 ? h / 100.0f / size.y : 1, 1};
  if (collider) addCollider(go, *collider);
  return go;
}

// An invisible tap area (a wall painted into the background).
void tapArea(GameObject* holder, const std::string& collider, const json& rect, float order) {
  auto* go = GameObject::Create(collider, holder->transform());
  const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
  go->transform()->localPosition = ToWorld(x + w / 2, y + h / 2, DepthFor(order));
  go->AddComponent<engine::BoxCollider>()->size = {w / 100.0f, h / 100.0f, 0.02f};
  go->AddComponent<TapTarget>()->order = SortingFor(order);
}

// The five sparkle children of a royal piece (placed as fractions of its picture) and what animates them;
// none for a slot without them.
RoyalSparkles* addRoyalSparkles(GameObject* main, const json& royal) {
  if (royal.empty()) return nullptr;
  auto* sparkles = main->AddComponent<RoyalSparkles>();
  auto* sr = main->GetComponent<engine::SpriteRenderer>();
  const engine::Vector2 size = sr->sprite->size();
  for (const auto& r : royal) {
    const std::string sprite = r["sprite"];
    auto* child = GameObject::Create(sprite.substr(sprite.rfind('/') + 1), main->transform());
    auto* csr = child->AddComponent<engine::SpriteRenderer>();
    csr->sprite = engine::Sprite::Load("art/" + sprite);
    csr->sortingOrder = sr->sortingOrder + 1;
    const float fx = r["at"][0], fy = r["at"][1];
    child->transform()->localPosition = {(fx - 0.5f) * size.x, (0.5f - fy) * size.y, 0};
    // Children keep their own size whatever the slot's picture is scaled to.
    const engine::Vector3 ps = main->transform()->localScale;
    child->transform()->localScale = {1 / ps.x, 1 / ps.y, 1};
  }
  sparkles->CaptureRestScales();
  return sparkles;
}

int equippedIndex(const std::string& renderer, size_t count) {
  const int i = engine::SettingsStore::GetInt(renderer, 0);
  return i >= 0 && static_cast<size_t>(i) < count ? i : 0;
}

void buildSlot(GameObject* holder, const std::string& folder, const json& slot) {
  const std::string renderer = slot["renderer"];
  const auto& sprites = slot["sprites"];
  const int index = equippedIndex(renderer, sprites.size());
  const std::string stem = sprites[static_cast<size_t>(index)];
  GameObject* main = piece(holder, renderer, "rooms/" + folder + "/" + renderer + "/" + stem, slot["rect"],
                           slot["order"].get<float>(), kSeeThrough);
  if (slot.contains("second")) {
    const std::string second = slot["second"];
    piece(holder, second, "rooms/" + folder + "/" + second + "/" + stem, slot["secondRect"],
          slot["secondOrder"].get<float>(), slot.value("secondCollider", std::string()));
  }
  if (RoyalSparkles* sparkles = addRoyalSparkles(main, slot["royal"])) sparkles->SetRoyal(stem.find("Royal") != std::string::npos);
  // After the royal children: they are the slot's first five.
  addCollider(main, slot.value("collider", std::string()));
}

// Which controller fields a room holder fills (the wardrobe room has no pet position of its own).
struct RoomFields {
  const char* holder;
  GameObject* LevelManagerScript::*object;
  engine::Vector3 LevelManagerScript::*petPosition;
};
constexpr RoomFields kRoomFields[] = {
    {"livingroomHolder", &LevelManagerScript::livingroomHolder, &LevelManagerScript::livingRoomPos},
    {"kitchenHolder", &LevelManagerScript::kitchenHolder, &LevelManagerScript::kitchenPos},
    {"toaletHolder", &LevelManagerScript::toaletHolder, &LevelManagerScript::toaletPos},
    {"bedroomHolder", &LevelManagerScript::bedroomHolder, &LevelManagerScript::bedroomPos},
    {"showerRoomHolder", &LevelManagerScript::showerRoomHolder, &LevelManagerScript::showerRoomPos},
    {"recorderRoomHolder", &LevelManagerScript::recorderRoomHolder, &LevelManagerScript::recorderRoomPos},
    {"changeRoomHolder", &LevelManagerScript::changeRoomHolder, nullptr},
};

const RoomFields* fieldsFor(const std::string& holder) {
  for (const RoomFields& f : kRoomFields)
    if (holder == f.holder) return &f;
  return nullptr;
}

// A furnishing slot of the layout by its renderer name; null when there is none.
const json* findSlot(const json& layout, const std::string& renderer) {
  for (const auto& room : layout["rooms"])
    for (const auto& slot : room["slots"])
      if (slot["renderer"] == renderer) return &slot;
  return nullptr;
}

// The equipped picture of a slot in the layout, by its renderer name.
std::string equippedStem(const json& layout, const std::string& renderer) {
  const json* slot = findSlot(layout, renderer);
  if (!slot) return {};
  const auto& sprites = (*slot)["sprites"];
  return sprites[static_cast<size_t>(equippedIndex(renderer, sprites.size()))];
}

json readLayout() {
  auto text = engine::Resources::LoadText("rooms/layout.json");
  return text ? json::parse(*text, nullptr, false) : json();
}

// The shower room is the toilet's tub seen close up: its pictures follow the toilet's tub and wall slots.
void buildShower(GameObject* holder, const json& layout) {
  const std::string tub = equippedStem(layout, "toalet_bathFront");
  const std::string wall = equippedStem(layout, "toalet_wall");
  piece(holder, "walls", "rooms/toilet/toalet_wall/" + wall, json::array({0, 0, 720, 860}), 1, kOwnName);
  piece(holder, "bathBack", "rooms/shower/toalet_bathBack/" + tub, json::array({0, 680, 720, 600}), 2, kOwnName);
  GameObject* front =
      piece(holder, "bathFront", "rooms/shower/toalet_bathFront/" + tub, json::array({0, 680, 720, 600}), 4, kOwnName);
  // The royal tub twinkles here too; the shower room applies the royal rule on each visit.
  if (const json* slot = findSlot(layout, "toalet_bathFront")) addRoyalSparkles(front, (*slot)["royal"]);
  piece(holder, "toalet_BucketFront", "rooms/shower/toalet_BucketFront", json::array({548, 636, 160, 160}), 5,
        "toalet_BucketFront");
}
}  // namespace

std::vector<std::string> SlotStems(const std::string& renderer) {
  const json layout = readLayout();
  const json* slot = layout.is_object() && layout.contains("rooms") ? findSlot(layout, renderer) : nullptr;
  if (!slot) return {};
  return (*slot)["sprites"].get<std::vector<std::string>>();
}

const RoomHolder* BuiltRooms::Find(std::string_view name) const {
  for (const RoomHolder& r : rooms)
    if (r.name == name) return &r;
  return nullptr;
}

std::optional<BuiltRooms> BuildRoomHolders(const std::vector<std::string>& wanted) {
  json layout = readLayout();
  if (!layout.is_object() || !layout.contains("rooms")) {
    engine::Debug::Log("House: assets/rooms/layout.json is missing or broken; the rooms stay empty");
    return std::nullopt;
  }
  BuiltRooms built;
  for (const auto& room : layout["rooms"]) {
    const std::string holderName = room["holder"];
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), holderName) == wanted.end()) continue;
    const std::string folder = room["folder"];
    GameObject* holder = GameObject::Create(holderName);
    holder->SetActive(false);
    RoomHolder& entry = built.rooms.emplace_back(RoomHolder{holderName, holder, std::nullopt});
    piece(holder, "background", room["background"], json::array({0, 0, 720, 1280}), 0, kOwnName);
    for (const auto& f : room["fixed"]) {
      const std::string sprite = f["sprite"];
      piece(holder, sprite.substr(sprite.rfind('/') + 1), sprite, f["rect"], f["order"].get<float>(),
            f.value("collider", std::string()));
    }
    for (const auto& slot : room["slots"]) buildSlot(holder, folder, slot);
    if (room.contains("wallBox")) tapArea(holder, room["wallBox"]["collider"], room["wallBox"]["rect"], 0.5f);
    if (room.contains("pet")) {
      const json& pet = room["pet"];
      entry.pet = PetSpot{ToWorld(pet["x"].get<float>(), pet["y"].get<float>()), pet.value("scale", 1.0f),
                          SortingFor(pet["order"].get<float>())};
    }
    if (holderName == "showerRoomHolder") buildShower(holder, layout);
    if (holderName == "bedroomHolder") {
      GameObject* dark =
          piece(holder, "darknessObj", "rooms/bedroom/darkness", json::array({0, 0, 720, 1280}), 20, kSeeThrough);
      piece(dark, "nightGlow", "rooms/bedroom/night_glow", json::array({0, 0, 720, 860}), 21, kSeeThrough);
      dark->SetActive(false);
      built.darkness = dark;
    }
  }
  return built;
}

bool BuildRooms(LevelManagerScript& l) {
  const std::optional<BuiltRooms> built = BuildRoomHolders();
  if (!built) return false;
  for (const RoomHolder& room : built->rooms) {
    const RoomFields* fields = fieldsFor(room.name);
    if (fields) l.*(fields->object) = room.holder;
    if (room.pet) {
      if (fields && fields->petPosition) l.*(fields->petPosition) = room.pet->position;
      l.petSortingByHolder.emplace_back(room.holder, room.pet->sortingBase);
    }
  }
  l.darknessObj = built->darkness;
  return true;
}

void WriteDoorSign(engine::GameObject* door) {
  // Under the sleeping cat on the plaque, in the dark of the sign's pink (the art's pink read at 2.7:1).
  build::Translated(build::Label(door, "Busy", "BUSY", {226, 456, 268, 44}, 40, engine::Color::Hex(0x963656),
                                 engine::TextAnchor::MiddleCenter, true));
}

}  // namespace petnook::house
