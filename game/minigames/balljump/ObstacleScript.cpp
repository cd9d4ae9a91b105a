/*
 * Spins by elapsed time: at the default speed a 0.02 s frame turns 1 degree. An assigned transform
 * takes precedence over child 0.
 */
#include "game/minigames/balljump/ObstacleScript.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace petnook {

void ObstacleScript::Awake() {
  if (!bgTransform && transform()->childCount() > 0) bgTransform = transform()->GetChild(0);
}

void ObstacleScript::Update() {
  if (bgTransform) bgTransform->Rotate({0, 0, rotationSpeed * engine::Time::deltaTime()});
}

}  // namespace petnook
