#pragma once
// The main camera's two moves while the pet's eyes are chosen: "ZoomIn" frames the eyes close up, "ZoomOut"
// goes back to the whole room. The screen-space interface stays as it is.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace petnook {

class CameraZoom : public engine::Component {
 public:
  CameraZoom();

  engine::Transform* target = nullptr;  // what "ZoomIn" frames (between the pet's eyes)
  float zoom = 2.4f;                    // how much closer
  float seconds = 0.6f;
  // Where the target ends up on the screen, 0..1 from the bottom left (above the wardrobe's panel).
  engine::Vector2 targetOnScreen{0.5f, 0.6f};

  void Awake() override;
  void Update() override;
  void Play(const std::string& state);
  const std::string& state() const { return state_; }
  bool zoomedIn() const { return state_ == "ZoomIn"; }

 private:
  engine::Camera* camera_ = nullptr;
  engine::Vector3 restPosition_{}, fromPosition_{}, toPosition_{};
  float restSize_ = 0, fromSize_ = 0, toSize_ = 0;
  float t_ = 1;
  std::string state_ = "ZoomOut";
};

}  // namespace petnook
