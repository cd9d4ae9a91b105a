#include "app/window_main.hpp"

#include <iostream>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "scenes/game_boot.hpp"

namespace petnook {

int RunGame(const AppOptions& options) {
  engine::Debug::SetLogFile(options.boot.storePath.empty() && !options.headless
                                ? engine::DefaultStorePath() + ".log"
                                : "");
  if (!engine::Window::Open({.headless = options.headless})) {
    std::cerr << "petnook: could not open a window (is a display available? try --headless)\n";
    return 1;
  }
  if (!options.headless) {
    // Sound and microphone for real; without a sound card the game plays on silently.
    engine::AudioSystem::UseSdlOutput();
    engine::AudioSystem::UseSdlCapture();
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
  engine::Window::Run();
  EndProcess(true);
  engine::Window::Close();
  return 0;
}

}  // namespace petnook
