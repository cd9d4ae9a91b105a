#include "engine/core/scheduler.hpp"

#include <cmath>
#include <algorithm>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
struct Entry {
  double due;
  uint64_t order;  // keeps calls due at the same moment in the order they were scheduled
  Ref<Component> target;
  std::string method;
  float repeatRate;
  bool repeating;
  uint32_t generation;
  bool operator>(const Entry& o) const { return due != o.due ? due > o.due : order > o.order; }
};
// A min-heap on a plain vector, so entries can be moved out rather than copied.
struct Heap {
  std::vector<Entry> items;
  bool empty() const { return items.empty(); }
  size_t size() const { return items.size(); }
  const Entry& top() const { return items.front(); }
  void push(Entry e) {
    items.push_back(std::move(e));
    std::push_heap(items.begin(), items.end(), std::greater<>{});
  }
  Entry pop() {
    std::pop_heap(items.begin(), items.end(), std::greater<>{});
    Entry e = std::move(items.back());
    items.pop_back();
    return e;
  }
};
struct State {
  Heap queue;
  uint64_t order = 0;
};
State& st() {
  static State s;
  return s;
}
}  // namespace

void Scheduler::Schedule(Component* target, const std::string& method, float delay, float repeatRate, bool repeating) {
  auto& info = target->invokes_[method];
  ++info.pending;
  st().queue.push({Time::time() + std::max(0.0f, delay), st().order++, Ref<Component>(target), method, repeatRate,
                   repeating, info.generation});
}

void Scheduler::RunDue() {
  auto& s = st();
  const double now = Time::time();
  const uint64_t orderLimit = s.order;  // calls scheduled during this pass wait for the next pass
  std::vector<Entry> later;             // each entry fires at most once per pass
  while (!s.queue.empty() && s.queue.top().due <= now) {
    Entry e = s.queue.pop();
    if (e.order >= orderLimit) {
      later.push_back(std::move(e));
      continue;
    }
    Component* c = e.target.get();
    if (!c || c->destroyPending_) continue;
    auto it = c->invokes_.find(e.method);
    if (it == c->invokes_.end() || it->second.generation != e.generation) continue;  // cancelled
    if (!e.repeating) --it->second.pending;
    if (!c->CallMethod(e.method)) Debug::Log("Invoke: " + c->gameObject()->name + " has no method " + e.method);
    if (e.repeating) {
      // Keeps its cadence; a rate of 0 fires once a frame.
      e.due = e.repeatRate > 0 ? e.due + e.repeatRate : now;
      later.push_back(std::move(e));
    }
  }
  for (auto& e : later) {
    if (e.due <= now && e.repeating && e.repeatRate <= 0) e.due = std::nextafter(now, now + 1);
    s.queue.push(std::move(e));
  }
}

size_t Scheduler::PendingCount() { return st().queue.size(); }
void Scheduler::Reset() { st() = State{}; }

}  // namespace engine
