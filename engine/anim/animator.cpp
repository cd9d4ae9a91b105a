/*
 * Runs layered state machines over keyframed clips and writes the blended result to the parts of a
 * game object. A pre-update hook advances the enabled animators once per call: each binds to its
 * object if needed, steps its layers, sends the clip events that came due, then mixes the pose and
 * writes it. Calls such as Play or SetTrigger change only layer or parameter state, which the next
 * Advance acts on, while SetController also writes a pose at once. Evaluating or writing a pose
 * needs a completed bind, because the pose arrays and part list are sized there.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {
namespace {

// Raw pointers in enabling order, which is also the update order. OnDisable and the destructor
// both take the animator out, so the list holds no pointer to a dead one.
std::vector<Animator*>& enabledAnimators() {
  static std::vector<Animator*> list;
  return list;
}

// The flag keeps this to one hook for the whole process; a second would advance each animator
// twice per frame.
void installFrameHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddPreUpdateHook("animators", [] { Animator::UpdateAll(); });
}

// Does nothing when the animator is not listed, so it may run on disable and again on destruction.
void unregister(Animator* a) {
  auto& list = enabledAnimators();
  list.erase(std::remove(list.begin(), list.end(), a), list.end());
}

// Maps degrees into (-180, 180]: 350 becomes -10 and -190 becomes 170. fmod leaves a value between
// -360 and 360, so one correction is enough. Poses mix linearly on the plain numbers, so halfway
// from 350 to 0 would be 175, while from -10 it is -5.
float normalizeAngle(float deg) {
  deg = std::fmod(deg, 360.0f);
  if (deg > 180.0f) deg -= 360.0f;
  if (deg <= -180.0f) deg += 360.0f;
  return deg;
}

std::string inQuotes(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '\'';
  out += s;
  out += '\'';
  return out;
}

// Loop occurrences k + at of an event inside the window from `prev` to `now` (either direction).
int occurrences(float at, float prev, float now, bool inclusive, bool loop, float* first) {
  // The window leaves out its start and includes its end, so an event on the border of two updates
  // fires once. Only an inclusive window takes the start too, which lets an event at the entry
  // time fire.
  if (!loop) {
    bool in = now >= prev ? (inclusive ? at >= prev : at > prev) && at <= now
                          : (inclusive ? at <= prev : at < prev) && at >= now;
    *first = at;
    return in ? 1 : 0;
  }
  int count = 0;
  constexpr int kMaxPerUpdate = 64;  // a runaway speed should not flood the receivers
  if (now >= prev) {
    // k is the first pass whose occurrence lies past prev. With at 0.25, prev 0.9 and now 2.3, k
    // is floor(0.65) + 1 = 1, so first is 1.25 and 2.25 follows, a count of 2.
    double k = inclusive ? std::ceil(prev - at) : std::floor(prev - at) + 1;
    *first = static_cast<float>(k + at);
    for (; k + at <= now && count < kMaxPerUpdate; k += 1) ++count;
  } else {
    // The mirror image for playing backwards: with at 0.25, prev 1.5 and now 0.1, k is ceil(1.25)
    // - 1 = 1, giving 1.25 and then 0.25.
    double k = inclusive ? std::floor(prev - at) : std::ceil(prev - at) - 1;
    *first = static_cast<float>(k + at);
    for (; k + at >= now && count < kMaxPerUpdate; k -= 1) ++count;
  }
  // Occurrences above the cap are dropped, not postponed, since the next window starts at now.
  return count;
}

}  // namespace

// ---- construction and life ----

Animator::Animator() { installFrameHook(); }

Animator::Animator(AnimatorControllerPtr controller) : Animator() { SetController(std::move(controller)); }

Animator::Animator(std::string_view controllerResource) : Animator() { SetController(controllerResource); }

Animator::~Animator() { unregister(this); }

// The search keeps an animator from being listed, and so advanced, twice. Clearing bound_ makes
// the next update look up the parts again, as the hierarchy may have changed while disabled.
void Animator::OnEnable() {
  auto& list = enabledAnimators();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  bound_ = false;
}

// Reset rewinds states and parameters only; the parts keep the pose last written to them.
void Animator::OnDisable() {
  unregister(this);
  if (!keepStateOnDisable) Reset();
}

std::string Animator::ObjectName() const { return gameObject() ? gameObject()->name : std::string("?"); }

void Animator::SetController(std::string_view resourceName) { SetController(AnimatorController::Load(resourceName)); }

// Setting the controller already in use changes nothing, so playback and parameters go on
// undisturbed.
void Animator::SetController(AnimatorControllerPtr controller) {
  if (controller == controller_) return;
  if (advancing_) {
    // An event or behaviour swapped the controller mid-update; finish the update on the old one first.
    pendingController_ = std::move(controller);
    // A separate flag is needed because a null controller is a valid request: it clears the
    // animator.
    hasPendingController_ = true;
    return;
  }
  // Must come before controller_ is replaced, because WritePose pairs the bound parts with the
  // part list of the controller that bound them.
  RestoreParts();
  controller_ = std::move(controller);
  bound_ = false;
  Reset();
  // Show the new default pose at once, so the frame rendered after the swap is not a frame of rest pose.
  if (controller_ && isActiveAndEnabled()) {
    EnsureBound();
    EvaluatePose();
    WritePose();
  }
}

// Puts each layer in its default state at time 0 and the parameters at their defaults. Without a
// controller both lists stay empty. Binding and parts are left alone.
void Animator::Reset() {
  layers_.clear();
  parameters_.clear();
  if (!controller_) return;
  const auto& layers = controller_->layers();
  layers_.resize(layers.size());
  for (size_t l = 0; l < layers.size(); ++l) {
    LayerRuntime& L = layers_[l];
    L.weight = layers[l].defaultWeight;
    L.current = {layers[l].defaultState, 0, true};
    // The entry is owed, not called, because behaviours may not be created yet; the next
    // UpdateLayer delivers it.
    if (L.current.state >= 0) L.owed.push_back({true, L.current.state});
  }
  for (const auto& p : controller_->parameters()) parameters_.push_back(p.defaultValue);
}

// ---- binding ----

Animator::RestValues& Animator::RestFor(GameObject& go) {
  // Rest values are read once per object and reused by later binds. Reading them again would take
  // a pose this animator wrote for the rest pose.
  for (auto& [ref, rest] : restCache_)
    if (ref.get() == &go) return rest;
  RestValues r;
  Transform* t = go.transform();
  r.position = t->localPosition;
  Vector3 e = t->localEulerAngles();
  r.euler = {normalizeAngle(e.x), normalizeAngle(e.y), normalizeAngle(e.z)};
  r.scale = t->localScale;
  r.active = go.activeSelf();
  restCache_.emplace_back(Ref<GameObject>(&go), r);
  // Use the reference before the next RestFor call, which may append to the cache.
  return restCache_.back().second;
}

// The list replaces the component lookup in CheckReceivers only; events are still sent to the
// object's components. Dropping the binding makes that check run again with the new names.
void Animator::SetKnownReceivers(std::vector<std::string> names) {
  knownReceivers_ = std::move(names);
  bound_ = false;
}

// Binds now and not at the next update. Objects still alive keep their cached rest values.
void Animator::Rebind() {
  bound_ = false;
  EnsureBound();
}

void Animator::EnsureBound() {
  if (!bound_ && controller_ && gameObject()) Bind();
}

// Looks up the controller's parts below this object, fills in their rest values and creates the
// state behaviours. Whatever a behaviour instance had stored is gone after a rebind, since the
// lists are rebuilt.
void Animator::Bind() {
  const AnimatorController& c = *controller_;
  GameObject* self = gameObject();
  const auto& parts = c.parts();
  const auto& bindings = c.bindings();
  parts_.assign(parts.size(), {});
  // These arrays have one slot per controller binding and are indexed by a track's binding number.
  rest_.assign(bindings.size(), 0.0f);
  pose_.assign(bindings.size(), 0.0f);
  fadeSum_.assign(bindings.size(), 0.0f);
  fadeWeight_.assign(bindings.size(), 0.0f);
  touched_.clear();
  // Entries for objects that were freed would never match again.
  restCache_.erase(std::remove_if(restCache_.begin(), restCache_.end(), [](const auto& e) { return !e.first; }),
                   restCache_.end());

  for (size_t i = 0; i < parts.size(); ++i) {
    const AnimPart& ap = parts[i];
    // An empty path means the animator's own object.
    Transform* t = ap.path.empty() ? self->transform() : self->transform()->Find(ap.path);
    if (!t) {
      c.ReportOnce("part:" + ap.path, c.Where(ap.where) + "part " + inQuotes(ap.path) + " not found under " +
                                          inQuotes(self->name) + "; its tracks are skipped");
      // The entry stays in parts_ unresolved, so that index i still matches the controller's part
      // i. WritePose skips it.
      continue;
    }
    GameObject& go = *t->gameObject();
    PartBinding& pb = parts_[i];
    pb.object = &go;
    pb.transform = t;
    pb.resolved = true;
    RestValues& rest = RestFor(go);
    pb.restEuler = rest.euler;
    pb.position = ap.HasAny(AnimChannel::PositionX, AnimChannel::PositionZ);
    pb.rotation = ap.HasAny(AnimChannel::RotationX, AnimChannel::RotationZ);
    pb.scale = ap.HasAny(AnimChannel::ScaleX, AnimChannel::ScaleZ);
    pb.tint = ap.HasAny(AnimChannel::ColorR, AnimChannel::ColorA);
    // Unlike the flags above, this holds the binding index itself, negative when the part has no
    // Active track.
    pb.active = ap.bindings[static_cast<int>(AnimChannel::Active)];
    if (pb.tint) {
      Color now;
      pb.color = anim::FindColorBinding(go, now);
      // The colour is captured on the first bind that finds one, so a later bind does not take a
      // tinted colour for the rest colour.
      if (pb.color && !rest.hasColor) {
        rest.color = now;
        rest.hasColor = true;
      }
      if (!pb.color) {
        // WritePose uses pb.color without checking it, so tint may stay set only when a colour
        // binding was found.
        pb.tint = false;
        c.ReportOnce("color:" + ap.path,
                     c.Where(ap.where) + "part " + inQuotes(ap.path.empty() ? self->name : ap.path) +
                         " has nothing to tint: no colour binding (anim::SetColorBinding) answers for it");
      }
    }
    // The order must match AnimChannel, as the loop below uses the channel number as the index.
    // Active becomes 1 or 0 so that it can blend like the other floats.
    const float values[kAnimChannelCount] = {rest.position.x, rest.position.y, rest.position.z, rest.euler.x,
                                             rest.euler.y,    rest.euler.z,    rest.scale.x,    rest.scale.y,
                                             rest.scale.z,    rest.color.r,    rest.color.g,    rest.color.b,
                                             rest.color.a,    rest.active ? 1.0f : 0.0f};
    for (int ch = 0; ch < kAnimChannelCount; ++ch)
      if (ap.bindings[ch] >= 0) rest_[static_cast<size_t>(ap.bindings[ch])] = values[ch];
  }

  const auto& layers = c.layers();
  behaviours_.clear();
  // Indexed by layer and then by state, in the controller's order, which is how CallBehaviours
  // finds a list.
  behaviours_.resize(layers.size());
  for (size_t l = 0; l < layers.size(); ++l) {
    behaviours_[l].resize(layers[l].states.size());
    for (size_t s = 0; s < layers[l].states.size(); ++s) {
      const AnimatorState& st = layers[l].states[s];
      for (const auto& name : st.behaviours) {
        // An unknown name is reported and skipped; the state's other behaviours are still created.
        if (auto b = CreateStateBehaviour(name)) behaviours_[l][s].push_back(std::move(b));
        else
          c.ReportOnce("behaviour:" + name, c.Where(st.where) + "state " + inQuotes(st.fullPath) +
                                                " names unknown behaviour " + inQuotes(name) +
                                                " (nothing registered with RegisterStateBehaviour)");
      }
    }
  }
  bound_ = true;
  receiversChecked_ = false;
}

// Run at the first update after binding rather than at the bind itself, so that components added to the
// object right after the animator (or woken later in the same frame) count.
void Animator::CheckReceivers() {
  // Set once per bind, so the search through states and components is not repeated on each update.
  receiversChecked_ = true;
  const AnimatorController& c = *controller_;
  GameObject* self = gameObject();
  for (const auto& layer : c.layers())
    for (const auto& st : layer.states)
      for (const StateEvent& se : st.events) {
        const std::string& fn = se.event->function;
        bool known = false;
        if (knownReceivers_) {
          known = std::find(knownReceivers_->begin(), knownReceivers_->end(), fn) != knownReceivers_->end();
        } else {
          for (const auto& comp : self->components())
            if (comp->HasMethod(fn)) {
              known = true;
              break;
            }
        }
        if (!known)
          c.ReportOnce("receiver:" + fn, c.Where(se.event->where) + "event " + inQuotes(fn) + " of state " +
                                             inQuotes(st.fullPath) + " has no receiver: " +
                                             (knownReceivers_ ? "it is not among the receivers listed for "
                                                              : "no component exposes a method of that name on ") +
                                             inQuotes(self->name));
      }
}

// Parts the outgoing controller animated go back to rest; the incoming one takes over its own next update.
void Animator::RestoreParts() {
  // Without a bind there are no rest values and no parts to write them to.
  if (!controller_ || !bound_) return;
  pose_ = rest_;
  WritePose();
}

// ---- playing ----

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // A fade of 0 makes StartState switch at once.
  return StartState(state, layer, normalizedTime, 0, "Play");
}

bool Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  // A negative duration counts as 0 and switches at once, as Play does.
  return StartState(state, layer, normalizedTime, std::max(0.0f, duration), "CrossFade");
}

// Play and CrossFade may be called at moments when behaviours should not run, so enter and exit
// calls queue here until UpdateLayer delivers them in order.
void Animator::Owe(LayerRuntime& L, bool enter, int state) {
  if (state >= 0) L.owed.push_back({enter, state});
}

void Animator::Leave(LayerRuntime& L, int state) {
  if (state < 0) return;
  // Leaving a state whose entry has not run yet cancels the entry instead of owing an exit.
  for (auto it = L.owed.rbegin(); it != L.owed.rend(); ++it)
    if (it->second == state) {
      // Only the newest entry for the state decides. With Play A and then Play B before an update,
      // A's pending entry is erased and A's behaviours see neither an enter nor an exit.
      if (it->first) {
        // A reverse iterator's base() points one element further on, so next(it).base() is the
        // element that it refers to.
        L.owed.erase(std::next(it).base());
        return;
      }
      break;
    }
  Owe(L, false, state);
}

// Changes the layer at once, so state queries see the new state straight away, while its
// behaviours hear of it at the next update. Returns false, after logging or reporting, when there
// is no controller or no such state.
bool Animator::StartState(std::string_view state, int layer, float normalizedTime, float fade, const char* caller) {
  if (!controller_) {
    Debug::Log(std::string("Animator.") + caller + "(" + inQuotes(state) + ") on " + inQuotes(ObjectName()) +
               ": the animator has no controller");
    return false;
  }
  int l = -1, s = -1;
  // The upper bound is checked here; a negative layer goes on to ResolveState, which fills in the
  // layer and state to use.
  if (layer >= static_cast<int>(layers_.size()) || !controller_->ResolveState(state, layer, l, s)) {
    controller_->ReportOnce("play:" + std::string(state) + "@" + std::to_string(layer),
                            controller_->Where({0, 0}) + caller + "(" + inQuotes(state) +
                                (layer >= 0 ? ", layer " + std::to_string(layer) : std::string()) + ") on " +
                                inQuotes(ObjectName()) + ": no such state");
    return false;
  }
  LayerRuntime& L = layers_[static_cast<size_t>(l)];
  // Negative infinity means that no time was given. A finite time, 0 included, restarts the state
  // even when it is already playing.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    // The default time keeps a state that is already playing (or already coming) where it is.
    if (L.fading ? L.next.state == s : L.current.state == s) return true;
    normalizedTime = 0;
  }
  if (L.fading) {
    // A new request settles the running fade: its destination is what plays now.
    Leave(L, L.current.state);
    // The destination carries on from the time it had reached during the fade.
    L.current = L.next;
    L.fading = false;
  }
  // A fade needs a state to fade from, so a layer without one switches at once.
  if (fade <= 0 || L.current.state < 0) {
    Leave(L, L.current.state);
    L.current = {s, normalizedTime, true};
    Owe(L, true, s);
  } else {
    // The old state stays in current during the fade. Its exit is called by UpdateLayer when the
    // fade completes, so only the entry is owed here.
    L.next = {s, normalizedTime, true};
    L.fading = true;
    L.fadeDuration = fade;
    L.fadeElapsed = 0;
    Owe(L, true, s);
  }
  return true;
}

// ---- state info and layers ----

AnimatorStateInfo Animator::InfoFor(int layer, int state, float time) const {
  // Returned as it is, without valid being set, when there is no controller or an index is out of
  // range.
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size()) || state < 0) return info;
  const AnimatorState& st = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  info.name = st.name;
  info.fullPath = st.fullPath;
  info.normalizedTime = time;
  info.speed = st.speed;
  // Seconds for one pass at the state's own speed: length 2 at speed -2 gives 1. Speed 0 would
  // divide by zero, so the plain length is reported. The animator's speed is not included.
  info.length = st.speed != 0 ? st.length / std::fabs(st.speed) : st.length;
  info.loop = st.loop;
  info.valid = true;
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  return InfoFor(layer, L.current.state, L.current.time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  // There is a next state only during a fade; otherwise the info is empty.
  return L.fading ? InfoFor(layer, L.next.state, L.next.time) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<size_t>(layer)].fading;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return {};
  return controller_->layers()[static_cast<size_t>(layer)].name;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    if (controller_)
      controller_->ReportOnce("weight:" + std::to_string(layer),
                              controller_->Where({0, 0}) + "SetLayerWeight(" + std::to_string(layer) + ") on " +
                                  inQuotes(ObjectName()) + ": no such layer");
    return;
  }
  // Used the next time the pose is evaluated. A weight of 0 takes the layer out of the pose, but
  // its states, events and transitions still run.
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layers_[static_cast<size_t>(layer)].weight;
}

// ---- parameters ----

int Animator::ParameterFor(std::string_view name, AnimatorParameterType type, const char* caller) const {
  // Returns the parameter's index, or -1 when the name is unknown or the type differs. Setters
  // then do nothing and getters return false or 0, so GetBool on a trigger gives false even when
  // it is set.
  if (!controller_) return -1;
  int p = controller_->FindParameter(name);
  if (p < 0) {
    controller_->ReportOnce("param:" + std::string(name),
                            controller_->Where({0, 0}) + caller + "(" + inQuotes(name) + ") on " + inQuotes(ObjectName()) +
                                ": the controller has no such parameter");
    return -1;
  }
  if (controller_->parameters()[static_cast<size_t>(p)].type != type) {
    controller_->ReportOnce("paramtype:" + std::string(name) + ":" + caller,
                            controller_->Where(controller_->parameters()[static_cast<size_t>(p)].where) + caller + "(" +
                                inQuotes(name) + ") on " + inQuotes(ObjectName()) +
                                ": the parameter is of another type");
    return -1;
  }
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  int p = ParameterFor(name, AnimatorParameterType::Bool, "SetBool");
  // Parameters of all types share one float array, which lets ConditionsHold compare them the same
  // way.
  if (p >= 0) parameters_[static_cast<size_t>(p)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  int p = ParameterFor(name, AnimatorParameterType::Bool, "GetBool");
  return p >= 0 && parameters_[static_cast<size_t>(p)] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  int p = ParameterFor(name, AnimatorParameterType::Int, "SetInteger");
  // A float holds whole numbers exactly up to 16777216.
  if (p >= 0) parameters_[static_cast<size_t>(p)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  int p = ParameterFor(name, AnimatorParameterType::Int, "GetInteger");
  return p >= 0 ? static_cast<int>(parameters_[static_cast<size_t>(p)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  int p = ParameterFor(name, AnimatorParameterType::Float, "SetFloat");
  if (p >= 0) parameters_[static_cast<size_t>(p)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int p = ParameterFor(name, AnimatorParameterType::Float, "GetFloat");
  return p >= 0 ? parameters_[static_cast<size_t>(p)] : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  int p = ParameterFor(name, AnimatorParameterType::Trigger, "SetTrigger");
  // Stays set over any number of updates until a transition that names it is taken, ResetTrigger
  // is called or the animator is reset.
  if (p >= 0) parameters_[static_cast<size_t>(p)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  int p = ParameterFor(name, AnimatorParameterType::Trigger, "ResetTrigger");
  if (p >= 0) parameters_[static_cast<size_t>(p)] = 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  int p = ParameterFor(name, AnimatorParameterType::Trigger, "GetTrigger");
  return p >= 0 && parameters_[static_cast<size_t>(p)] != 0;
}
bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// ---- the update ----

void Animator::UpdateAll() {
  static std::vector<Ref<Animator>> snapshot;
  // Callbacks may enable, disable or destroy animators, which would upset a loop over the live
  // list. The references turn null for destroyed ones, and the enabled check is made again just
  // before each Advance. Animators enabled meanwhile wait for the next frame.
  snapshot.assign(enabledAnimators().begin(), enabledAnimators().end());
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (auto& ref : snapshot)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->Advance(a->useUnscaledTime ? unscaled : scaled);
  snapshot.clear();
}

void Animator::Advance(float deltaTime) {
  // Also stops a behaviour or event receiver from starting a second update inside this one, which
  // would clear fired_ while it is being read.
  if (!controller_ || advancing_) return;
  AnimatorControllerPtr keep = controller_;  // events may swap controllers; what they point into stays alive
  advancing_ = true;
  EnsureBound();
  if (!receiversChecked_) CheckReceivers();
  fired_.clear();
  // A negative speed plays the layers backwards, and 0 freezes both states and fades.
  const float dt = deltaTime * speed;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) UpdateLayer(l, dt);
  GameObject* self = gameObject();
  // Events go out after all layers have moved and before the pose is evaluated, so a receiver that
  // calls Play still affects this update's pose.
  for (const FiredEvent& f : fired_) {
    const AnimationEvent* e = f.event;
    if (self->SendMessage(e->function, e->argument)) continue;
    keep->ReportOnce("receiver:" + e->function, keep->Where(e->where) + "event " + inQuotes(e->function) +
                                                    " has no receiver: no component exposes a method of that "
                                                    "name on " + inQuotes(self->name));
  }
  fired_.clear();
  EvaluatePose();
  WritePose();
  // Must be cleared before the waiting swap, or SetController would only put it off again.
  advancing_ = false;
  if (hasPendingController_) {
    hasPendingController_ = false;
    SetController(std::move(pendingController_));
    pendingController_.reset();
  }
}

void Animator::CallBehaviours(int layer, int state, float time, Call which) {
  if (state < 0 || layer >= static_cast<int>(behaviours_.size())) return;
  auto& list = behaviours_[static_cast<size_t>(layer)];
  if (state >= static_cast<int>(list.size()) || list[static_cast<size_t>(state)].empty()) return;
  // Built once before the loop, so the behaviours of a state get the same info even if one of them
  // changes the layer.
  AnimatorStateInfo info = InfoFor(layer, state, time);
  for (auto& b : list[static_cast<size_t>(state)]) {
    switch (which) {
      case Call::Enter: b->OnStateEnter(*this, info, layer); break;
      case Call::Update: b->OnStateUpdate(*this, info, layer); break;
      case Call::Exit: b->OnStateExit(*this, info, layer); break;
    }
  }
}

// Moves one state forward and collects its due events. Time counts passes, not seconds, and a
// looping state keeps counting: 2.3 is 30% into the third pass.
void Animator::AdvancePlay(StatePlay& play, int layer, float dt, float& prevTime, bool& wasFresh) {
  const AnimatorState& st = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(play.state)];
  const float prev = play.time;
  // A step of 0.5 s at speed 1 in a state of length 2 adds 0.25.
  float now = prev + dt * st.speed / st.length;
  // Only the lower end is held. Time may run past 1 so that exit times above 1 can be reached;
  // ClipTime holds the pose at the end.
  if (!st.loop && now < 0) now = 0;
  // Marks where this state's events begin, so the sort below leaves those of other states and
  // layers in place.
  const size_t from = fired_.size();
  const float step = now >= prev ? 1.0f : -1.0f;
  for (const StateEvent& se : st.events) {
    float first;
    int n = occurrences(se.normalizedTime, prev, now, play.fresh, st.loop, &first);
    // Events at 0.1 and 0.9 in a window from 0.8 to 1.2 are added as 1.1 and 0.9; the sort then
    // puts 0.9 first.
    for (int i = 0; i < n; ++i) fired_.push_back({first + step * static_cast<float>(i), se.event});
  }
  // A window that wraps a loop holds the end of one pass and the start of the next: keep them in play order.
  std::stable_sort(fired_.begin() + static_cast<std::ptrdiff_t>(from), fired_.end(),
                   [step](const FiredEvent& a, const FiredEvent& b) { return a.time * step < b.time * step; });
  // The old time and the fresh flag go back to the caller, which tests exit times over the same
  // window as the events.
  prevTime = prev;
  wasFresh = play.fresh;
  play.time = now;
  play.fresh = false;
}

bool Animator::ExitTimeReached(const AnimatorState& st, float prev, float now, bool inclusive, float exitTime) const {
  // Here the exit stays open once reached, so a condition that comes true later can still use it.
  if (!st.loop || exitTime >= 1) return now >= exitTime;
  // A looping state offers the exit once per loop, when that loop passes the exit time.
  float first;
  // With exit time 0.75, the window from 1.7 to 1.8 passes 1.75 and offers the exit; the next
  // chance is at 2.75. Conditions must hold in that same update.
  return occurrences(exitTime, prev, now, inclusive, true, &first) > 0;
}

// All conditions must hold, and an empty list holds at once.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    float v = parameters_[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      case ConditionMode::Equals: ok = v == c.threshold; break;
      case ConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Clears only the triggers this transition names; others stay set for later transitions.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  const auto& params = controller_->parameters();
  for (const auto& c : t.conditions)
    if (params[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      parameters_[static_cast<size_t>(c.parameter)] = 0;
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
  LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  // Done before the callbacks, so a trigger that a behaviour sets on enter or exit is not wiped.
  ConsumeTriggers(t);
  if (t.duration <= 0) {
    // Copied because current is overwritten before the callbacks, which then already see the new
    // state when they query the animator.
    StatePlay left = L.current;
    L.current = {t.to, t.offset, true};
    CallBehaviours(layer, left.state, left.time, Call::Exit);
    CallBehaviours(layer, t.to, t.offset, Call::Enter);
  } else {
    // With a fade the destination's enter comes now and the old state's exit when the fade ends,
    // the reverse of the order in an immediate switch.
    L.next = {t.to, t.offset, true};
    L.fading = true;
    L.fadeDuration = t.duration;
    L.fadeElapsed = 0;
    CallBehaviours(layer, t.to, t.offset, Call::Enter);
  }
}

// Delivers owed calls, moves the playing states, runs their update callbacks, and then either
// finishes a fade or takes at most one transition.
void Animator::UpdateLayer(int layer, float dt) {
  LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  if (!L.owed.empty()) {
    // Moved out first, so a behaviour that calls Play here adds to a new list and does not disturb
    // this loop.
    auto owed = std::move(L.owed);
    L.owed.clear();
    for (auto [enter, state] : owed) {
      // A state that is no longer playing or coming is reported at time 0.
      float time = state == L.current.state ? L.current.time : (L.fading && state == L.next.state ? L.next.time : 0);
      CallBehaviours(layer, state, time, enter ? Call::Enter : Call::Exit);
    }
  }
  if (L.current.state < 0) return;
  const AnimatorLayer& def = controller_->layers()[static_cast<size_t>(layer)];

  float prev = 0;
  bool inclusive = false;
  AdvancePlay(L.current, layer, dt, prev, inclusive);
  if (L.fading) {
    float p2;
    bool i2;
    // The outputs are not used, since exit times are not tested during a fade.
    AdvancePlay(L.next, layer, dt, p2, i2);
    // The absolute value lets a fade complete when playing backwards too.
    L.fadeElapsed += std::fabs(dt);
  }
  // Kept to notice below whether an update callback replaced the state.
  const int playing = L.current.state;
  CallBehaviours(layer, L.current.state, L.current.time, Call::Update);
  if (L.fading) CallBehaviours(layer, L.next.state, L.next.time, Call::Update);
  // A behaviour that chose a state itself has the last word this update.
  if (!L.owed.empty() || L.current.state != playing) return;

  if (L.fading) {
    if (L.fadeElapsed >= L.fadeDuration) {
      StatePlay left = L.current;
      // The destination keeps the time it reached during the fade, and the exit callback already
      // sees it as the current state.
      L.current = L.next;
      L.fading = false;
      CallBehaviours(layer, left.state, left.time, Call::Exit);
    }
    return;  // transitions wait until the fade is done
  }

  const AnimatorState& st = def.states[static_cast<size_t>(L.current.state)];
  auto ready = [&](const AnimatorTransition& t) {
    if (t.hasExitTime && !ExitTimeReached(st, prev, L.current.time, inclusive, t.exitTime)) return false;
    return ConditionsHold(t);
  };
  // Any-state transitions come before the state's own, and within each list the first one ready
  // wins.
  for (const auto& t : def.anyState) {
    // Without this, a condition that stays true would restart the same state on each update.
    if (t.to == L.current.state && !t.canTransitionToSelf) continue;
    if (ready(t)) {
      StartTransition(layer, t);
      return;
    }
  }
  for (const auto& t : st.transitions)
    if (ready(t)) {
      StartTransition(layer, t);
      return;
    }
}

// ---- the pose ----

float Animator::ClipTime(const AnimatorState& st, float normalizedTime) const {
  if (st.clip < 0) return 0;
  float length = controller_->clips()[static_cast<size_t>(st.clip)].length;
  // Subtracting the floor also works below zero: -0.25 becomes 0.75, which is 1.5 s in a 2 s clip.
  // A state that does not loop holds its first or last moment.
  float t = st.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
  return t * length;
}

void Animator::Accumulate(const AnimatorState& st, float normalizedTime, float weight) {
  if (st.clip < 0) return;
  const AnimationClip& clip = controller_->clips()[static_cast<size_t>(st.clip)];
  const float t = ClipTime(st, normalizedTime);
  for (const auto& track : clip.tracks) {
    const size_t b = static_cast<size_t>(track.binding);
    // A first weight of 0, as at the end of a fade, can list a binding twice. The second visit in
    // EvaluatePose finds sum and weight at 0 and leaves the value as it is.
    if (fadeWeight_[b] == 0) touched_.push_back(track.binding);
    fadeSum_[b] += track.Evaluate(t) * weight;
    fadeWeight_[b] += weight;
  }
}

// Starts from the rest pose and lays the layers over it in order, each pulling its channels toward
// its own values by its weight. Channels without a track keep what the layers below gave them.
void Animator::EvaluatePose() {
  pose_ = rest_;
  const auto& layers = controller_->layers();
  for (size_t l = 0; l < layers_.size(); ++l) {
    const LayerRuntime& L = layers_[l];
    const float w = L.weight;
    if (w <= 0 || L.current.state < 0) continue;
    const AnimatorState& st = layers[l].states[static_cast<size_t>(L.current.state)];
    if (!L.fading) {
      if (st.clip < 0) continue;
      const AnimationClip& clip = controller_->clips()[static_cast<size_t>(st.clip)];
      const float t = ClipTime(st, L.current.time);
      for (const auto& track : clip.tracks) {
        float& v = pose_[static_cast<size_t>(track.binding)];
        // From 2 toward a track value of 6 at weight 0.25 gives 3.
        v += (track.Evaluate(t) - v) * w;
      }
      continue;
    }
    // Cross-fade: the two states mix by progress; what only one of them animates mixes with what lies below.
    const float p = L.fadeDuration > 0 ? std::clamp(L.fadeElapsed / L.fadeDuration, 0.0f, 1.0f) : 1.0f;
    Accumulate(st, L.current.time, 1 - p);
    Accumulate(layers[l].states[static_cast<size_t>(L.next.state)], L.next.time, p);
    for (int bi : touched_) {
      const size_t b = static_cast<size_t>(bi);
      float& v = pose_[b];
      // If only the next state animates a channel, with value 8 at progress 0.25 over 4 from
      // below, the sum is 2 and the weight 0.25, giving 2 + 4 * 0.75 = 5. When both states animate
      // it the weights add up to 1 and the value below drops out.
      const float mixed = fadeSum_[b] + v * (1 - fadeWeight_[b]);
      v += (mixed - v) * w;
      // Sums and weights must be back at 0 before the next layer or update adds to them.
      fadeSum_[b] = 0;
      fadeWeight_[b] = 0;
    }
    touched_.clear();
  }
}

// Copies the pose to the parts, changing only what the controller animates. The part list must be
// the one from the last bind.
void Animator::WritePose() {
  const auto& parts = controller_->parts();
  for (size_t i = 0; i < parts_.size(); ++i) {
    PartBinding& pb = parts_[i];
    if (!pb.resolved) continue;
    GameObject* go = pb.object.get();
    if (!go) {
      pb.resolved = false;  // the part was destroyed
      continue;
    }
    const int* b = parts[i].bindings;
    auto take = [&](AnimChannel ch, float& out) {
      int idx = b[static_cast<int>(ch)];
      if (idx >= 0) out = pose_[static_cast<size_t>(idx)];
    };
    // A plain pointer, so it is used only after the object reference above has shown that the part
    // still exists.
    Transform* t = pb.transform;
    if (pb.position) {
      // Starts from the live position, so axes without a track keep what other code gave them.
      Vector3 p = t->localPosition;
      take(AnimChannel::PositionX, p.x);
      take(AnimChannel::PositionY, p.y);
      take(AnimChannel::PositionZ, p.z);
      t->localPosition = p;
    }
    if (pb.rotation) {
      // Rotation starts from the rest angles instead, so axes without a track return to rest on
      // each write.
      Vector3 e = pb.restEuler;
      take(AnimChannel::RotationX, e.x);
      take(AnimChannel::RotationY, e.y);
      take(AnimChannel::RotationZ, e.z);
      t->localRotation = Quaternion::Euler(e);
    }
    if (pb.scale) {
      Vector3 s = t->localScale;
      take(AnimChannel::ScaleX, s.x);
      take(AnimChannel::ScaleY, s.y);
      take(AnimChannel::ScaleZ, s.z);
      t->localScale = s;
    }
    if (pb.tint) {
      Color c;
      // When the binding yields no colour, the tint is skipped for this update.
      if (pb.color->get(*go, c)) {
        take(AnimChannel::ColorR, c.r);
        take(AnimChannel::ColorG, c.g);
        take(AnimChannel::ColorB, c.b);
        take(AnimChannel::ColorA, c.a);
        pb.color->set(*go, c);
      }
    }
    if (pb.active >= 0) {
      // A blended value has to become on or off: fading from 1 to 0, the part stays on through 0.5
      // and goes off below it.
      bool on = pose_[static_cast<size_t>(pb.active)] >= 0.5f;
      // Calls SetActive only on a change, not on each update.
      if (go->activeSelf() != on) go->SetActive(on);
    }
  }
}

}  // namespace engine
