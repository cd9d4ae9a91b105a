#include "game/core/pet/PetPuppet.hpp"

#include <cstring>
#include <map>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider.hpp"
#include "game/core/TapTarget.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/core/pet/EyeRotScript.hpp"
#include "game/core/pet/NeckRotScriptNew.hpp"
#include "game/core/pet/PetStateBehaviours.hpp"
#include "game/core/pet/PetTintBinding.hpp"
#include "game/core/pet/ShadowScript.hpp"

namespace petnook {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

constexpr float kPixelsPerUnit = 100;

// One part of the art's puppet table: sprite size and pivot in sprite pixels (y down), the parent part,
// the pivot's offset from the parent's pivot in puppet pixels (y down) and the draw order.
struct PartSpec {
  const char* name;
  const char* parent;  // "" = the root
  float w, h, px, py;
  float ox, oy;
  int order;
  bool fur;
};

// The neck is a joint without a picture between the body and the head, at the head's pivot: the neck
// follower tilts it while the clips turn the head on top of that.
constexpr PartSpec kParts[] = {
    {"shadow", "", 304, 52, 152, 26, 0, -4, 0, false},
    {"body", "", 284, 248, 142, 236, 0, -14, 4, true},
    {"tail", "body", 158, 242, 28, 212, 92, -56, 1, true},
    {"legBack_L", "body", 108, 104, 60, 20, -90, -90, 2, true},
    {"legBack_R", "body", 108, 104, 48, 20, 90, -90, 2, true},
    {"pawBack_L", "legBack_L", 104, 58, 52, 14, 2, 64, 5, true},
    {"pawBack_R", "legBack_R", 104, 58, 52, 14, -2, 64, 5, true},
    {"legFront_L", "body", 72, 128, 42, 36, -58, -122, 6, true},
    {"legFront_R", "body", 72, 128, 30, 36, 58, -122, 6, true},
    {"pawFront_L", "legFront_L", 76, 60, 40, 8, -6, 64, 7, true},
    {"pawFront_R", "legFront_R", 76, 60, 36, 8, 6, 64, 7, true},
    {"neck", "body", 0, 0, 0, 0, 0, -182, 0, false},
    {"head", "neck", 356, 264, 178, 240, 0, 0, 9, true},
    {"ear_L", "head", 114, 138, 60, 98, -92, -190, 8, true},
    {"ear_R", "head", 114, 138, 54, 98, 92, -190, 8, true},
    {"cheek_L", "head", 52, 32, 26, 16, -98, -66, 10, false},
    {"cheek_R", "head", 52, 32, 26, 16, 98, -66, 10, false},
    {"eye_L", "head", 68, 80, 34, 40, -56, -122, 11, false},
    {"eye_R", "head", 68, 80, 34, 40, 56, -122, 11, false},
    {"pupil_L", "eye_L", 52, 52, 26, 26, 0, 0, 12, false},
    {"pupil_R", "eye_R", 52, 52, 26, 26, 0, 0, 12, false},
    {"eyelid_L", "eye_L", 72, 84, 36, 2, 0, -40, 13, true},
    {"eyelid_R", "eye_R", 72, 84, 36, 2, 0, -40, 13, true},
    {"mouth_neutral", "head", 100, 76, 50, 34, 0, -54, 14, false},
    {"mouth_open", "head", 100, 76, 50, 34, 0, -54, 14, false},
    {"mouth_smile", "head", 100, 76, 50, 34, 0, -54, 14, false},
    {"mouth_yawn", "head", 100, 76, 50, 34, 0, -54, 14, false},
    {"makeup_cheek_L", "head", 48, 48, 24, 24, -98, -66, 15, false},
    {"makeup_cheek_R", "head", 48, 48, 24, 24, 98, -66, 15, false},
    {"makeup_eyelid_L", "eye_L", 76, 32, 38, 16, 0, -24, 16, false},
    {"makeup_eyelid_R", "eye_R", 76, 32, 38, 16, 0, -24, 16, false},
    {"makeup_eyelash_L", "eye_L", 30, 44, 15, 22, -39, -14, 17, false},
    {"makeup_eyelash_R", "eye_R", 30, 44, 15, 22, 39, -14, 17, false},
    {"makeup_lips", "head", 60, 30, 30, 16, 0, -56, 18, false},
};

// Tap areas: the collider's name and the part it sits on. Each takes taps where its part, and the parts
// drawn on it that have no collider of their own (the eyes and the mouth on the head), are drawn on top
// (TapTarget), so its box is the part's whole picture. Its z follows the part's draw order, nearer the
// later it is drawn, for anything that asks the ray alone.
struct ColliderSpec {
  const char* name;
  const char* part;
};
constexpr ColliderSpec kColliders[] = {
    {"Head", "head"},          {"Head", "ear_L"},         {"Head", "ear_R"},        {"Stomach", "body"},
    {"Tail", "tail"},          {"LegL", "legFront_L"},    {"LegL", "pawFront_L"},   {"LegL", "legBack_L"},
    {"LegL", "pawBack_L"},     {"LegR", "legFront_R"},    {"LegR", "pawFront_R"},   {"LegR", "legBack_R"},
    {"LegR", "pawBack_R"},
};

bool hasCollider(std::string_view part) {
  for (const ColliderSpec& c : kColliders)
    if (part == c.part) return true;
  return false;
}

const PartSpec* specFor(std::string_view name) {
  for (const PartSpec& p : kParts)
    if (name == p.name) return &p;
  return nullptr;
}

engine::SpritePtr partSprite(const PartSpec& p, const std::string& folder) {
  const engine::SpritePtr whole = engine::Sprite::Load("art/pet/" + folder + p.name);
  // The pivot in the sprite's own terms: 0..1 from the bottom left.
  return engine::Sprite::Create(whole->texture, whole->rect, {p.px / p.w, 1 - p.py / p.h}, kPixelsPerUnit);
}

// The part's pictures for its tap area: its own and those of the parts below it without a collider.
void collectPictures(GameObject* part, TapTarget& tap) {
  if (auto* sr = part->GetComponent<SpriteRenderer>()) tap.pictures.emplace_back(sr);
  for (int i = 0; i < part->transform()->childCount(); ++i) {
    GameObject* child = part->transform()->GetChild(i)->gameObject();
    if (specFor(child->name) && !hasCollider(child->name)) collectPictures(child, tap);
  }
}

void addCollider(GameObject* part, const PartSpec& p, const ColliderSpec& c) {
  auto* go = GameObject::Create(c.name, part->transform());
  auto* box = go->AddComponent<engine::BoxCollider>();
  // The sprite's middle, from its pivot.
  box->center = {(p.w / 2 - p.px) / kPixelsPerUnit, (p.py - p.h / 2) / kPixelsPerUnit, -0.02f * static_cast<float>(p.order)};
  box->size = {p.w / kPixelsPerUnit, p.h / kPixelsPerUnit, 0.01f};
  collectPictures(part, *go->AddComponent<TapTarget>());
}

GameObject* anchor(const char* name, Transform* parent, Vector3 at) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  return go;
}

}  // namespace

SpriteRenderer* PetRig::Part(std::string_view name) const {
  for (const PetPart& p : parts)
    if (p.name == name) return p.renderer;
  return nullptr;
}

PetRig BuildPet(Transform* parent, const PetOptions& options) {
  pet::RegisterSpriteTintBinding();
  pet::RegisterStateBehaviours();

  PetRig rig;
  rig.root = GameObject::Create(options.name, parent);
  std::map<std::string, GameObject*> made;
  for (const PartSpec& p : kParts) {
    Transform* up = *p.parent ? made.at(p.parent)->transform() : rig.root->transform();
    auto* go = GameObject::Create(p.name, up);
    go->transform()->localPosition = {p.ox / kPixelsPerUnit, -p.oy / kPixelsPerUnit, 0};
    made[p.name] = go;
    if (p.w <= 0) continue;  // a joint
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = partSprite(p, "");
    sr->sortingOrder = options.sortingOrderBase + p.order;
    rig.parts.push_back({p.name, sr});
    if (p.fur) rig.furParts.push_back({p.name, sr});
    if (std::strncmp(p.name, "pupil_", 6) == 0) rig.eyeParts.push_back({p.name, sr});
  }

  // At rest the eyes are open and the cat smiles (as in the assembled picture).
  for (const char* lid : {"eyelid_L", "eyelid_R"}) made[lid]->transform()->localScale = {1, 0, 1};
  for (const char* mouth : {"mouth_neutral", "mouth_open", "mouth_yawn"}) made[mouth]->SetActive(false);

  for (const ColliderSpec& c : kColliders) addCollider(made.at(c.part), *specFor(c.part), c);

  // Make-up: white shapes tinted with the stored colours; none until the make-up scene painted some.
  rig.lips = rig.Part("makeup_lips");
  rig.leftEyelid = rig.Part("makeup_eyelid_L");
  rig.rightEyelid = rig.Part("makeup_eyelid_R");
  rig.leftCheek = rig.Part("makeup_cheek_L");
  rig.rightCheek = rig.Part("makeup_cheek_R");
  rig.leftEyelash = rig.Part("makeup_eyelash_L");
  rig.rightEyelash = rig.Part("makeup_eyelash_R");
  for (SpriteRenderer* m : {rig.lips, rig.leftEyelid, rig.rightEyelid, rig.leftCheek, rig.rightCheek, rig.leftEyelash,
                            rig.rightEyelash})
    m->color = engine::Color::clear();

  // Wardrobe anchors, from the head's pivot: hat (0, -228) px, glasses (0, -122) px; the right front paw
  // holds glasses on their way to the face.
  rig.hatAnchor = anchor("hatAnchor", made["head"]->transform(), {0, 2.28f, 0})->transform();
  rig.glassesAnchor = anchor("glassesAnchor", made["head"]->transform(), {0, 1.22f, 0})->transform();
  rig.hand = anchor("hand", made["pawFront_R"]->transform(), {-0.02f, -0.3f, 0})->transform();

  // Wardrobe layers: on the part they dress, in its order and a hair nearer the camera, so drawn just
  // above it (the suit over the belly but under the front legs and back paws, the sleeves over the legs
  // but under the front paws).
  auto layer = [&](const char* name, const char* part) {
    auto* go = GameObject::Create(name, made.at(part)->transform());
    go->transform()->localPosition = {0, 0, -0.001f};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingOrder = options.sortingOrderBase + specFor(part)->order;
    return sr;
  };
  rig.suit = layer("suit", "body");
  rig.leftSleeve = layer("sleeve_L", "legFront_L");
  rig.rightSleeve = layer("sleeve_R", "legFront_R");

  rig.leftEye = made["eye_L"];
  rig.rightEye = made["eye_R"];
  rig.neck = made["neck"];
  rig.leftEyeFollower = rig.leftEye->AddComponent<EyeRotScript>();
  rig.leftEyeFollower->pupil = made["pupil_L"]->transform();
  rig.rightEyeFollower = rig.rightEye->AddComponent<EyeRotScript>();
  rig.rightEyeFollower->pupil = made["pupil_R"]->transform();
  rig.neckFollower = rig.neck->AddComponent<NeckRotScriptNew>();
  rig.neckFollower->RotationSpeed = 4;  // the head turns slower than the eyes

  rig.shadow = made["shadow"]->AddComponent<ShadowScript>();
  rig.shadow->rend = made["shadow"]->GetComponent<SpriteRenderer>();
  // The back hip moves only when the whole cat does (a hop, a fall), not when a paw is lifted.
  rig.shadow->refLeg = made["legBack_L"]->transform();

  rig.events = rig.root->AddComponent<MivAnimatorScript>();
  rig.events->lips = rig.lips;
  rig.events->leftEyelid = rig.leftEyelid;
  rig.events->rightEyelid = rig.rightEyelid;
  rig.events->leftCheek = rig.leftCheek;
  rig.events->rightCheek = rig.rightCheek;
  rig.events->leftEyelash = rig.leftEyelash;
  rig.events->rightEyelash = rig.rightEyelash;
  rig.events->LoadMakeUp();  // again, in case the pet was made in a scene that is already awake

  rig.animator = rig.root->AddComponent<engine::Animator>();
  // The house hides the pet for a moment often (popups, the exit menu, the start itself); it comes back in
  // the state it was in (asleep stays asleep) with its flags, rather than starting its controller afresh.
  rig.animator->keepStateOnDisable = true;
  rig.animator->SetController(options.controller);
  return rig;
}

void ApplyFur(const PetRig& rig, std::string_view fur) {
  ApplyFur(rig, fur, [](std::string_view) { return true; });
}

void ApplyFur(const PetRig& rig, std::string_view fur, const std::function<bool(std::string_view part)>& which) {
  const std::string folder = fur.empty() ? std::string() : "fur_" + std::string(fur) + "/";
  for (const PetPart& p : rig.furParts)
    if (which(p.name))
      if (const PartSpec* s = specFor(p.name)) p.renderer->sprite = partSprite(*s, folder);
}

engine::SpritePtr PartShapedSprite(std::string_view part, const std::string& art) {
  const PartSpec* p = specFor(part);
  const engine::SpritePtr whole = engine::Sprite::Load("art/" + art);
  if (!p || !whole) return whole;
  return engine::Sprite::Create(whole->texture, whole->rect, {p->px / p->w, 1 - p->py / p->h}, kPixelsPerUnit);
}

}  // namespace petnook
