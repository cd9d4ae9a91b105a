#pragma once
// Calls scheduled by name on game time (Invoke / InvokeRepeating).
#include <cstddef>
#include <string>

namespace engine {

class Component;

class Scheduler {
 public:
  static void Schedule(Component* target, const std::string& method, float delay, float repeatRate, bool repeating);
  // Fires every call whose time has come, in time order.
  static void RunDue();
  static size_t PendingCount();
  static void Reset();
};

}  // namespace engine
