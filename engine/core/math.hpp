/*
 * Provides value types for vectors, rotations, rectangles and colours, along with gradients,
 * easing, keyframe curves and scalar helpers. Short operations are inline, many of them constexpr,
 * while longer ones are only declared here. Angles are passed and returned in degrees and turn
 * into radians only around the trigonometric calls. The Lerp functions clamp their factor to 0..1,
 * whereas the LerpUnclamped ones extrapolate. Gradient and AnimationCurve order their keys on
 * construction, and their Evaluate methods depend on that order.
 */
#pragma once
// Small vector, quaternion and colour types with the helpers the game code leans on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Apply kDeg2Rad before std::sin or std::cos, and kRad2Deg to what std::acos, std::asin or
// std::atan2 return.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the floats exactly, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths: (3, 4) gives 25, to be tested against a
  // squared radius such as 5 * 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // A vector no longer than 1e-5 yields zero instead of being divided by almost nothing, so the
  // result is not certain to have length 1.
  Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // t is clamped, so the result stays between a and b: from 0 to 10, t = 1.5 gives 10.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the implicit 2D/3D mixing game code expects
  // Explicit because it drops z, while the conversion from Vector2 loses nothing and is implicit.
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments matters: Cross(right(), up()) is forward(), and swapping them flips
  // the sign.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Multiplies component by component; operator* takes only a scalar.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // t outside 0..1 goes past the ends: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A half-line from origin along direction (normalised by the code that builds it).
struct Ray {
  Vector3 origin{};
  Vector3 direction{0, 0, 1};
  // distance is a true length only while direction has length 1; with direction (0, 0, 2), a
  // distance of 3 lands 6 away.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  // All four edges count as inside: a rectangle at (0, 0) of size 10 by 10 contains (10, 10).
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // Strict comparisons, unlike Contains: rectangles that merely share an edge do not overlap, so
  // neighbouring tiles stay separate.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A rotation, the identity by default. Rotating a vector, Inverse and Angle all assume unit
// length; long chains of products drift from it through rounding, which normalized() corrects.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {}; }
  // Rotation in degrees about z, then x, then y (the usual order for Euler angles in this engine).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static float Angle(Quaternion a, Quaternion b);
  Vector3 eulerAngles() const;
  // a * b turns by b first and then by a, so swapping the operands generally changes the result.
  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;
  // This is the conjugate, which equals the inverse only at unit length; it avoids a division.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;
  // Compares components, so q and -q are unequal although they turn alike; use Angle to compare
  // rotations.
  constexpr bool operator==(const Quaternion&) const = default;
};

// Channels are floats, normally 0..1, and opaque white by default. Arithmetic may leave that
// range, as only ToRGBA8 clamps.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Takes the low 24 bits as red, green and blue, and the opacity from alpha: 0xFF8000 gives r =
    // 1, g = 128 / 255 (about 0.502) and b = 0.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Tints channel by channel: white leaves the other colour as it is, and black zeroes its red,
  // green and blue.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  uint32_t ToRGBA8() const;
};

// Colour keys and alpha keys over 0..1, evaluated by blending the two neighbouring keys.
class Gradient {
 public:
  struct ColorKey { Color color; float time; };
  struct AlphaKey { float alpha; float time; };
  Gradient() = default;
  Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  Color Evaluate(float t) const;

 private:
  // A default gradient is opaque white throughout and already has keys, which Evaluate needs.
  std::vector<ColorKey> colors_{{Color::white(), 0}, {Color::white(), 1}};
  std::vector<AlphaKey> alphas_{{1, 0}, {1, 1}};
};

// Easing functions map 0..1 to 0..1 (some overshoot); used by tweens and animation keyframes.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InBack, OutBounce, OutElastic, InOutSine, Step };
float Evaluate(Ease ease, float t);

// A curve of keyframes with cubic Hermite tangents, evaluated like a designer's easing curve.
class AnimationCurve {
 public:
  // Tangents are slopes in value per unit of time. The segment ending at a key uses its inTangent,
  // the one starting there its outTangent; left at 0, the curve is flat at the key.
  struct Key { float time, value, inTangent = 0, outTangent = 0; };
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  float Evaluate(float t) const;
  // Sorted by time, which may differ from the order passed to the constructor.
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

namespace Mathf {
// As with std::clamp, lo must not exceed hi.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to 0..1; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Moves at most maxDelta and ends exactly on target: from 0 to 5 in steps of 2 it gives 2, 4, 5.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// True when the difference is below a millionth of the larger magnitude, with a floor of eight float steps.
// Equal values always are: with denormals flushed to zero (libSoundTouch's fast-math start-up turns that on
// for the whole process) the floor itself reads as zero.
inline bool Approximately(float a, float b) {
  return a == b || std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
}
// Banker's rounding: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float v);
inline int RoundToInt(float v) { return static_cast<int>(RoundHalfEven(v)); }
// Rounds down for negative values too: -1.2 gives -2, where a plain cast would give -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Wraps t into 0..length, also below zero: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding at the ends. length must not be zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Runs up to length and back down: with length 3, t = 4 gives 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) { t = Repeat(t, length * 2); return length - std::fabs(t - length); }
// Zero counts as positive, so the result is never 0 and can serve as a direction factor.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
float DeltaAngle(float current, float target);
// velocity is both input and output: keep one variable per smoothed value between calls, and start
// it at 0 for a value at rest.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
}  // namespace Mathf

}  // namespace engine
