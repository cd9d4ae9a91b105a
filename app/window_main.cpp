#include "app/window_main.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/window.hpp"
#include "scenes/game_boot.hpp"

namespace petnook {
namespace {
// The process's start, as near as a program can tell: its first static initialisation.
const auto kProcessStart = std::chrono::steady_clock::now();
// SDL falls back to drivers that draw nowhere when no display answers; the player would see nothing and
// the game would run until killed. A driver chosen on purpose (SDL_VIDEODRIVER) is honoured.
bool ShowsOnADisplay() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

long MillisecondsSinceStart() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart).count());
}
}  // namespace

int RunGame(const AppOptions& options) {
  // Quit signals are ours (app/quit_signals): SDL's own would turn SIGINT and SIGTERM into a window
  // close and leave SIGHUP to kill the game unsaved.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!engine::Window::Open({.headless = options.headless})) {
    std::cerr << "petnook: could not open a window (is a display available? try --headless)\n";
    return 1;
  }
  if (!options.headless && !ShowsOnADisplay()) {
    engine::Window::Close();
    std::cerr << "petnook: no display could be opened, so the game cannot show its window (DISPLAY and\n"
                 "WAYLAND_DISPLAY name none that works). Start it from a desktop session, or use --headless.\n";
    return 1;
  }
  BootGame(options.boot);
  if (!options.screenshot.empty()) {
    // One frame as the player sees it: after the given frames, or once the main scene is up.
    engine::Engine::SetRenderEnabled(false);
    int frames = 0;
    const int maxFrames = options.screenshotFrames > 0 ? options.screenshotFrames : 600;
    while (frames < maxFrames) {
      engine::Engine::RunFrame(1.0f / 60.0f);
      ++frames;
      if (options.screenshotFrames == 0 && engine::SceneManager::GetActiveScene() &&
          engine::SceneManager::GetActiveScene()->buildIndex() == 1 && frames > 30)
        break;
    }
    const bool ok = engine::Window::SaveScreenshot(options.screenshot);
    EndProcess(true);
    engine::Window::Close();
    if (!ok) std::cerr << "petnook: could not write " << options.screenshot << "\n";
    return ok ? 0 : 1;
  }
  // The first frame goes on screen before the sound device opens: probing for one can take a while on a
  // machine without a sound server. Until then the game plays on the silent device.
  engine::Window::Frame(1.0f / 60.0f);
  engine::Debug::Log("First frame on screen " + std::to_string(MillisecondsSinceStart()) + " ms after start");
  engine::AudioSystem::UseSdlOutput();
  engine::AudioSystem::UseSdlCapture();
  if (options.screenshotFrames != 1) engine::Window::Run(options.screenshotFrames > 0 ? options.screenshotFrames - 1 : 0);
  EndProcess(true);
  engine::Window::Close();
  return 0;
}

}  // namespace petnook
