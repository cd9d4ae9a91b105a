#pragma once
// On the pet, beside its animator: receives the animation events of the pet's states (voice lines and
// sounds, the bedroom light, falling asleep, the hit lock, the talking room, the shower splash, the glasses)
// and, when the pet is made, paints its make-up layers with the colours the make-up scene stored.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace petnook {

class MivAnimatorScript : public engine::Component {
 public:
  MivAnimatorScript();

  // The make-up layers, in the order their colours are loaded.
  engine::SpriteRenderer *lips = nullptr, *leftEyelid = nullptr, *rightEyelid = nullptr, *leftCheek = nullptr,
                         *rightCheek = nullptr, *leftEyelash = nullptr, *rightEyelash = nullptr;
  // The material name of each layer, in the same order: its colour is stored under the name followed by
  // "r", "g", "b" and "a" (the make-up scene writes them).
  static constexpr std::array<const char*, 7> kMakeUpMaterials = {
      "lips", "leftEyelid", "rightEyelid", "leftCheek", "rightCheek", "leftEyelash", "rightEyelash"};
  // The object carrying the talking-room controller, looked up by name when the pet is made.
  static constexpr const char* kTalkingRoomObject = "sceneManagaerRef";
  engine::GameObject* audioManager = nullptr;
  // Moves the glasses between the pet's head and paw; the wardrobe sets it while it exists.
  static inline std::function<void()> changeGlassesParent;
  // The object carrying the shower room's controller, which shows the water splash.
  static constexpr const char* kShowerRoomObject = "showerRoomHolder";

  // Every event name the pet's states may raise on this receiver.
  static const std::vector<std::string>& ReceiverNames();

  void Awake() override;
  // Reads the seven stored colours onto the make-up layers (absent keys give no make-up).
  void LoadMakeUp();

  // ---- receivers ----
  void StartRecorder();
  void StopRecorder();
  void RandomizeStates();
  void TurnOnLight();
  void TurnOffLight();
  void SetSleepStateTrue();
  void SetHitStateToTrue();
  void SetHitStateToFalse();
  void ActivateShowerRoomWaterSplash();
  void ChangeGlassesParent();

 private:
  engine::SpriteRenderer* Layer(size_t i) const;
  void CallTalkingRoom(const char* operation);
};

}  // namespace petnook
