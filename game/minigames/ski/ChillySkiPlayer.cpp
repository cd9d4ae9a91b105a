/*
 * Routes the skier's trigger contacts to the ChillySkiMain on the main camera, telling them apart
 * by the name of the object touched. Start has to find that script first: without it, or while
 * gameOn is false, a contact does nothing.
 */
#include "game/minigames/ski/ChillySkiPlayer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/ski/ChillySkiMain.hpp"

namespace petnook {

void ChillySkiPlayer::Start() {
  engine::Camera* cam = engine::Camera::main();
  mainScript = cam ? cam->gameObject()->GetComponent<ChillySkiMain>() : nullptr;
}

void ChillySkiPlayer::OnTriggerEnter2D(engine::Collider2D* other) {
  // A skier stopped by a crash (or by the pause) meets nothing more.
  if (!mainScript || !mainScript->gameOn) return;
  engine::GameObject* go = other->gameObject();
  const std::string& name = go->name;
  if (name == "Diamond") {
    mainScript->AddOneDiamond();
    mainScript->PlayDiamondWon();
    // The picked-up gem is hidden, not destroyed, so the object stays in the scene.
    go->SetActive(false);
  } else if (name == "LeftWall" || name == "RightWall" || name == "Death") {
    mainScript->PlayCollisionSound();
    mainScript->GameOver();
  } else if (name == "Border") {
    mainScript->PassedTree(go->transform()->position());
  }
}

}  // namespace petnook
