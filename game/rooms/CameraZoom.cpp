/*
 * Eases the camera between its resting view, captured in Awake, and a close-up of the target: Play
 * records both ends of a move and Update interpolates position and size between them.
 */
#include "game/rooms/CameraZoom.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

namespace petnook {

CameraZoom::CameraZoom() {
  Expose("ZoomIn", [this] { Play("ZoomIn"); });
  Expose("ZoomOut", [this] { Play("ZoomOut"); });
}

void CameraZoom::Awake() {
  camera_ = GetComponent<engine::Camera>();
  restPosition_ = fromPosition_ = toPosition_ = transform()->localPosition;
  if (camera_) restSize_ = fromSize_ = toSize_ = camera_->orthographicSize;
}

void CameraZoom::Play(const std::string& state) {
  if (!camera_ || (state != "ZoomIn" && state != "ZoomOut")) return;
  state_ = state;
  // A move starts from wherever the camera is now, so reversing halfway does not jump.
  fromPosition_ = transform()->localPosition;
  fromSize_ = camera_->orthographicSize;
  if (state == "ZoomIn" && target) {
    toSize_ = restSize_ / zoom;
    const engine::Vector3 at = target->position();
    const float halfW = toSize_ * camera_->aspect();
    // The orthographic size is half the view's height, so with toSize_ 2 and targetOnScreen.y 0.6
    // the camera sits 0.4 below the target, which then appears above the centre.
    toPosition_ = {at.x - (targetOnScreen.x - 0.5f) * 2 * halfW, at.y - (targetOnScreen.y - 0.5f) * 2 * toSize_,
                   restPosition_.z};
  } else {
    toSize_ = restSize_;
    toPosition_ = restPosition_;
  }
  t_ = 0;
}

void CameraZoom::Update() {
  if (t_ >= 1 || !camera_) return;
  t_ = seconds > 0 ? engine::Mathf::Clamp01(t_ + engine::Time::deltaTime() / seconds) : 1;
  const float s = t_ * t_ * (3 - 2 * t_);
  transform()->localPosition = engine::Vector3::Lerp(fromPosition_, toPosition_, s);
  camera_->orthographicSize = engine::Mathf::Lerp(fromSize_, toSize_, s);
}

}  // namespace petnook
