#pragma once
// Each module that keeps static state registers a reset here, so a test can simulate the end of the
// process and a new start.
#include <functional>
#include <string>

namespace engine {

class ProcessReset {
 public:
  static void Register(std::string module, std::function<void()> reset);
  static void RunAll();
};

// Register at static initialisation: `static engine::ResetOnRestart reg("meters", [] { ... });`
struct ResetOnRestart {
  ResetOnRestart(std::string module, std::function<void()> reset) { ProcessReset::Register(std::move(module), std::move(reset)); }
};

}  // namespace engine
