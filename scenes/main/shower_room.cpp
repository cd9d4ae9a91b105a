#include "scenes/main/shower_room.hpp"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/particle_collision.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bathing/FoamScript.hpp"
#include "game/bathing/ShowerRoomBonusCoins.hpp"
#include "game/bathing/ShowerRoomScript.hpp"
#include "game/bathing/WaterSplash.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/TapTarget.hpp"
#include "game/rooms/RoyalSparkles.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/main/house_rooms.hpp"

namespace petnook::shower {
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

namespace {

// Depths (world z) in front of the pet's tap areas, so the sponge and the pipe win the pointer's ray, and
// a slab where foam, sponge and water meet.
constexpr float kToolDepth = -1.5f;
constexpr float kFoamDepth = -1.0f;
// Foam blobs are drawn at this scale of their picture's own size; they pop up to 22 before settling.
constexpr float kFoamScale = 16;
constexpr float kTubFoamRise = 5.2f;  // world units the tub foam rises per unit of the washed count's rise
// The water at full flow: particles alive at once.
constexpr int kWaterParticles = 200;

GameObject* findIn(Transform* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->gameObject()->name == name) return root->gameObject();
  for (int i = 0; i < root->childCount(); ++i)
    if (GameObject* g = findIn(root->GetChild(i), name)) return g;
  return nullptr;
}

SpriteRenderer* rendererIn(Transform* root, const std::string& name) {
  GameObject* go = findIn(root, name);
  return go ? go->GetComponent<SpriteRenderer>() : nullptr;
}

// A world picture at its own size, centred on (px, py) of the portrait frame, drawn at a room order.
GameObject* picture(Transform* parent, const std::string& name, const std::string& sprite, float px, float py,
                    float order, float z) {
  auto* go = GameObject::Create(name, parent);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/" + sprite);
  sr->sortingOrder = house::SortingFor(order);
  go->transform()->SetPosition(house::ToWorld(px, py, z));
  return go;
}

// A collider that takes taps where its parent's picture is drawn on top, as the house's pieces do.
GameObject* grip(const std::string& name, Transform* parent, Vector3 size, Vector3 at = {}) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  go->AddComponent<engine::BoxCollider>()->size = size;
  go->AddComponent<TapTarget>()->pictures.emplace_back(parent->gameObject()->GetComponent<SpriteRenderer>());
  return go;
}

// One blob: the collider and script on the blob, the picture scaled under it (in the parent part's units,
// x y in art pixels of the part with y up).
void blob(Transform* set, int i, float x, float y, int kind, int sortingOrder) {
  static const char* kSprites[] = {"foam_1", "foam_2", "foam_3"};
  static const float kSizes[][2] = {{110, 90}, {84, 70}, {64, 54}};
  auto* go = GameObject::Create("foam" + std::to_string(i), set);
  go->layer = engine::Physics3D::kIgnoreRaycastLayer;  // the pet's tap areas stay the ones a tap finds
  go->transform()->localPosition = {x / 100, y / 100, 0};
  const float w = kSizes[kind][0] / 100, h = kSizes[kind][1] / 100;
  go->AddComponent<engine::BoxCollider>()->size = {w * 0.85f, h * 0.85f, 1};
  auto* pic = GameObject::Create("Foam", go->transform());
  auto* sr = pic->AddComponent<SpriteRenderer>();
  const engine::SpritePtr whole = engine::Sprite::Load(std::string("art/rooms/shower/") + kSprites[kind]);
  sr->sprite = engine::Sprite::Create(whole->texture, whole->rect, {0.5f, 0.5f}, 100 * kFoamScale);
  sr->sortingOrder = sortingOrder;
  pic->transform()->localScale = {kFoamScale, kFoamScale, 1};
  go->AddComponent<FoamScript>();
}

struct BlobAt {
  float x, y;
  int kind;
};

// A set of blobs laid out in its part's art pixels, in front of the pet in the foam slab.
engine::Template foamSet(const char* name, std::vector<BlobAt> blobs, int orderAbovePart, bool bubbles) {
  return [name, blobs = std::move(blobs), orderAbovePart, bubbles](Transform* parent) {
    auto* set = GameObject::Create(name, parent);
    auto* part = parent ? parent->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    const int order = (part ? part->sortingOrder : 0) + orderAbovePart;
    // The slab's depth in the part's own units (the pet is scaled).
    const float partScale = parent ? parent->lossyScale().x : 1;
    auto* holder = GameObject::Create("Blobs", set->transform());
    holder->transform()->localPosition = {0, 0, (kFoamDepth - (parent ? parent->position().z : 0)) / partScale};
    int i = 0;
    for (const BlobAt& b : blobs) blob(holder->transform(), i++, b.x, b.y, b.kind, order);
    if (bubbles) {
      auto* go = GameObject::Create("bubbles", holder->transform());
      auto* ps = go->AddComponent<engine::ParticleSystem>();
      ps->sprite = engine::Sprite::Load("art/rooms/shower/bubble");
      ps->playOnAwake = true;
      ps->rateOverTime = 0;  // one bubble for each blob raised or washed
      ps->startLifetime = {1.2f, 2.0f};
      ps->startSpeed = {0.6f, 1.4f};
      ps->startSize = {0.2f, 0.45f};
      ps->gravityModifier = -0.05f;
      ps->shape = engine::ParticleShape::Circle;
      ps->shapeRadius = 1.2f;
      ps->simulationSpace = engine::ParticleSimulationSpace::World;
      ps->sortingOrder = order + 1;
      go->transform()->localPosition = {0, 1.3f, 0};
    }
    return set;
  };
}

// The tub's foam: rises from its rest (the picture's top at y 930) by the washed count, drawn between the
// pet and the tub's front.
engine::Template tubFoamSet() {
  return [](Transform* parent) {
    auto* set = GameObject::Create("tubFoam", parent);
    auto* pic = GameObject::Create("Foam", set->transform());
    auto* sr = pic->AddComponent<SpriteRenderer>();
    sr->sprite = engine::Sprite::Load("art/rooms/shower/tub_foam");
    sr->sortingOrder = house::SortingFor(3.6f);
    pic->transform()->localScale = {1, 1 / kTubFoamRise, 1};
    return set;
  };
}

void buildWater(Transform* pipe) {
  auto* water = GameObject::Create("waterEffect", pipe);
  // The shower head's nozzle, 2.6 units below the pipe's middle.
  water->transform()->localPosition = {0, -2.6f, kFoamDepth - kToolDepth};
  auto* stream = GameObject::Create("stream", water->transform());
  auto* sr = stream->AddComponent<SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/rooms/shower/water_stream");
  sr->sortingOrder = house::SortingFor(3.7f);
  sr->color.a = 0.8f;
  stream->transform()->localPosition = {0, -2.1f, 0};

  auto* drops = GameObject::Create("WaterDrops", water->transform());
  drops->transform()->SetLocalEulerAngles({0, 0, 180});  // the cone points down
  auto* ps = drops->AddComponent<engine::ParticleSystem>();
  ps->sprite = engine::Sprite::Load("art/rooms/shower/water_drop");
  ps->maxParticles = kWaterParticles;
  ps->rateOverTime = 500;  // enough to keep the full count in the air
  ps->startLifetime = {0.4f, 0.5f};
  ps->startSpeed = {6.0f, 7.5f};
  ps->startSize = {0.09f, 0.15f};
  ps->startColor = engine::Color(1, 1, 1, 0.85f);
  ps->gravityModifier = 0.4f;
  ps->shape = engine::ParticleShape::Cone;
  ps->shapeRadius = 0.35f;
  ps->coneAngle = 8;
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->sortingOrder = house::SortingFor(3.75f);
  auto* hits = drops->AddComponent<engine::ParticleCollision>();
  hits->collidesWith = 1 << engine::Physics3D::kIgnoreRaycastLayer;  // the foam's layer
  hits->killOnHit = true;
  water->SetActive(false);
}

void buildCoins(GameObject* menu, ShowerRoomScript& shower) {
  using namespace build;
  // The room hides the house's counter: the coins fly to one of its own.
  auto* counter = Image(menu, "showerCoinCounter", "art/ui/currency_frame", {16, 16, 220, 64});
  counter->raycastTarget = false;
  Picture(counter->gameObject(), "CoinIcon", "art/ui/coin", {0, 0, 64, 64});
  shower.coinCounter = Label(counter->gameObject(), "showerCoins", "0", {68, 0, 146, 58}, 32, kInk,
                             engine::TextAnchor::MiddleLeft, true);
  // Children 0 and 1: where the coins start and where they land; 2 to 6: the five coins.
  std::vector<GameObject*> ordered = {Centred(menu, "coinsStartPos", 360, 700, 8, 8),
                                      Centred(menu, "coinsEndPos", 48, 48, 8, 8)};
  for (int i = 0; i < ShowerRoomScript::kBonusCoins; ++i) {
    GameObject* coin = Centred(menu, "bonusCoin" + std::to_string(i), 360, 700, 64, 64);
    auto* img = coin->AddComponent<engine::ui::Image>();
    img->sprite = engine::Sprite::Load("art/ui/coin");
    img->raycastTarget = false;
    coin->AddComponent<ShowerRoomBonusCoins>();
    coin->SetActive(false);
    ordered.push_back(coin);
  }
  for (size_t i = 0; i < ordered.size(); ++i) ordered[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace

void BuildShowerRoom(LevelManagerScript& l) {
  GameObject* holder = l.showerRoomHolder;
  if (!holder || !l.character || !l.showerRoomMenu) return;
  Transform* room = holder->transform();
  auto* shower = holder->AddComponent<ShowerRoomScript>();

  shower->walls = rendererIn(room, "walls");
  shower->bathBack = rendererIn(room, "bathBack");
  shower->bathFront = rendererIn(room, "bathFront");
  if (shower->bathFront) shower->bathFrontAnimator = shower->bathFront->GetComponent<RoyalSparkles>();
  for (const std::string& stem : house::SlotStems("toalet_bathFront")) {
    shower->toalet_bathFronts.push_back(engine::Sprite::Load("art/rooms/shower/toalet_bathFront/" + stem));
    shower->toalet_bathBacks.push_back(engine::Sprite::Load("art/rooms/shower/toalet_bathBack/" + stem));
  }
  shower->toalet_wall = rendererIn(l.toaletHolder ? l.toaletHolder->transform() : nullptr, "toalet_wall");
  // The rail the pipe hangs from is drawn over the wall.
  if (SpriteRenderer* rail = rendererIn(room, "shower_rail")) rail->sortingOrder = house::SortingFor(1.5f);

  // The pipe at its rest, the shower head above the pet's right ear.
  GameObject* pipe = picture(room, "movingShowerPart", "rooms/shower/shower_pipe", 520, 400, 3.8f, kToolDepth);
  grip("Pipe", pipe->transform(), {1.4f, 5.4f, 0.2f});
  shower->movingShowerPart = pipe->transform();
  buildWater(pipe->transform());
  shower->waterEffect = findIn(pipe->transform(), "waterEffect");

  // The sponge on the tub's rim; its collider reaches back through the foam's slab.
  GameObject* sponge = picture(room, "sponge", "rooms/shower/sponge", 105, 765, 4.5f, kToolDepth);
  grip("Sponge", sponge->transform(), {1.4f, 1.0f, 2.0f}, {0, 0, 0.5f});
  sponge->AddComponent<engine::Rigidbody>();
  shower->sponge = sponge->transform();
  auto* scrub = sponge->AddComponent<engine::AudioSource>();
  scrub->clip = engine::AudioClip::Load("sounds/bathing/spongeScrub");
  scrub->loop = true;
  shower->scrubSource = scrub;

  auto* water = holder->AddComponent<engine::AudioSource>();
  water->clip = engine::AudioClip::Load("sounds/bathing/showerWater");
  water->loop = true;
  shower->asrc = water;
  shower->coinSound = engine::AudioClip::Load("sounds/bathing/bonusCoin");

  // Splash off the pet, landing on the water around it.
  GameObject* splash = picture(room, "waterSplash", "rooms/shower/water_splash", 360, 850, 3.7f, -0.05f);
  splash->AddComponent<WaterSplash>();
  splash->SetActive(false);
  shower->waterSplash = splash;

  // Foam: on the head around the face, on the shoulders above the water, and in the tub.
  Transform* pet = l.character->transform();
  shower->headFoamParent = findIn(pet, "head") ? findIn(pet, "head")->transform() : nullptr;
  shower->bodyFoamParent = findIn(pet, "body") ? findIn(pet, "body")->transform() : nullptr;
  shower->headFoamTemplate = foamSet("headFoam",
                                     {{0, 212, 0}, {-86, 200, 1}, {86, 200, 1}, {-150, 150, 2}, {150, 150, 2},
                                      {-40, 238, 2}, {44, 236, 2}, {-160, 70, 1}, {160, 70, 1}, {-120, 225, 2},
                                      {122, 222, 2}},
                                     10, false);
  shower->bodyFoamTemplate = foamSet("bodyFoam",
                                     {{-110, 140, 0}, {110, 140, 0}, {-40, 120, 1}, {48, 118, 1}, {-130, 80, 2},
                                      {132, 82, 2}, {0, 95, 2}, {-70, 60, 1}, {76, 62, 1}},
                                     4, true);
  auto* tubRest = GameObject::Create("tubFoamParent", room);
  tubRest->transform()->SetPosition(house::ToWorld(360, 1050, -0.04f));
  tubRest->transform()->localScale = {1, kTubFoamRise, 1};
  shower->tubFoamParent = tubRest->transform();
  shower->tubFoamTemplate = tubFoamSet();

  buildCoins(l.showerRoomMenu, *shower);
}

}  // namespace petnook::shower
