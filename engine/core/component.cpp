/*
 * Connects a component to the services that drive it: Lifecycle for enabling, SequenceRunner for
 * sequences and Scheduler for delayed calls. The component keeps its own records of these, a list
 * of sequence states and a table of calls by name, and the queries here answer from those records.
 * Exposed methods sit in a second table that CallMethod searches by name.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"

namespace engine {

Component::~Component() {
  for (SequenceState* s : sequences_) {
    // The link is cleared before Stop, so the state no longer points to a component that is being
    // destroyed.
    s->owner = nullptr;
    SequenceRunner::Stop(s);
  }
}

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again has no effect, so the enable and disable calls are not repeated.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    // On an object that cannot wake yet only the flag is recorded.
    if (Lifecycle::CanWake(gameObject_)) Lifecycle::EnableComponent(this);
  } else {
    Lifecycle::DisableComponent(this);
  }
}

SequenceHandle Component::StartSequence(Sequence seq) {
  // A refused start is logged and returns a default handle.
  if (!gameObject_->activeInHierarchy() || destroyPending_) {
    Debug::Log("StartSequence: " + gameObject_->name + " is inactive; the sequence was not started");
    return {};
  }
  return SequenceRunner::Start(this, std::move(seq));
}

void Component::StopSequence(SequenceHandle h) {
  for (SequenceState* s : sequences_)
    if (s->id == h.id) SequenceRunner::Stop(s);
}

void Component::StopAllSequences() {
  // Loops over a copy, so changes to `sequences_` while the sequences are being stopped cannot
  // upset the iteration.
  auto copy = sequences_;
  for (SequenceState* s : copy) SequenceRunner::Stop(s);
}

bool Component::IsRunning(SequenceHandle h) const {
  for (SequenceState* s : sequences_)
    if (s->id == h.id) return !s->stopped && !s->done;
  // Being listed is not enough: a state marked stopped or done counts as not running, as does an
  // id that is not found.
  return false;
}

void Component::Invoke(const std::string& method, float delay) { Scheduler::Schedule(this, method, delay, 0, false); }

void Component::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
  Scheduler::Schedule(this, method, delay, repeatRate, true);
}

void Component::CancelInvoke(const std::string& method) {
  auto it = invokes_.find(method);
  if (it == invokes_.end()) return;
  // The entry is kept and its generation raised, not erased, so the number goes on rising over
  // repeated cancels. Zeroing `pending` makes IsInvoking false at once.
  ++it->second.generation;
  it->second.pending = 0;
}

void Component::CancelInvoke() {
  for (auto& [name, info] : invokes_) {
    ++info.generation;
    info.pending = 0;
  }
}

bool Component::IsInvoking(const std::string& method) const {
  auto it = invokes_.find(method);
  return it != invokes_.end() && it->second.pending > 0;
}

bool Component::IsInvoking() const {
  for (auto& [name, info] : invokes_)
    if (info.pending > 0) return true;
  return false;
}

void Component::Expose(const std::string& name, std::function<void()> fn) {
  // The wrapper drops the argument so that both kinds of method fit one table. Exposing a name
  // again replaces the earlier function.
  methods_.insert_or_assign(name, [f = std::move(fn)](const MessageArg&) { f(); });
}

void Component::ExposeWithArg(const std::string& name, std::function<void(const MessageArg&)> fn) {
  methods_.insert_or_assign(name, std::move(fn));
}

bool Component::HasMethod(std::string_view name) const { return methods_.find(name) != methods_.end(); }

// Methods are exposed once, when the component is made; replacing one while it runs is not supported.
bool Component::CallMethod(std::string_view name, const MessageArg& arg) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  it->second(arg);
  return true;
}

// Floats are cut toward zero, 2.9 to 2. Text is read up to the first character that does not fit,
// so "12abc" gives 12; text with no leading number, or one out of range, gives 0.
int MessageArg::asInt() const {
  if (auto* i = std::get_if<int>(&value)) return *i;
  if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
  if (auto* s = std::get_if<std::string>(&value)) {
    try { return std::stoi(*s); } catch (...) { return 0; }
  }
  return 0;
}

float MessageArg::asFloat() const {
  if (auto* f = std::get_if<float>(&value)) return *f;
  if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&value)) {
    try { return std::stof(*s); } catch (...) { return 0; }
  }
  return 0;
}

std::string MessageArg::asString() const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) return std::to_string(*f);
  // A value that is neither text, int nor float reads as empty text, as it reads as 0 in the
  // numeric versions.
  return {};
}

}  // namespace engine
