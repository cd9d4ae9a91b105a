// The first opening of each screen a player meets, in a fresh process, as the window shows it: OpenGL
// (llvmpipe under Xvfb), 720x1280, the house booted through the loading scene. A step is a tap as the
// scenario runner makes it; after it, frames run back to back, each asked to draw, until the screen is fully
// drawn (a window frame whose new pictures are not ready stays undrawn, the last one left on screen).
// houseOpening measures the house's own opening in a start state (the loading scene's work behind it): its
// first two seconds of frames from the one the house starts in.
// Without a display the benchmark starts an Xvfb of its own. Run one opening per process to see its first
// time: --benchmark_filter=firstOpening/shop/
//
// Counters per measured step (s1_, s2_, ...):
//   open_ms          from the tap until the screen is fully drawn, at the game's 60 frames a second (a frame
//                    shorter than 1/60 s counts as 1/60 s): how long the player waits for it
//   longest_ms       the longest frame's wall time from the tap on, until its pixels are drawn
//   longest_cpu_ms   the same in CPU time of the process (all threads; steadier on a loaded machine)
//   engine_longest_ms  the window's own statistics: the longest frame's work on the game's thread
//   undrawn          frames left undrawn while their pictures got ready
// and rss_mb / rss_peak_mb for the process at the end.
// PETNOOK_BENCH_HEADLESS=1 runs the same without a window (nothing is drawn: only the game's own work);
// PETNOOK_BENCH_FRAMES=1 lists each step's first frames on standard error; PETNOOK_BENCH_SHOTS=DIR saves
// each measured screen once drawn, to compare what the player sees.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/automation.hpp"
#include "bench/x_display.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/SceneId.hpp"
#include "scenes/game_boot.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
constexpr float kFrame = 1.0f / 60;

// "click NAME" presses a UI button, "tap NAME" a collider in the world; a leading '=' marks a step that only
// leads to the measured ones.
using Steps = std::vector<std::string>;

bool headless() { return std::getenv("PETNOOK_BENCH_HEADLESS") != nullptr; }

bool mainSceneActive() {
  const engine::Scene* s = engine::SceneManager::GetActiveScene();
  return s && s->buildIndex() == Index(SceneId::Main);
}

double peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
  }
  return 0;
}

struct Frame {
  double wall = 0, cpu = 0;
  bool drawn = false;  // not left undrawn for its pictures (it may have changed nothing on screen)
};

// A frame counts until its pixels are drawn: the software GL renderer draws after the frame's calls return, so
// reading one pixel back waits for it.
Frame runFrame() {
  const double wall0 = wallSeconds(), cpu0 = processCpuSeconds();
  const engine::Window::Stats before = engine::Window::stats();
  engine::Window::Frame(kFrame);
  const engine::Window::Stats& after = engine::Window::stats();
  if (after.framesDrawn > before.framesDrawn && !headless()) {
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(engine::Window::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
  }
  return {wallSeconds() - wall0, processCpuSeconds() - cpu0, after.framesAwaitingPictures == before.framesAwaitingPictures};
}

bool tap(const std::string& step, std::vector<Frame>& frames, std::string& why) {
  const bool world = step.starts_with("tap ");
  const std::string name = step.substr(step.find(' ') + 1);
  if (!world) {
    if (!automation::Click(name, why)) return false;
    frames.push_back(runFrame());
    frames.push_back(runFrame());
    return true;
  }
  engine::Vector2 p;
  if (!automation::ScreenPointOf(name, p, why)) return false;
  engine::Input::Queue(engine::InputEvent::Down(p));
  frames.push_back(runFrame());
  engine::Input::Queue(engine::InputEvent::Up(p));
  frames.push_back(runFrame());
  return true;
}

// What the store holds before the game starts (a player's earlier sessions).
using StartState = std::vector<std::pair<std::string, int>>;

// The loading scene until the house opens, then `houseFrames` frames of the house, each recorded.
bool boot(benchmark::State& state, const Display& display, const StartState& stored, int houseFrames,
          std::vector<Frame>& frames) {
  engine::Debug::SetEchoToStderr(false);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  if (!engine::Window::Open({.headless = headless(), .vsync = false}) || (!headless() && !display.ok())) {
    state.SkipWithError("no window: needs a display or Xvfb");
    return false;
  }
  BootOptions o;
  o.memoryStore = true;
  o.memoryStoreName = "first_openings_bench";
  o.editor = true;
  BootGame(o);
  for (const auto& [key, value] : stored) engine::SettingsStore::SetInt(key, value);
  engine::Window::Frame(kFrame);
  if (!headless()) {
    engine::AudioSystem::UseSdlOutput();
    engine::AudioSystem::UseSdlCapture();
  }
  for (int i = 0; i < 60 * 30 && !mainSceneActive(); ++i) engine::Window::Frame(kFrame);
  engine::Window::ResetStats();
  for (int i = 0; i < houseFrames; ++i) frames.push_back(runFrame());
  if (mainSceneActive()) return true;
  state.SkipWithError("the house did not open");
  return false;
}

// The counters of a measured step (see the top of the file), `s` their prefix; `step` names it in the list
// of frames.
void report(benchmark::State& state, const std::string& name, const std::string& step, const std::string& s,
            const std::vector<Frame>& frames) {
  if (std::getenv("PETNOOK_BENCH_FRAMES"))
    for (size_t i = 0; i < frames.size() && i < 12; ++i)
      std::fprintf(stderr, "%s frame %zu: %.1f ms, cpu %.1f ms, %s\n", step.c_str(), i, 1000 * frames[i].wall,
                   1000 * frames[i].cpu, frames[i].drawn ? "drawn" : "undrawn");
  size_t lastUndrawn = 0;
  int undrawn = 0;
  double longest = 0, longestCpu = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    longest = std::max(longest, frames[i].wall);
    longestCpu = std::max(longestCpu, frames[i].cpu);
    if (!frames[i].drawn && !headless()) {
      lastUndrawn = i + 1;
      ++undrawn;
    }
  }
  // Fully drawn with the first drawn frame after the last one that waited for its pictures.
  double open = 0;
  for (size_t i = 0; i <= std::min(lastUndrawn, frames.size() - 1); ++i) open += std::max<double>(kFrame, frames[i].wall);
  if (const char* dir = std::getenv("PETNOOK_BENCH_SHOTS"); dir && !headless())
    engine::Window::SaveScreenshot(std::string(dir) + "/" + name + "_" + s + "drawn.png");
  state.counters[s + "open_ms"] = 1000.0 * open;
  state.counters[s + "longest_ms"] = 1000.0 * longest;
  state.counters[s + "engine_longest_ms"] = 1000.0 * engine::Window::stats().longestFrameSeconds;
  state.counters[s + "longest_cpu_ms"] = 1000.0 * longestCpu;
  state.counters[s + "undrawn"] = undrawn;
}

void end(benchmark::State& state) {
  state.counters["rss_mb"] = residentMegabytes();
  state.counters["rss_peak_mb"] = peakResidentMegabytes();
  EndProcess(false);
  engine::Window::Close();
}

// The house's own opening, right after the loading scene, in a start state a player meets: its first two
// seconds of frames (s1_).
void houseOpening(benchmark::State& state, const std::string& name, const StartState& stored) {
  const Display display;
  std::vector<Frame> frames;
  for (auto _ : state) {
    if (!boot(state, display, stored, 120, frames)) break;
    report(state, name, name, "s1_", frames);
  }
  end(state);
}

void firstOpening(benchmark::State& state, const std::string& name, const Steps& steps) {
  const Display display;
  std::vector<Frame> opening;
  if (!boot(state, display, {}, 180, opening)) {
    end(state);
    return;
  }
  for (auto _ : state) {
    int measured = 0;
    for (std::string step : steps) {
      const bool leading = step.starts_with("=");
      if (leading) step.erase(0, 1);
      std::vector<Frame> frames;
      std::string why;
      engine::Window::ResetStats();
      if (!tap(step, frames, why)) {
        state.SkipWithError((step + ": " + why).c_str());
        break;
      }
      // Two seconds of game time: long enough for a panel's slide and the next pictures it brings.
      for (int i = 0; i < 120; ++i) frames.push_back(runFrame());
      if (!leading) report(state, name, step, "s" + std::to_string(++measured) + "_", frames);
    }
  }
  end(state);
}
}  // namespace

// The house right after the loading scene: a new player's living room; the pet left asleep in the dark
// bedroom; the rating prompt that opens at a later start.
BENCHMARK_CAPTURE(houseOpening, living_room, "living_room", StartState{})->Iterations(1);
BENCHMARK_CAPTURE(houseOpening, bedroom_asleep, "bedroom_asleep", StartState{{"bedroomLast", 1}, {"sleepingNow", 1}})
    ->Iterations(1);
BENCHMARK_CAPTURE(houseOpening, rating_prompt, "rating_prompt", StartState{{"numberOfStarts", 2}})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, shop, "shop", Steps{"=click GoToKitchen", "tap kitchen_fridge", "click ShowFruits"})->Iterations(1);
// Every list a new player can open, one after the other, and the fruits' second page.
BENCHMARK_CAPTURE(firstOpening, shop_lists, "shop_lists",
                  Steps{"=click GoToKitchen", "=tap kitchen_fridge", "click ShowFruits", "click MoveToNext",
                        "click CloseSpecificCategoryDisplay", "click ShowVegetables", "click MoveToNext",
                        "click CloseSpecificCategoryDisplay", "click ShowPotions"})
    ->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, mixer, "mixer", Steps{"=click GoToKitchen", "click ShowMixerMenu"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, furniture, "furniture", Steps{"click ShowAdaptLookMenuLivingroom", "click ManageLivingroom_Chair"})
    ->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, wardrobe, "wardrobe", Steps{"click ShowAdaptAssetPanel", "click AdaptHats"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, hub, "hub", Steps{"click ShowMiniGamesMenu"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, kitchen, "kitchen", Steps{"click GoToKitchen"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, toilet, "toilet", Steps{"click GoToToalet", "tap toaletbathFront"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, bedroom, "bedroom", Steps{"click GoToBedroom"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, recording, "recording", Steps{"click GoToRecordingRoom"})->Iterations(1);
BENCHMARK_CAPTURE(firstOpening, makeup, "makeup", Steps{"click GoToMakeUpRoom"})->Iterations(1);
