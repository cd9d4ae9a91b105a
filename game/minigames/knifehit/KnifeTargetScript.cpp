#include "game/minigames/knifehit/KnifeTargetScript.hpp"

#include "engine/core/process_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"

namespace petnook {

void KnifeTargetScript::Update() {
  const KnifeMainScript* game = KnifeMainScript::Instance;
  // The turn is by the frame, not by the clock, so the stopped clock of a pause has to hold it itself.
  if (!game || !game->gameOn || engine::Time::timeScale <= 0) return;
  timer += engine::Time::deltaTime() * kCurveSpeed;
  if (timer >= 1) timer = 0;
  transform()->Rotate({0, 0, KnifeMainScript::rotSpeed * anim.Evaluate(timer)});
}

void KnifeTargetScript::Reset() { anim = {}; }
static engine::ResetOnRestart reset("KnifeTargetScript", KnifeTargetScript::Reset);

}  // namespace petnook
