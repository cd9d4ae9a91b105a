#include "game/rewards/SpiningWheelPinScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/rewards/RewardSounds.hpp"

namespace petnook {
using engine::GameObject;

namespace {
constexpr float kRadToDeg = 57.29578f;

float wrap180(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}
}  // namespace

float SpiningWheelPinScript::FromPin(float pegAngle, float wheelRotation) { return wrap180(pegAngle + wheelRotation); }

float SpiningWheelPinScript::WheelRotation() const {
  GameObject* w = wheel.get();
  return w ? w->transform()->localEulerAngles().z : 0;
}

void SpiningWheelPinScript::FindPegs() {
  pegs_.clear();
  GameObject* w = wheel.get();
  if (!w) return;
  engine::Transform* t = w->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* c = t->GetChild(i)->gameObject();
    if (c->name.rfind("Peg", 0) != 0) continue;
    auto* rt = engine::ui::RectTransform::Of(c);
    const engine::Vector2 p = rt ? rt->anchoredPosition : engine::Vector2{c->transform()->localPosition.x, c->transform()->localPosition.y};
    // Counter-clockwise from the top, like the wheel's rotation.
    pegs_.push_back({c->name, std::atan2(-p.x, p.y) * kRadToDeg});
  }
  touching_.assign(pegs_.size(), false);
}

void SpiningWheelPinScript::Start() {
  FindPegs();
  lastRotation_ = WheelRotation();
  for (size_t i = 0; i < pegs_.size(); ++i)
    touching_[i] = std::fabs(FromPin(pegs_[i].angle, lastRotation_)) < contactHalfAngle;
  started_ = true;
}

// The wheel can pass several pegs in one frame: the frame's turn is walked in steps smaller than a
// contact, so every peg that went by touches and leaves the pin once.
void SpiningWheelPinScript::LateUpdate() {
  if (!started_ || pegs_.empty()) return;
  const float now = WheelRotation();
  const float turn = wrap180(now - std::fmod(lastRotation_, 360.0f));
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / (contactHalfAngle * 0.5f))));
  float touchingAngle = 0;
  bool anyTouching = false;
  for (int s = 1; s <= steps; ++s) {
    const float r = lastRotation_ + turn * static_cast<float>(s) / static_cast<float>(steps);
    for (size_t i = 0; i < pegs_.size(); ++i) {
      const float a = FromPin(pegs_[i].angle, r);
      const bool touching = std::fabs(a) < contactHalfAngle;
      if (touching_[i] && !touching) OnPegLeft(pegs_[i].name);
      touching_[i] = touching;
      if (s == steps && touching) {
        touchingAngle = a;
        anyTouching = true;
      }
    }
  }
  lastRotation_ = std::fmod(lastRotation_ + turn, 360.0f);

  // A peg coming round bends the pin the way the wheel turns, more the further it has pushed.
  if (anyTouching && turn != 0) {
    const float pushed = turn < 0 ? contactHalfAngle - touchingAngle : touchingAngle + contactHalfAngle;
    bend_ = (turn < 0 ? 1.0f : -1.0f) * maxBend * pushed / (2 * contactHalfAngle);
  } else {
    bend_ *= std::exp(-springBack * engine::Time::deltaTime());
  }
  transform()->localRotation = engine::Quaternion::Euler(0, 0, bend_);
}

void SpiningWheelPinScript::OnPegLeft(const std::string& pegName) {
  if (pegName == collName) return;
  collName = pegName;
  ++ticks_;
  reward_sounds::SpinTick();
}

}  // namespace petnook
