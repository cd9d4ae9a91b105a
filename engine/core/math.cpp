/*
 * Does the longer arithmetic behind the maths types: stepping, rotations, colour packing,
 * gradients, easing, curves and damping. Quaternion products apply the right-hand rotation first,
 * and Euler and eulerAngles rely on the same axis order, so a change to one needs a matching
 * change in the other. Gradient and AnimationCurve sort their keys when built; evaluation then
 * walks to the first key at or after t and holds the end values outside the range. SmoothDamp
 * carries state between calls through the velocity its caller keeps.
 */
#include "engine/core/math.hpp"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 d = target - current;
  float dist = d.magnitude();
  // Returns target itself on the last step, so callers can test arrival with ==. The zero test
  // also prevents a division by zero when maxDelta is negative.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied as z first, then x, then y: q = qy * qx * qz.
  auto axis = [](float deg, Vector3 a) { return AngleAxis(deg, a); };
  return axis(yDeg, {0, 1, 0}) * axis(xDeg, {1, 0, 0}) * axis(zDeg, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  // A quaternion stores the half angle: 180 degrees about y gives about (0, 1, 0, 0).
  float h = deg * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates v without building a matrix; the shortcut holds only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  // Too short to carry a direction, so the result is the identity rotation.
  if (m < 1e-8f) return {};
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  // For nearly equal rotations sin(th) is close to zero, and dividing by it would lose precision,
  // so blend linearly and restore unit length.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as equal, and the cap at 1 keeps rounding from pushing acos
  // outside its domain. Unit inputs give 0 to 180 degrees.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz.
  float sinx = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // With x near +90 or -90 degrees, y and z turn about the same line and cannot be told apart, so
  // the whole turn goes to y and z becomes 0.
  if (std::fabs(sinx) >= 0.9999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinx) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  // fmod keeps the sign, so negative angles need one more turn: -30 becomes 330.
  auto wrap = [](float a) { a = std::fmod(a, 360.0f); return a < 0 ? a + 360.0f : a; };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

// Clamps and rounds each channel, with red in the top byte: opaque red packs to 0xFF0000FF, and
// 0.5 becomes 128.
uint32_t Color::ToRGBA8() const {
  auto c = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
  std::sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // blendKeys reads front() and back() unchecked, so neither list may stay empty; the fallback is
  // opaque white.
  if (colors_.empty()) colors_ = {{Color::white(), 0}};
  if (alphas_.empty()) alphas_ = {{1, 0}};
}

// Blends one channel picked by value. Keys must be sorted and not empty. With keys 0 at time 0 and
// 10 at time 0.5, t = 0.2 gives f = 0.4 and the result 4.
template <typename Key, typename F>
static auto blendKeys(const std::vector<Key>& keys, float t, F value) {
  if (t <= keys.front().time) return value(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * f;
    }
  }
  return value(keys.back());
}

Color Gradient::Evaluate(float t) const {
  float r = blendKeys(colors_, t, [](const ColorKey& k) { return k.color.r; });
  float g = blendKeys(colors_, t, [](const ColorKey& k) { return k.color.g; });
  float b = blendKeys(colors_, t, [](const ColorKey& k) { return k.color.b; });
  float a = blendKeys(alphas_, t, [](const AlphaKey& k) { return k.alpha; });
  return {r, g, b, a};
}

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::OutBack: {
      // c1 sets how far the curve overshoots: OutBack reaches about 1.088 at t = 0.5, and InBack
      // mirrors it with about -0.088.
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::InBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return c3 * t * t * t - c1 * t * t;
    }
    case Ease::OutBounce: {
      // Four parabolas of equal steepness, shifted so that they meet; the last ends at 0.015625 +
      // 0.984375 = 1.
      const float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
      if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic: {
      // The ends are returned exactly, since the formula would give about 1.0005 at t = 1.
      if (t == 0 || t == 1) return t;
      const float c4 = (2 * kPi) / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::Step: return t < 1 ? 0.0f : 1.0f;
  }
  return t;
}

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope falls back to 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t <= b.time) {
      float dt = b.time - a.time;
      if (dt <= 0) return b.value;
      float s = (t - a.time) / dt;
      float s2 = s * s, s3 = s2 * s;
      // Cubic Hermite weights. Tangents are slopes per unit of time, hence the factor dt below.
      // EaseInOut(0, 0, 1, 1) at t = 0.25 gives h01 = 0.15625.
      float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
      return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
  }
  return keys_.back().value;
}

namespace Mathf {
float RoundHalfEven(float v) { return std::nearbyint(v); }  // the default FE_TONEAREST mode rounds halves to even

// The shortest signed turn, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is 340
// - 360 = -20.
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when output has passed target as seen from current; it then lands on target instead of
  // swinging back.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}
}  // namespace Mathf

}  // namespace engine
