#include "app/quit_signals.hpp"

#include <signal.h>

#include <csignal>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace petnook {
namespace {
volatile std::sig_atomic_t g_signal = 0;

void onSignal(int signal) { g_signal = signal; }
}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a runner blocked reading its script from a pipe must wake and end too. SA_RESETHAND:
  // the second signal takes the default action, for a quit that hangs.
  action.sa_flags = SA_RESETHAND;
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
  // Checked every frame (the hook outlives engine restarts, and re-asks after the runner's `restart`).
  engine::Engine::AddPreUpdateHook("quit-signals", [] {
    if (g_signal != 0 && !engine::Engine::quitRequested()) {
      engine::Debug::Log("Quitting on signal " + std::to_string(static_cast<int>(g_signal)));
      engine::Engine::Quit();
    }
  });
}

int QuitSignal() { return g_signal; }

void EndBySignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace petnook
