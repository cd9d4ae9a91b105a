#pragma once
// The pet: a round cat puppet assembled from its part sprites (assets/art/pet), with the colliders touch
// handling hits ("Head", "Stomach", "LegL", "LegR", "Tail"), the eye and neck followers, the blob shadow,
// the make-up layers, the animation-event receiver and an animator playing the living-room controller.
//
// The root sits at the ground point between the feet; 100 art pixels are one unit at scale 1 (the cat is
// about 3.6 units wide and 4.9 tall). The scene places the root and scales it.
//
//   PetRig rig = BuildPet(character->transform(), {.sortingOrderBase = 700});
//   rig.animator->SetController(rig.bedroomController);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace petnook {

class EyeRotScript;
class MivAnimatorScript;
class NeckRotScriptNew;
class ShadowScript;

struct PetOptions {
  std::string name = "Pet";
  // Added to every part's order (0 for the shadow up to 18 for the lip make-up), to fit the pet between
  // the pieces of a room.
  int sortingOrderBase = 0;
  // The controller the animator starts with.
  std::string controller = "animators/pet_default";
};

struct PetPart {
  std::string name;  // the art's part name: "body", "head", "ear_L", ...
  engine::SpriteRenderer* renderer = nullptr;
};

struct PetRig {
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  MivAnimatorScript* events = nullptr;

  // The controllers (resource names for Animator::SetController).
  std::string defaultController = "animators/pet_default";      // living room, kitchen, toilet, wardrobe
  std::string bedroomController = "animators/pet_bedroom";
  std::string showerController = "animators/pet_shower";
  std::string recordingController = "animators/pet_recording";
  std::string tutorialController = "animators/pet_tutorial";

  // Followers: the objects carry EyeRotScript / NeckRotScriptNew.
  engine::GameObject* leftEye = nullptr;
  engine::GameObject* rightEye = nullptr;
  engine::GameObject* neck = nullptr;
  EyeRotScript* leftEyeFollower = nullptr;
  EyeRotScript* rightEyeFollower = nullptr;
  NeckRotScriptNew* neckFollower = nullptr;
  ShadowScript* shadow = nullptr;

  // Anchors on the head for wardrobe models (a hat's bottom centre, the bridge of glasses), and the paw
  // that holds glasses while they are put on.
  engine::Transform* hatAnchor = nullptr;
  engine::Transform* glassesAnchor = nullptr;
  engine::Transform* hand = nullptr;
  // Wardrobe layers, bare until the pet is dressed: the suit over the body and its sleeves over the front
  // legs (drawn on those parts' canvases, so they move with them in every pose).
  engine::SpriteRenderer *suit = nullptr, *leftSleeve = nullptr, *rightSleeve = nullptr;

  // Make-up layers (MivAnimatorScript's lips ... rightEyelash point at the same renderers).
  engine::SpriteRenderer *lips = nullptr, *leftEyelid = nullptr, *rightEyelid = nullptr, *leftCheek = nullptr,
                         *rightCheek = nullptr, *leftEyelash = nullptr, *rightEyelash = nullptr;
  // Parts drawn in the fur colour (body, head, ears, tail, legs, paws, eyelids) and the pupils (eye colour).
  std::vector<PetPart> furParts;
  std::vector<PetPart> eyeParts;
  // Every part by its art name.
  std::vector<PetPart> parts;

  engine::SpriteRenderer* Part(std::string_view name) const;
};

PetRig BuildPet(engine::Transform* parent, const PetOptions& options = {});

// Furs of the art: "" (ginger, the default), "snow", "smoky", "cocoa", "peach".
void ApplyFur(const PetRig& rig, std::string_view fur);
// The same on the fur parts that `which` accepts (by art name), e.g. all but the eyelids.
void ApplyFur(const PetRig& rig, std::string_view fur, const std::function<bool(std::string_view part)>& which);

// A picture drawn on a part's canvas (the part's sprite size and pivot), such as a pupil style or a suit
// over the body: art/<art> with the pivot of `part`.
engine::SpritePtr PartShapedSprite(std::string_view part, const std::string& art);

// Worn things are drawn this far above the head's order (the head's parts reach 9 above it with the
// lip make-up), wherever the pet stands.
constexpr int kGlassesAboveHead = 10;
constexpr int kHatAboveHead = 11;

}  // namespace petnook
