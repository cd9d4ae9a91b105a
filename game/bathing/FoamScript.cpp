/*
 * Each blob is a small state machine run by its scale and two flags, scaleUp and gotToFirstScale.
 * The sponge's contact starts it, Update grows, settles or fades the picture, and particle hits
 * hide it and credit the wash. Statics of ShowerRoomScript link it to the room: disposeFoam tells
 * blobs to fade, while moveBathFoamUp and didShower report washed blobs back. ResetFoam then makes
 * a blob ready for the sponge again.
 */
#include "game/bathing/FoamScript.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bathing/ShowerRoomScript.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

namespace {
void emitBubble() {
  if (ShowerRoomScript::bodyParticles) ShowerRoomScript::bodyParticles->Emit(1);
}
}  // namespace

void FoamScript::Awake() {
  box_ = GetComponent<engine::BoxCollider>();
  if (auto* sr = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    mesh_ = sr;
    picture_ = sr->transform();
  }
}

void FoamScript::OnEnable() {
  SetShown(false);
  if (box_) box_->isTrigger = true;
  startPos = transform()->localPosition;
  // A blob enabled again after it faded has no scale left to take as its design.
  if (picture_ && picture_->localScale.x > 0) normalScale = picture_->localScale;
  largerScale = {22, 22, 22};
  scaleUp = gotToFirstScale = false;
  // The design scale has to be read before this line zeroes the picture. It is static, so the
  // blobs share one value.
  SetScale({0, 0, 0});
  decaySpeed = engine::Random::Range(20.0f, 60.0f);
}

bool FoamScript::shown() const { return mesh_ && mesh_->enabled(); }
engine::Vector3 FoamScript::scale() const { return picture_ ? picture_->localScale : engine::Vector3{}; }

void FoamScript::SetShown(bool on) {
  if (mesh_) mesh_->SetEnabled(on);
}

void FoamScript::SetScale(engine::Vector3 s) {
  if (picture_) picture_->localScale = s;
}

void FoamScript::OnTriggerEnter(engine::Collider* other) {
  // A scale of exactly zero marks a blob that may be raised. A washed blob is hidden but keeps its
  // scale, so the sponge cannot bring it back until it has faded or been reset.
  if (!other || other->name() != "Sponge" || scale().x != 0) return;
  SetShown(true);
  if (box_) box_->isTrigger = false;
  ctrl = 0;
  scaleUp = true;
  gotToFirstScale = false;
  emitBubble();
  ShowerRoomScript::activatedSomeFoam = true;
}

void FoamScript::Update() {
  const float dt = engine::Time::deltaTime();
  if (scaleUp) {
    if (!gotToFirstScale) {
      // The step is measured along the diagonal: zero to (22, 22, 22) is about 38.1 units, so at
      // 200 a second the pop takes about 0.19 seconds.
      SetScale(engine::Vector3::MoveTowards(scale(), largerScale, 200 * dt));
      if (scale().x >= largerScale.x) {
        if (AudioManager::Instance) AudioManager::Instance->PlayFoamPop();
        gotToFirstScale = true;
      }
    } else {
      SetScale(engine::Vector3::MoveTowards(scale(), normalScale, 100 * dt));
      if (scale().x <= normalScale.x) scaleUp = gotToFirstScale = false;
    }
  } else if (ShowerRoomScript::disposeFoam) {
    SetScale(engine::Vector3::MoveTowards(scale(), {0, 0, 0}, decaySpeed * dt));
  }
}

void FoamScript::OnParticleCollision(engine::GameObject*) {
  // A blob faded to nothing is no longer there to wash, though its collider still is.
  if (scale().x <= 0) return;
  ++ctrl;
  // The first hit leaves ctrl at 1 and returns; the second washes the blob. Once it is hidden,
  // shown() keeps further hits from crediting it again.
  if (ctrl < 2 || !shown()) return;
  SetShown(false);
  if (box_) box_->isTrigger = true;
  ShowerRoomScript::moveBathFoamUp += 1;
  emitBubble();
  ShowerRoomScript::didShower = true;
  S_WCManager::currentWcLevel += kWcPerBlob;
  if (LevelManagerScript* l = LevelManagerScript::Instance) {
    ui::SetActive(l->wcPercent, true);
    // Only the text is limited to 0..1, and it rounds up: a level of 0.5065 reads 51%.
    const float shownLevel = engine::Mathf::Clamp01(S_WCManager::currentWcLevel);
    ui::SetText(l->wcPercent, std::to_string(static_cast<int>(std::ceil(shownLevel * 100.0f))) + "%");
  }
}

void FoamScript::ResetFoam() {
  transform()->localPosition = startPos;
  SetShown(false);
  if (box_) box_->isTrigger = true;
  scaleUp = gotToFirstScale = false;
  SetScale({0, 0, 0});
}

}  // namespace petnook
