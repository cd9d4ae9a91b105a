// The game in a real window, as a player runs it: OpenGL (llvmpipe under Xvfb), 720x1280, the window's own
// frame loop. Without a display the benchmark starts an Xvfb of its own.
//
//   BM_MainSceneIdleInWindow  the loading scene, then the main scene idling for 20 s: frames drawn, screens
//                             of pixels per drawn frame, CPU of the process (all threads) per wall second,
//                             the longest frame from the main scene's opening on (and within its first
//                             second), the frames left undrawn while their pictures got ready, resident
//                             memory.
//   BM_RandomPlayInWindow     PETNOOK_PLAY_MINUTES (default 10) minutes of game time of random taps through
//                             the rooms and popups, frames back to back: resident memory at the end and its
//                             peak, the C heap in use and kept free at the end. PETNOOK_PLAY_TRACE=1 prints
//                             where the memory is every 10 s of play (scene, pictures, C heap).
// PETNOOK_BENCH_HOST=1 plays with the desktop host (its start-up ad open over the house) instead.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <malloc.h>
#include <cstdio>
#include <random>
#include <string_view>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/window.hpp"
#include "bench/x_display.hpp"
#include "game/core/SceneId.hpp"
#include "scenes/game_boot.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
bool mainSceneActive() {
  const engine::Scene* s = engine::SceneManager::GetActiveScene();
  return s && s->buildIndex() == Index(SceneId::Main);
}

// The window and the game as the app starts them: the first frame on screen, then the sound devices.
bool startGame(benchmark::State& state, const Display& display) {
  engine::Debug::SetEchoToStderr(false);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  if (!display.ok() || !engine::Window::Open({})) {
    state.SkipWithError("no window: needs a display or Xvfb");
    return false;
  }
  BootOptions o;
  o.memoryStore = true;
  o.memoryStoreName = "window_bench";
  // No host overlays unless PETNOOK_BENCH_HOST is set: the house as the player sees it once the start-up ad
  // is gone (with it, the desktop host's ad stays open over the house).
  o.editor = !std::getenv("PETNOOK_BENCH_HOST");
  BootGame(o);
  engine::Window::Frame(1.0f / 60.0f);
  engine::AudioSystem::UseSdlOutput();
  engine::AudioSystem::UseSdlCapture();
  return true;
}

void endGame() {
  EndProcess(false);
  engine::Window::Close();
}
}  // namespace

static void BM_MainSceneIdleInWindow(benchmark::State& state) {
  Display display;
  if (!startGame(state, display)) return;
  for (auto _ : state) {
    engine::Window::RunUntil(mainSceneActive);
    engine::Window::ResetStats();
    const double wall0 = wallSeconds(), cpu0 = processCpuSeconds();
    // The house's opening (its first second) apart from the idling after it.
    engine::Window::RunUntil([&] { return wallSeconds() - wall0 >= 1.0; });
    const double openingLongest = engine::Window::stats().longestFrameSeconds;
    engine::Window::RunUntil([&] { return wallSeconds() - wall0 >= 20.0; });
    const double wall = wallSeconds() - wall0, cpu = processCpuSeconds() - cpu0;
    const auto& s = engine::Window::stats();
    const double screen = static_cast<double>(engine::Screen::width) * engine::Screen::height;
    state.SetIterationTime(wall);
    state.counters["frames_drawn"] = static_cast<double>(s.framesDrawn);
    state.counters["frames_run"] = static_cast<double>(s.framesRun);
    state.counters["screens_per_frame"] = s.framesDrawn > 0 ? s.pixelsDrawn / screen / static_cast<double>(s.framesDrawn) : 0;
    state.counters["cpu_pct_of_core"] = 100.0 * cpu / wall;
    state.counters["longest_frame_ms"] = 1000.0 * s.longestFrameSeconds;
    state.counters["opening_longest_frame_ms"] = 1000.0 * openingLongest;
    state.counters["frames_awaiting_pictures"] = static_cast<double>(s.framesAwaitingPictures);
    state.counters["rss_mb"] = residentMegabytes();
    state.counters["picture_mb"] = static_cast<double>(engine::Window::renderer()->pictureBytes()) / (1024.0 * 1024.0);
  }
  endGame();
}
BENCHMARK(BM_MainSceneIdleInWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One line of PETNOOK_PLAY_TRACE: where the memory is at this point of the play.
static void traceMemory(int frame, const char* what = "") {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  std::fprintf(stderr, "play frame %d%s: scene %d, rss %.1f MB, pictures %.1f MB", frame, what, scene ? scene->buildIndex() : -1,
               residentMegabytes(), static_cast<double>(engine::Window::renderer()->pictureBytes()) / (1024.0 * 1024.0));
#ifdef __GLIBC__
  const struct mallinfo2 heap = mallinfo2();
  std::fprintf(stderr, ", C heap in use %.1f MB (%.1f MB of it mapped blocks), kept free %.1f MB",
               static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0), static_cast<double>(heap.hblkhd) / (1024.0 * 1024.0),
               static_cast<double>(heap.fordblks) / (1024.0 * 1024.0));
#endif
  std::fprintf(stderr, "\n");
}

static void BM_RandomPlayInWindow(benchmark::State& state) {
  Display display;
  if (!startGame(state, display)) return;
  const char* env = std::getenv("PETNOOK_PLAY_MINUTES");
  const double minutes = env && std::atof(env) > 0 ? std::atof(env) : 10.0;
  const char* traceEnv = std::getenv("PETNOOK_PLAY_TRACE");
  const bool trace = traceEnv != nullptr;
  // PETNOOK_PLAY_TRACE=peaks also looks every 0.1 s of play and prints each new maximum, which the 10 s
  // samples step over: the short moments that make the process's true peak.
  const bool tracePeaks = trace && std::string_view(traceEnv) == "peaks";
  double finePeak = 0;
  std::mt19937 random(13);
  for (auto _ : state) {
    engine::Window::RunUntil(mainSceneActive);
    double peak = 0;
    const int frames = static_cast<int>(minutes * 60 * 60);
    int away = 0;  // frames spent outside the house
    int x = 0, y = 0;
    for (int f = 0; f < frames && !engine::Engine::quitRequested(); ++f) {
      SDL_Event e{};
      if (f % 24 == 0) {
        // A tap somewhere in the window; now and then the back key, as a player closes what opened.
        int w = 720, h = 1280;
        SDL_GetWindowSize(engine::Window::sdl(), &w, &h);
        const bool back = random() % 8 == 0;
        e.type = back ? SDL_KEYDOWN : SDL_MOUSEBUTTONDOWN;
        if (back) e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.button.button = SDL_BUTTON_LEFT;
        x = e.button.x = static_cast<int>(random() % static_cast<unsigned>(w));
        y = e.button.y = static_cast<int>(random() % static_cast<unsigned>(h));
        SDL_PushEvent(&e);
      } else if (f % 24 == 2) {
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&up);
      }
      engine::Window::Frame(1.0f / 60.0f);
      // A mini-game or another scene reached by chance: back to the house after a while, as a player would.
      away = mainSceneActive() ? 0 : away + 1;
      if (away > 60 * 30) {
        engine::SceneManager::LoadScene(Index(SceneId::Main));
        away = 0;
      }
      if (f % 600 == 0) peak = std::max(peak, residentMegabytes());
      if (f % 600 == 0 && trace) traceMemory(f);
      if (tracePeaks && f % 6 == 0) {
        const double rss = residentMegabytes();
        if (rss > finePeak + 0.5) {
          finePeak = rss;
          traceMemory(f, " new peak");
        }
      }
    }
    state.counters["rss_mb"] = residentMegabytes();
    state.counters["rss_peak_mb"] = std::max(peak, residentMegabytes());
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_used_mb"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    state.counters["heap_kept_free_mb"] = static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
#endif
    state.counters["picture_mb"] = static_cast<double>(engine::Window::renderer()->pictureBytes()) / (1024.0 * 1024.0);
    state.counters["minutes"] = minutes;
  }
  endGame();
}
BENCHMARK(BM_RandomPlayInWindow)->Iterations(1)->Unit(benchmark::kSecond);
