#pragma once
// A clip: keyframed float channels of named parts and events at clip times. Compiled from data by the
// controller loader; an Animator evaluates it against the parts it resolved.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/message.hpp"

namespace engine {

// One animatable float of a part. Position, rotation (Euler degrees) and scale are local to the parent.
enum class AnimChannel : uint8_t {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,
  ScaleX, ScaleY, ScaleZ,
  ColorR, ColorG, ColorB, ColorA,
  Active,
  Count
};
inline constexpr int kAnimChannelCount = static_cast<int>(AnimChannel::Count);

// Where a definition came from, for error messages.
struct SourceLocation {
  int file = -1;  // index into the controller's source files
  int line = 0;
};

struct Keyframe {
  float time = 0;   // seconds into the clip
  float value = 0;
  Ease ease = Ease::Linear;  // shapes the segment that arrives at this key
};

struct AnimationCurveTrack {
  int binding = -1;  // index into the controller's bindings (part path + channel)
  std::vector<Keyframe> keys;
  SourceLocation where;
  // Holds the first value before the first key and the last value after the last one.
  float Evaluate(float seconds) const;
};

struct AnimationEvent {
  float time = 0;            // seconds into the clip
  std::string function;      // method exposed by a component of the animator's object
  MessageArg argument;       // nothing, an int, a float or a text
  SourceLocation where;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationCurveTrack> tracks;
  std::vector<AnimationEvent> events;
  SourceLocation where;
};

}  // namespace engine
