#pragma once
// Timed sequences: C++20 coroutines that a component starts and the engine resumes.
//
//   engine::Sequence Pet::Yawn() {
//     co_await engine::Seconds{1.5f};
//     co_await engine::NextFrame{};
//     co_await OtherSequence();        // runs it to its end first
//   }
//   StartSequence(Yawn());
//
// A started sequence runs at once up to its first wait. It stops when its owner's object is deactivated
// or destroyed, or through StopSequence / StopAllSequences.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct SequenceState;

class Sequence {
 public:
  struct promise_type {
    SequenceState* state = nullptr;          // shared by the whole chain of nested sequences
    std::coroutine_handle<> continuation{};  // the sequence that awaits this one
    Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Sequence() { reset(); }
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence inside another runs it as part of the caller.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// Identifies one started sequence, for StopSequence.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct SequenceState {
  uint64_t id = 0;
  Component* owner = nullptr;
  Sequence::Handle root{};
  std::coroutine_handle<> leaf{};
  WaitKind wait = WaitKind::None;
  int64_t waitFrame = 0;   // the frame the wait began in; frame waits resume on a later frame
  double waitUntil = 0;    // game or real seconds
  std::function<bool()> predicate;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

// ---- waits ----

struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiterBase {
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept;
};
struct EndOfFrame : WaitAwaiterBase {
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept;
};
// Game seconds: they stand still while the time scale is 0.
struct Seconds : WaitAwaiterBase {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept;
};
struct RealSeconds : WaitAwaiterBase {
  float seconds;
  explicit RealSeconds(float s) : seconds(s) {}
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept;
};
struct Until : WaitAwaiterBase {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept;
};

// The engine's side: owns every live sequence and resumes them in their frame phases.
class SequenceRunner {
 public:
  static SequenceHandle Start(Component* owner, Sequence seq);
  static void Stop(SequenceState* s);
  // Resumes the sequences whose frame, game-time, real-time or predicate wait is over.
  static void ResumeAfterUpdate();
  static void ResumeEndOfFrame();
  static size_t LiveCount();
  static void Reset();
};

}  // namespace engine
