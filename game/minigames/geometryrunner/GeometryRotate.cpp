#include "game/minigames/geometryrunner/GeometryRotate.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace petnook {

const char* GeometryRotate::Movement() const {
  if (moveLeftRight) return "ObstacleMoveLeftRight";
  if (moveUpDown) return "ObstacleMoveUpDown";
  if (moveLeftRightInMiddle) return "ObstacleMoveLeftRightInMiddle";
  if (moveUpDownWholeScreen) return "ObstacleMoveUpDownWholeScreen";
  return "";
}

void GeometryRotate::OnEnable() {
  rotate = true;
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  if (!animator) return;
  const std::string movement = Movement();
  if (movement.empty()) {
    animator->SetEnabled(false);
    return;
  }
  animator->SetEnabled(true);
  // A state the controller lacks is only logged: the part then stands still.
  animator->Play(movement, 0, engine::Random::Range(0.0f, 1.0f));
}

void GeometryRotate::Update() {
  // A turn a frame, but none while the clock stands still (the pause panel): the game shows no motion then.
  if (rotate && rotatingTransform && engine::Time::timeScale > 0) rotatingTransform->Rotate({0, 0, -kTurnPerFrame});
}

}  // namespace petnook
