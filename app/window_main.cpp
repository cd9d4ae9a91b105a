#include "app/window_main.hpp"

#include <chrono>
#include <iostream>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "scenes/game_boot.hpp"

namespace petnook {
namespace {
// The process's start, as near as a program can tell: its first static initialisation.
const auto kProcessStart = std::chrono::steady_clock::now();
long MillisecondsSinceStart() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart).count());
}
}  // namespace

int RunGame(const AppOptions& options) {
  if (!options.logFile.empty()) engine::Debug::SetLogFile(options.logFile);
  else if (!options.headless)
    engine::Debug::SetLogFile((options.boot.storePath.empty() ? engine::DefaultStorePath() : options.boot.storePath) + ".log");
  if (!engine::Window::Open({.headless = options.headless})) {
    std::cerr << "petnook: could not open a window (is a display available? try --headless)\n";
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
