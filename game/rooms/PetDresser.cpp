/*
 * Puts the stored wardrobe choices onto a cat puppet. DressPet loads the catalogue, fetches or
 * builds the puppet's dresser through Of, and lets EquipRightItems read the stored indices,
 * sending textures through the materials' apply callbacks and models through PlaceModel. Of wires
 * the callbacks and builds the pose objects from the catalogue, so both must be in place before
 * anything is equipped. One index picks both the entry and its pose, so the lists and the pose
 * objects have to keep the same order.
 */
#include "game/rooms/PetDresser.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"
#include "game/rooms/WardrobeLooks.hpp"

namespace petnook {
using engine::GameObject;
using engine::Transform;
using W = WardrobeCategory;

namespace {
constexpr float kPixelsPerUnit = 100;

bool isEyelid(std::string_view part) { return part.starts_with("eyelid_"); }

// The pose objects of a model list: child i holds entry i's place on the parent.
Transform* poseObject(const char* name, Transform* under, W category) {
  auto* holder = GameObject::Create(name, under);
  holder->SetActive(false);
  const auto& poses = WardrobeCatalogue::Poses(category);
  for (size_t i = 0; i < poses.size(); ++i) {
    Transform* t = GameObject::Create("pose" + std::to_string(i), holder->transform())->transform();
    // Catalogue offsets are in pixels with y down, scene positions in units with y up: an offset
    // of (50, 20) becomes (0.5, -0.2).
    t->localPosition = {poses[i].offset.x / kPixelsPerUnit, -poses[i].offset.y / kPixelsPerUnit, 0};
    t->SetLocalEulerAngles({0, 0, poses[i].rotation});
    t->localScale = {poses[i].scale, poses[i].scale, 1};
  }
  return holder->transform();
}

const TextureAsset* entryAt(const std::vector<TextureAsset>& list, int i) {
  // The check covers an empty list too: StoredIndex then still answers 0, and this turns it into
  // null instead of a read past the end.
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

PetDresser* PetDresser::Of(const PetRig& rig) {
  if (auto* d = rig.root->GetComponent<PetDresser>()) return d;
  WardrobeCatalogue::Load();  // the pose objects come from it
  auto* d = rig.root->AddComponent<PetDresser>();
  d->head_ = rig.Part("head");
  d->hatModelParent = rig.hatAnchor;
  d->glassesModelParent = rig.glassesAnchor;
  d->hand = rig.hand;
  d->hatPositions = poseObject("hatPositions", rig.root->transform(), W::Hats);
  d->glassesPositions = poseObject("glassesPositions", rig.root->transform(), W::Glasses);
  d->outfitHatPositions = poseObject("outfitHatPositions", rig.root->transform(), W::Outfits);

  // The suit and its sleeves share the suit's folder of pictures; an empty texture is the bare cat.
  engine::SpriteRenderer *suit = rig.suit, *left = rig.leftSleeve, *right = rig.rightSleeve;
  d->suitMat.apply = [suit, left, right](const std::string& t) {
    suit->sprite = t.empty() ? nullptr : PartShapedSprite("body", t + "/suit");
    left->sprite = t.empty() ? nullptr : PartShapedSprite("legFront_L", t + "/sleeve_L");
    right->sprite = t.empty() ? nullptr : PartShapedSprite("legFront_R", t + "/sleeve_R");
  };
  // The callbacks run after Of has returned, when the caller's rig may be gone, so they capture
  // their own copy.
  const PetRig copy = rig;
  // The fur and eye cap filters are complementary, so a part name passes exactly one of them.
  // Changing the whole coat therefore takes both materials, as EquipRightItems does.
  d->furMat.apply = [copy](const std::string& t) { ApplyFur(copy, t, [](std::string_view p) { return !isEyelid(p); }); };
  d->eyeCap.apply = [copy](const std::string& t) { ApplyFur(copy, t, isEyelid); };
  engine::SpriteRenderer *leftPupil = rig.Part("pupil_L"), *rightPupil = rig.Part("pupil_R");
  d->eyesMat.apply = [leftPupil](const std::string& t) {
    leftPupil->sprite = PartShapedSprite("pupil_L", t.empty() ? "pet/pupil_L" : t);
  };
  d->eyesMat2.apply = [rightPupil](const std::string& t) {
    rightPupil->sprite = PartShapedSprite("pupil_R", t.empty() ? "pet/pupil_R" : t);
  };
  return d;
}

std::string PetDresser::OutfitKey() const { return hatModelParent->gameObject()->name + "special"; }

int PetDresser::StoredIndex(const std::string& key, size_t count) {
  const int i = engine::SettingsStore::GetInt(key, 0);
  return i >= 0 && static_cast<size_t>(i) < count ? i : 0;
}

GameObject* PetDresser::FirstChild(Transform* parent) {
  return parent && parent->childCount() > 0 ? parent->GetChild(0)->gameObject() : nullptr;
}

// Detaching before the delayed destruction is also what lets the loop that empties the paw end:
// otherwise FirstChild would keep finding the same object.
void PetDresser::RemoveFirstChild(Transform* parent) {
  GameObject* child = FirstChild(parent);
  if (!child) return;
  // Off the parent now, so the next model placed is the parent's first child at once.
  child->transform()->SetParent(nullptr, false);
  child->SetActive(false);
  engine::Destroy(child);
}

void PetDresser::Pose(Transform* model, Transform* poses, int index) {
  if (!model) return;
  if (poses && index >= 0 && index < poses->childCount()) {
    const Transform* p = poses->GetChild(index);
    model->localPosition = p->localPosition;
    model->localRotation = p->localRotation;
    model->localScale = p->localScale;
  } else {
    model->localPosition = {};
    model->localRotation = {};
    model->localScale = {1, 1, 1};
  }
}

GameObject* PetDresser::PlaceModel(const TextureAsset& entry, Transform* parent, Transform* poses, int index,
                                   bool textureOnModel) {
  if (!entry.model || !parent) return nullptr;
  GameObject* model = engine::Instantiate(entry.model, parent);
  Pose(model->transform(), poses, index);
  const int above = parent == hatModelParent ? kHatAboveHead : kGlassesAboveHead;
  const int base = head_ ? head_->sortingOrder : 0;
  // Added to, not replaced: renderers at 0 and 1 within a model still lie one apart above the
  // head, so its own layering survives.
  for (auto* r : model->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder += base + above;
  // The new picture takes over the pivot of the one it replaces, so it hangs from the same point;
  // with none it is centred.
  if (textureOnModel && !entry.texture.empty())
    if (auto* r = model->GetComponent<engine::SpriteRenderer>())
      r->sprite = wardrobe_looks::PictureWithPivot(entry.texture, r->sprite ? r->sprite->pivot : engine::Vector2{0.5f, 0.5f});
  return model;
}

void PetDresser::EquipRightItems(const WardrobeLists& lists) {
  // The return type is spelled out so that the list comes back by reference. A copy would die at
  // once and leave entryAt's pointer dangling.
  auto list = [&](W c) -> const std::vector<TextureAsset>& { return lists[static_cast<size_t>(c)]; };
  auto stored = [&](W c, const std::string& key) { return entryAt(list(c), StoredIndex(key, list(c).size())); };

  if (const TextureAsset* fur = stored(W::Fur, furMat.name)) {
    furMat.SetTexture(fur->texture);
    eyeCap.SetTexture(fur->texture);
  }
  if (const TextureAsset* eyes = stored(W::Eyes, eyesMat.name)) {
    eyesMat.SetTexture(eyes->texture);
    eyesMat2.SetTexture(eyes->texture2);
  }
  // Glasses still on their way to the face in the paw were only being tried on.
  while (FirstChild(hand)) RemoveFirstChild(hand);
  RemoveFirstChild(hatModelParent);
  RemoveFirstChild(glassesModelParent);
  if (engine::SettingsStore::GetInt("usingSpecialOutfit", 0) != 0) {
    const int i = StoredIndex(OutfitKey(), list(W::Outfits).size());
    if (const TextureAsset* outfit = entryAt(list(W::Outfits), i)) {
      suitMat.SetTexture(outfit->texture);
      // The outfit's texture has already gone to the suit, so the headpiece keeps its own picture.
      PlaceModel(*outfit, hatModelParent, outfitHatPositions, i, false);
    }
    // Clothes, hat and glasses are skipped, but their stored indices stay, so they can come back
    // once the outfit is off.
    return;
  }
  if (const TextureAsset* clothes = stored(W::Clothes, suitMat.name)) suitMat.SetTexture(clothes->texture);
  const int hat = StoredIndex(hatModelParent->gameObject()->name, list(W::Hats).size());
  if (const TextureAsset* h = entryAt(list(W::Hats), hat)) PlaceModel(*h, hatModelParent, hatPositions, hat, true);
  const int glasses = StoredIndex(glassesModelParent->gameObject()->name, list(W::Glasses).size());
  if (const TextureAsset* g = entryAt(list(W::Glasses), glasses))
    PlaceModel(*g, glassesModelParent, glassesPositions, glasses, true);
}

void DressPet(const PetRig& rig) {
  // A failed load leaves the puppet as built, with no dresser added by this call.
  if (!rig.root || !WardrobeCatalogue::Load()) return;
  PetDresser::Of(rig)->EquipRightItems(WardrobeCatalogue::Lists());
}

}  // namespace petnook
