#pragma once
// Plays an AnimatorController on the object it is attached to: runs each layer's state machine, moves,
// turns, scales and tints the named parts the clips animate, fires clip events into the object's components
// (methods exposed by name) and runs the states' behaviours.
//
// Timing: every enabled animator advances once per frame before Update (a pre-update hook), by the game's
// frame time (or the real one with useUnscaledTime) times `speed`. LateUpdate code therefore sees this
// frame's pose and may override it. Play() takes effect at once for GetCurrentStateInfo; the state's enter
// behaviours and its events from the start time on run at the animator's next update.
//
// Pose: every property that any clip of the controller animates is owned by the animator: each update starts
// from the part's rest value (what it was when the animator first bound it), then each layer in order
// overrides the properties its current state animates, by the layer's weight. Properties no clip touches are
// left to the game.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/color_binding.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;

// A snapshot of what a layer plays.
struct AnimatorStateInfo {
  std::string name;      // "mazenje"
  std::string fullPath;  // "BaseLayer.mazenje"
  float normalizedTime = 0;  // 0..1 over one play; the whole part counts completed loops
  float length = 0;          // seconds one play lasts at the state's speed
  float speed = 1;
  bool loop = false;
  bool valid = false;        // false when the layer plays nothing
  // True for the state's own name and for "Layer.name".
  bool IsName(std::string_view n) const { return valid && (n == name || n == fullPath); }
};

class Animator : public Component {
 public:
  Animator();
  explicit Animator(AnimatorControllerPtr controller);
  explicit Animator(std::string_view controllerResource);
  ~Animator() override;

  // ---- the controller (one animator can swap between several, as the pet does per room) ----
  // Setting another controller starts it afresh: default states, default parameters and weights. Setting the
  // one already playing changes nothing. Parts the old controller animated and the new one doesn't return
  // to their rest values.
  void SetController(AnimatorControllerPtr controller);
  void SetController(std::string_view resourceName);
  const AnimatorControllerPtr& controller() const { return controller_; }

  float speed = 1;
  bool useUnscaledTime = false;
  // Off (the default): deactivating the object or disabling the animator puts every layer back to its
  // default state and every parameter to its default, as the pet's controllers expect when it reappears.
  bool keepStateOnDisable = false;

  // ---- states ----
  // Plays `state` ("name" or "Layer.name") on `layer` (-1: the first layer that has it) from `normalizedTime`.
  // With the default time a state that already plays keeps going, another one starts from 0. Cuts any
  // cross-fade. False (and a log line, once per name) when no such state exists.
  bool Play(std::string_view state, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // Like Play, but blends from the current state over `duration` seconds.
  bool CrossFade(std::string_view state, float duration, int layer = -1,
                 float normalizedTime = -std::numeric_limits<float>::infinity());
  // During a cross-fade the current state is the one being left; GetNextStateInfo gives the one coming.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // ---- layers ----
  int layerCount() const;
  int GetLayerIndex(std::string_view name) const;
  std::string GetLayerName(int layer) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // ---- parameters (an unknown name or a wrong type is logged once per controller and ignored) ----
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // A trigger stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // ---- binding ----
  // Event receivers are checked at the animator's first update after it was enabled or given a controller:
  // against this list when one is given, else against the methods the object's components expose at that
  // moment. A missing receiver is reported once per controller, naming the event's file and line.
  void SetKnownReceivers(std::vector<std::string> names);
  // Looks the parts up again (after parts were added or replaced) and re-checks receivers.
  void Rebind();

  // Runs one update of `deltaTime` seconds now, whether enabled or not (tools, tests, benchmarks).
  void Advance(float deltaTime);
  // What the frame hook runs: every enabled animator, by the frame's time.
  static void UpdateAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct StatePlay {
    int state = -1;
    float time = 0;      // normalised
    bool fresh = true;   // the next advance includes `time` itself (events at the start time fire)
  };
  struct LayerRuntime {
    StatePlay current;
    StatePlay next;          // destination of a cross-fade
    bool fading = false;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    float weight = 1;
    // Exit and enter behaviour calls that Play() and Reset() owe, run at the start of the next update:
    // (true, state) enters, (false, state) exits.
    std::vector<std::pair<bool, int>> owed;
  };
  struct PartBinding {
    Ref<GameObject> object;
    Transform* transform = nullptr;
    std::shared_ptr<const anim::ColorBinding> color;
    Vector3 restEuler{};
    bool resolved = false;
    bool position = false, rotation = false, scale = false, tint = false;
    int active = -1;  // binding of the active switch, or -1
  };

  void Reset();                    // default states, parameters and weights of the controller
  void EnsureBound();
  void Bind();
  void CheckReceivers();
  void RestoreParts();
  void UpdateLayer(int layer, float dt);
  void AdvancePlay(StatePlay& play, int layer, float dt, float& prevTime, bool& wasFresh);
  void Owe(LayerRuntime& layer, bool enter, int state);
  void Leave(LayerRuntime& layer, int state);
  bool ExitTimeReached(const AnimatorState& st, float prev, float now, bool inclusive, float exitTime) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void StartTransition(int layer, const AnimatorTransition& t);
  enum class Call { Enter, Update, Exit };
  void CallBehaviours(int layer, int state, float time, Call which);
  AnimatorStateInfo InfoFor(int layer, int state, float time) const;
  void Accumulate(const AnimatorState& st, float normalizedTime, float weight);
  void EvaluatePose();
  void WritePose();
  bool StartState(std::string_view state, int layer, float normalizedTime, float fade, const char* caller);
  int ParameterFor(std::string_view name, AnimatorParameterType type, const char* caller) const;
  std::string ObjectName() const;
  float ClipTime(const AnimatorState& st, float normalizedTime) const;

  struct RestValues {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    Color color;
    bool active = true;
    bool hasColor = false;
  };
  RestValues& RestFor(GameObject& go);

  AnimatorControllerPtr controller_;
  std::vector<LayerRuntime> layers_;
  std::vector<float> parameters_;
  std::vector<PartBinding> parts_;
  std::vector<float> rest_;       // per binding
  std::vector<float> pose_;       // per binding
  std::vector<float> fadeSum_;    // per binding, scratch for cross-fades
  std::vector<float> fadeWeight_; // per binding
  std::vector<int> touched_;      // scratch: bindings a fading layer wrote
  std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours_;  // [layer][state]
  struct FiredEvent {
    float time;  // normalised time of this occurrence
    const AnimationEvent* event;
  };
  std::vector<FiredEvent> fired_;
  std::optional<std::vector<std::string>> knownReceivers_;
  // Rest values outlive controller swaps, so a part keeps its true rest pose under every controller.
  std::vector<std::pair<Ref<GameObject>, RestValues>> restCache_;
  bool bound_ = false;
  bool receiversChecked_ = false;
  bool advancing_ = false;
  AnimatorControllerPtr pendingController_;
  bool hasPendingController_ = false;
};

}  // namespace engine
