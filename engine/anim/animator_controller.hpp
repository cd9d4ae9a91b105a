#pragma once
// An animation state machine read from a JSON file under assets/animators (format: assets/animators/README.md):
// parameters, clips, and layers of states joined by transitions. Immutable once loaded and shared by every
// Animator that plays it. Mistakes in the file are reported once, as "file:line: message", through the debug
// log and errors(); whatever is still sound keeps working.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1; ints: whole numbers
  SourceLocation where;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int to = -1;  // state index in the same layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;       // normalised time of the source state
  float duration = 0;       // cross-fade in seconds; 0 cuts
  float offset = 0;         // normalised time the destination starts at
  bool canTransitionToSelf = false;  // any-state transitions only
  SourceLocation where;
};

// An event placed on a state's timeline (normalised time), from its clip or from the state itself.
struct StateEvent {
  float normalizedTime = 0;
  const AnimationEvent* event = nullptr;
};

struct AnimatorState {
  std::string name;
  std::string fullPath;  // "Layer.name"
  int clip = -1;         // index into clips(), -1 for an empty state
  float length = 1;      // seconds at speed 1
  float speed = 1;
  bool loop = false;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> behaviours;  // names registered with RegisterStateBehaviour
  std::vector<StateEvent> events;       // sorted by time
  std::vector<AnimationEvent> ownEvents;  // events written on the state rather than its clip
  SourceLocation where;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  int defaultState = -1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  SourceLocation where;
};

// One animated float of one part: what clips write and what an Animator resolves to a transform.
struct AnimBinding {
  int part = -1;  // index into parts()
  AnimChannel channel = AnimChannel::PositionX;
};

// A part path and, per channel, the binding that animates it (or -1).
struct AnimPart {
  std::string path;  // relative to the animator's object; "" is the object itself
  int bindings[kAnimChannelCount];
  SourceLocation where;  // first track that named it
  bool HasAny(AnimChannel from, AnimChannel to) const;
};

class AnimatorController {
 public:
  // Loads "animators/pet_default" (or any resource name) once per process; later calls share the result.
  // A missing or broken file gives a controller with no layers and the reason in errors().
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourceName);
  // Reads a controller from text; `sourceName` is what error messages call the file. Not cached.
  static std::shared_ptr<const AnimatorController> FromText(std::string_view text, std::string sourceName);
  static void ClearCache();

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  const std::vector<AnimPart>& parts() const { return parts_; }
  const std::vector<AnimBinding>& bindings() const { return bindings_; }

  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;
  // "name" in the given layer (or the first layer that has it when layer < 0), or "Layer.name".
  // Returns false when nothing matches.
  bool ResolveState(std::string_view name, int layerHint, int& layerOut, int& stateOut) const;

  // Every problem found so far: while loading, and later while binding animators to objects.
  const std::vector<std::string>& errors() const { return errors_; }
  // "file:line: " for a place in the sources ("file: " when the line is unknown).
  std::string Where(const SourceLocation& at) const;
  // Logs `message` and keeps it in errors(), the first time `key` is reported for this controller.
  void ReportOnce(const std::string& key, const std::string& message) const;

 private:
  friend class AnimatorControllerLoader;
  std::string name_;
  std::vector<std::string> files_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::vector<AnimationClip> clips_;
  std::vector<AnimPart> parts_;
  std::vector<AnimBinding> bindings_;
  std::unordered_map<std::string, int> parameterIndex_;
  std::vector<std::unordered_map<std::string, int>> stateIndex_;
  // Binding problems surface while the game runs; the controller is shared, so it remembers what it said.
  mutable std::vector<std::string> errors_;
  mutable std::set<std::string> reported_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
