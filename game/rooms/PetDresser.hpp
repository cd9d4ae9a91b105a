#pragma once
// The wardrobe's hold on one cat puppet: the materials its categories change (suit, fur, eye caps, the two
// eyes), the parents its models go under (the hat and glasses anchors on the head, the paw that carries
// glasses), and the pose objects whose child i poses model i. It dresses the puppet from the stored
// choices.
//
// Any scene that shows the cat dresses it with one call:
//   PetRig rig = BuildPet(parent);
//   DressPet(rig);
//
// Stored choices (int keys): the worn index of each category under its material's or parent's name
// ("petSuit", "petFur", "petEyes", "hatAnchor", "glassesAnchor", and the outfit under "hatAnchorspecial"),
// and "usingSpecialOutfit" 1 while an outfit is worn (then no hat and no glasses).
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "game/rooms/TextureAsset.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace petnook {

struct PetRig;

// A named look of some of the pet's parts; its name is the stored key of the worn index.
class WardrobeMaterial {
 public:
  explicit WardrobeMaterial(std::string n) : name(std::move(n)) {}
  const std::string name;
  const std::string& texture() const { return texture_; }
  void SetTexture(const std::string& t) {
    texture_ = t;
    if (apply) apply(t);
  }
  std::function<void(const std::string&)> apply;

 private:
  std::string texture_;
};

class PetDresser : public engine::Component {
 public:
  WardrobeMaterial suitMat{"petSuit"}, furMat{"petFur"}, eyeCap{"petEyeCap"}, eyesMat{"petEyes"},
      eyesMat2{"petEyes2"};
  engine::Transform* hatModelParent = nullptr;
  engine::Transform* glassesModelParent = nullptr;
  engine::Transform* hand = nullptr;
  engine::Transform *hatPositions = nullptr, *glassesPositions = nullptr, *outfitHatPositions = nullptr;

  // The puppet's dresser, made and wired the first time (pose objects from the catalogue's poses).
  static PetDresser* Of(const PetRig& rig);

  // Dresses the pet from the stored choices; anything tried on and not worn is undone.
  void EquipRightItems(const WardrobeLists& lists);

  // A copy of the entry's model under `parent`, posed as child `index` of `poses`, drawn above the head; a
  // hat or glasses entry's texture, when it has one, is the model's picture (an outfit's is its suit).
  engine::GameObject* PlaceModel(const TextureAsset& entry, engine::Transform* parent, engine::Transform* poses,
                                 int index, bool textureOnModel);
  // Puts a model on its pose `index` (glasses coming back from the paw).
  static void Pose(engine::Transform* model, engine::Transform* poses, int index);
  // Takes the first child away at once (it is destroyed at the end of the frame).
  static void RemoveFirstChild(engine::Transform* parent);
  static engine::GameObject* FirstChild(engine::Transform* parent);

  std::string OutfitKey() const;
  // The stored index under `key`, 0 when absent or beyond the list.
  static int StoredIndex(const std::string& key, size_t count);

 private:
  engine::SpriteRenderer* head_ = nullptr;
};

// Dresses the puppet from the stored choices (reads the wardrobe's data once per process; a broken file
// leaves the cat bare).
void DressPet(const PetRig& rig);

}  // namespace petnook
