#include "engine/anim/animation_clip.hpp"

#include <algorithm>

namespace engine {

float AnimationCurveTrack::Evaluate(float seconds) const {
  if (keys.empty()) return 0;
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  float f = span > 0 ? (seconds - a.time) / span : 1.0f;
  // Unclamped so that overshooting eases (OutBack, OutElastic) can bounce past the key.
  return a.value + (b.value - a.value) * engine::Evaluate(b.ease, f);
}

}  // namespace engine
