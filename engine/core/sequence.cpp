/*
 * Runs coroutines as chains: a started sequence and those it awaits share one SequenceState, whose
 * `leaf` is the frame to resume next. A wait suspends the leaf and records its kind, frame and end
 * time; each frame phase then goes through the live states and resumes those that are ready. Ended
 * chains are only marked and counted, and compact frees them after the pass. The owner component
 * lists its sequences by plain pointer, so a state must be detached from it before it is freed.
 */
#include "engine/core/sequence.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
struct RunnerState {
  std::vector<std::unique_ptr<SequenceState>> live;
  uint64_t nextId = 1;
  size_t finished = 0;
};
RunnerState& rs() {
  static RunnerState r;
  return r;
}

void detachFromOwner(SequenceState* s) {
  if (!s->owner) return;
  auto& v = s->owner->sequencesForRunner();
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
  s->owner = nullptr;
}

// Resumes the innermost running sequence of a chain; symmetric transfer handles nesting.
void resume(SequenceState* s) {
  // The old wait is cleared before resuming, because the sequence may set its next one before
  // resume() returns.
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->running = true;
  s->leaf.resume();
  s->running = false;
  if (s->done || s->stopped) {
    if (!s->done) s->done = true;
    detachFromOwner(s);
    // A chain stopped from within its own run is counted here and in Stop; that does no harm, as
    // compact only asks whether the count is zero.
    ++rs().finished;
  }
}

void compact() {
  auto& r = rs();
  if (r.finished == 0) return;
  std::erase_if(r.live, [](const std::unique_ptr<SequenceState>& s) {
    // Destroying a coroutine that isn't suspended is undefined, so a running chain is left for a
    // later compaction.
    if (!s->done || s->running) return false;
    if (s->root) s->root.destroy();  // destroys nested frames through their owners
    return true;
  });
  r.finished = 0;
}

// All waits but EndOfFrame need a later frame than the one they began in, so Seconds{0} still
// waits a frame. Seconds{1.5f} begun at game time 10 is ready in the first update pass at 11.5 or
// later.
bool ready(const SequenceState& s, bool endOfFrame) {
  if (s.stopped || s.done || s.running) return false;
  switch (s.wait) {
    case WaitKind::EndOfFrame: return endOfFrame;
    case WaitKind::NextFrame: return !endOfFrame && Time::frameCount() > s.waitFrame;
    case WaitKind::Seconds: return !endOfFrame && Time::frameCount() > s.waitFrame && Time::time() >= s.waitUntil;
    case WaitKind::RealSeconds:
      return !endOfFrame && Time::frameCount() > s.waitFrame && Time::unscaledTime() >= s.waitUntil;
    case WaitKind::Until: return !endOfFrame && Time::frameCount() > s.waitFrame && s.predicate && s.predicate();
    case WaitKind::None: return false;
  }
  return false;
}

void resumeReady(bool endOfFrame) {
  auto& r = rs();
  const size_t n = r.live.size();  // sequences started now run up to their first wait already
  // Goes by index because a resumed sequence may start others and make the vector reallocate; the
  // states themselves stay where they are.
  for (size_t i = 0; i < n; ++i) {
    SequenceState* s = r.live[i].get();
    if (ready(*s, endOfFrame)) resume(s);
  }
  compact();
}

SequenceState* stateOf(std::coroutine_handle<Sequence::promise_type> h) { return h.promise().state; }
void setWait(std::coroutine_handle<Sequence::promise_type> h, WaitKind k, double until) {
  SequenceState* s = stateOf(h);
  s->leaf = h;
  s->wait = k;
  s->waitFrame = Time::frameCount();
  s->waitUntil = until;
}
}  // namespace

// The Component side keeps the list of its sequences; the runner needs to edit it.
std::vector<SequenceState*>& Component::sequencesForRunner() { return sequences_; }

// A nested sequence makes its parent the leaf again and passes control straight to it, within the
// same frame. The outermost one, or any in a stopped chain, marks the chain done and returns to
// resume().
std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation && !p.state->stopped) {
    p.state->leaf = p.continuation;
    return p.continuation;
  }
  p.state->done = true;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::Log(std::string("Sequence stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::Log("Sequence stopped by an exception");
  }
  // Keeps the final awaiter from continuing the parent: an exception in a nested sequence ends the
  // whole chain, and a catch around the co_await doesn't see it.
  if (state) state->stopped = true;
}

// The child joins the parent's state and starts at once. If A awaits B and B waits for seconds,
// the leaf is B until it ends, then A.
std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->leaf = handle_;
  return handle_;
}

void NextFrame::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
  setWait(h, WaitKind::NextFrame, 0);
}
void EndOfFrame::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
  setWait(h, WaitKind::EndOfFrame, 0);
}
void Seconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
  setWait(h, WaitKind::Seconds, Time::time() + seconds);
}
void RealSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept {
  setWait(h, WaitKind::RealSeconds, Time::unscaledTime() + seconds);
}
void Until::await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
  setWait(h, WaitKind::Until, 0);
  stateOf(h)->predicate = std::move(predicate);
}

// Needs an owner, except for an empty sequence, which gives a handle that tests false. The state
// is listed before the first run, so that the sequence can already be stopped from inside it.
SequenceHandle SequenceRunner::Start(Component* owner, Sequence seq) {
  if (!seq.valid()) return {};
  auto& r = rs();
  auto state = std::make_unique<SequenceState>();
  SequenceState* s = state.get();
  s->id = r.nextId++;
  s->owner = owner;
  s->root = seq.release();
  s->root.promise().state = s;
  s->leaf = s->root;
  owner->sequencesForRunner().push_back(s);
  r.live.push_back(std::move(state));
  resume(s);
  return SequenceHandle{s->id};
}

void SequenceRunner::Stop(SequenceState* s) {
  if (s->stopped || s->done) {
    detachFromOwner(s);
    return;
  }
  s->stopped = true;
  s->done = true;
  detachFromOwner(s);
  ++rs().finished;
  // A running chain is freed once it suspends; the others go at the next compaction.
}

void SequenceRunner::ResumeAfterUpdate() { resumeReady(false); }
void SequenceRunner::ResumeEndOfFrame() { resumeReady(true); }
size_t SequenceRunner::LiveCount() {
  size_t n = 0;
  for (auto& s : rs().live)
    if (!s->done) ++n;
  return n;
}
// Ids keep counting up, so a handle from before the reset doesn't match a later sequence.
void SequenceRunner::Reset() {
  auto& r = rs();
  for (auto& s : r.live) {
    detachFromOwner(s.get());
    if (s->root && !s->running) s->root.destroy();
  }
  r.live.clear();
  r.finished = 0;
}

}  // namespace engine
