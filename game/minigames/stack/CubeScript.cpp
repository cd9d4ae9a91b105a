/*
 * Slides a block to and fro above the tower, works out what a tap does to it, and lets a missed
 * block fall. Start picks the axis, FixedUpdate moves the block between its two targets, and
 * Update passes a tap to Drop, which measures in units of the block below. Drop then schedules the
 * follow-up: a cut or a snap asks StackMain for the next block, a miss ends the run. The last
 * scheduled call destroys this component and leaves the block's object in place.
 */
#include "game/minigames/stack/CubeScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/minigames/stack/StackMain.hpp"

namespace petnook {
namespace {
float distanceXY(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance(a.xy(), b.xy()); }
}  // namespace

// Drop schedules these methods by the strings given here, so a changed name has to change in both
// places.
CubeScript::CubeScript() {
  Expose("GenerateNext", &CubeScript::GenerateNext);
  Expose("GenerateNextIfCenter", &CubeScript::GenerateNextIfCenter);
  Expose("KillFallOff", &CubeScript::KillFallOff);
  Expose("GameOver", &CubeScript::GameOver);
}

void CubeScript::Start() {
  target = firstTarget;
  canClick = move = true;
  // A first target at local z exactly 0 means a slide along x, any other z a slide along z.
  scaleInX = firstTarget->localPosition.z == 0;
}

void CubeScript::FixedUpdate() {
  if (!move) return;
  const engine::Vector3 p = transform()->position();
  // The turn comes 2 units short of a target, judged on world x and y; z takes part in the
  // movement but not in this test.
  if (distanceXY(p, firstTarget->position()) <= kTurnDistance) target = secondTarget;
  else if (distanceXY(p, secondTarget->position()) <= kTurnDistance) target = firstTarget;
  transform()->SetPosition(engine::Vector3::MoveTowards(p, target->position(), StackMain::cubeSpeed * engine::Time::deltaTime()));
}

void CubeScript::Update() {
  const StackMain* game = StackMain::Instance;
  if (canClick && game && game->gameOn && engine::Time::timeScale > 0 && StepInput::GamePressThisFrame()) Drop();
}

void CubeScript::Drop() {
  StackMain* game = StackMain::Instance;
  canClick = false;
  move = false;
  engine::Transform* t = transform();
  const float d = scaleInX ? t->localPosition.x : t->localPosition.z;
  if (std::abs(d) < 1) {
    if (std::abs(t->localPosition.x) > kPerfect || std::abs(t->localPosition.z) > kPerfect) {
      // What overlaps the block below stays; the rest is cut off beside it and falls.
      const float c = std::clamp(std::abs(1 - std::abs(d)), 0.0f, 1.0f);
      engine::Vector3 scale = t->localScale;
      (scaleInX ? scale.x : scale.z) *= c;
      t->localScale = scale;
      // The piece is a sibling of the block, not its child: both are then measured in units of the
      // block below, and the block's cut scale does not shrink the piece again.
      engine::GameObject* piece = engine::Instantiate(game->cutPieceTemplate, t->parent());
      engine::Transform* pt = piece->transform();
      pt->localRotation = engine::Quaternion::identity();
      pt->localScale = scaleInX ? engine::Vector3{1 - c, 1, 1} : engine::Vector3{1, 1, 1 - c};
      const bool positive = d > 0;
      // With d = 0.3 the block spans -0.2..0.8 and c is 0.7. The kept part is centred at 0.5 -
      // 0.35 = 0.15 and spans -0.2..0.5; the piece is 0.3 long, centred at 0.65, and spans
      // 0.5..0.8. A negative d mirrors both.
      const float blockAt = positive ? 0.5f - c / 2 : c / 2 - 0.5f;
      const float pieceAt = positive ? (1 - c) / 2 + 0.5f : -(1 - c) / 2 - 0.5f;
      engine::Vector3 bp = t->localPosition, pp = t->localPosition;
      (scaleInX ? bp.x : bp.z) = blockAt;
      (scaleInX ? pp.x : pp.z) = pieceAt;
      t->localPosition = bp;
      pt->localPosition = pp;
      // Positive x lies behind the tower, positive z in front of it.
      fallOffRenderOreder = (positive == scaleInX) ? kBehindShift : kInFrontShift;
      fallOff = pt;
      // Reads the piece's final scale and the sorting shift, so both must be set before it.
      SetFallofColor(pt);
      Paint();
      game->PlayStackInPlace();
      Invoke("GenerateNext", kNextBlockDelay);
      // This call still needs the component, which is why GenerateNext, unlike
      // GenerateNextIfCenter, does not destroy it.
      Invoke("KillFallOff", kPieceLifetime);
    } else {
      t->localPosition = {0, 1, 0};
      engine::Debug::Log("right in center");
      game->StackInCenter();
      Invoke("GenerateNextIfCenter", kNextBlockDelay);
    }
    game->AddOneScore();
    return;
  }
  // The same sides as for a cut piece: positive x or non-positive z counts as behind.
  const bool behind = scaleInX ? d > 0 : d <= 0;
  if (thisMesh) thisMesh->sortingOrder += behind ? kBehindShift : kInFrontShift;
  game->StackFallen();
  gameObject()->AddComponent<FallingBlock>();
  Invoke("GameOver", kMissGameOverDelay);
}

void CubeScript::GenerateNext() {
  if (StackMain::Instance) StackMain::Instance->GenerateCube();
}

void CubeScript::GenerateNextIfCenter() {
  GenerateNext();
  engine::Destroy(this);
}

void CubeScript::KillFallOff() {
  if (fallOff) engine::Destroy(fallOff->gameObject());
  fallOff = nullptr;
  engine::Destroy(this);
}

void CubeScript::GameOver() {
  if (StackMain::Instance) StackMain::Instance->GameOver();
  engine::Destroy(this);
}

void CubeScript::SetFallofColor(engine::Transform* piece) {
  auto* renderer = piece->gameObject()->GetComponent<engine::MeshRenderer>();
  if (renderer && thisMesh) renderer->sortingOrder = thisMesh->sortingOrder + fallOffRenderOreder;
  auto* filter = piece->gameObject()->GetComponent<engine::MeshFilter>();
  if (!filter) return;
  if (!filter->mesh) filter->mesh = std::make_shared<engine::Mesh>();
  stack_mesh::Build(*filter->mesh, piece->lossyScale(), colours());
}

void CubeScript::Paint() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) return;
  if (!filter->mesh) filter->mesh = std::make_shared<engine::Mesh>();
  stack_mesh::Build(*filter->mesh, transform()->lossyScale(), colours());
}

// The speed grows before the move: from rest, a 0.02 s step gives 0.1962 units per second and a
// fall of about 0.0039 units.
void FallingBlock::FixedUpdate() {
  const float dt = engine::Time::deltaTime();
  speed_ += kGravity * dt;
  engine::Vector3 p = transform()->position();
  p.y -= speed_ * dt;
  transform()->SetPosition(p);
}

}  // namespace petnook
