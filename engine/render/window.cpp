#include "engine/render/window.hpp"

#include <SDL.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_pacing.hpp"

namespace engine {
namespace {
struct State {
  bool open = false;
  bool headless = false;
  WindowOptions options;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  int shownW = 0, shownH = 0;  // logical size the window was last shaped for
  Window::Stats stats;
  Window::Clock clock;
  bool drawThisFrame = true;
  bool drawn = false;  // the frame was drawn (not left to get its pictures ready)
};
State& st() {
  static State s;
  return s;
}

// The engine's render step: keep the logical frame in step with the screen, then draw.
void renderHook() {
  Renderer* r = Renderer::main();
  if (!r || !st().drawThisFrame) return;
  if (r->width() != Screen::width || r->height() != Screen::height) r->SetLogicalSize(Screen::width, Screen::height);
  st().drawn = r->RenderFrame();
}

KeyCode keyFor(SDL_Scancode sc, SDL_Keycode sym) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_W: return KeyCode::W;
    case SDL_SCANCODE_A: return KeyCode::A;
    case SDL_SCANCODE_S: return KeyCode::S;
    case SDL_SCANCODE_D: return KeyCode::D;
    default: break;
  }
  return sym == SDLK_AC_BACK ? KeyCode::Escape : KeyCode::None;
}

InputEvent event(InputEvent::Type type, Vector2 position = {}, KeyCode key = KeyCode::None, std::string text = {}) {
  InputEvent e;
  e.type = type;
  e.position = position;
  e.key = key;
  e.text = std::move(text);
  return e;
}

double now() {
  if (st().clock.now) return st().clock.now();
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool inputPending() {
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) > 0 ||
         SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL) > 0 ||
         SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_WINDOWEVENT) > 0;
}

// Sleeps until the next frame is due; a press, a key or a window event ends the wait at once. A mouse merely
// moving over the window does not (it drives nothing, and would otherwise run a frame per event).
void wait(double seconds) {
  if (st().clock.wait) {
    st().clock.wait(seconds);
    return;
  }
  const double end = now() + seconds;
  for (double left = seconds; left > 0.0005; left = end - now()) {
    if (inputPending()) return;
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(left * 1000)));
    if (inputPending()) return;
    // Only motion woke us: sleep out the rest.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      SDL_Delay(static_cast<Uint32>(std::max(0.0, (end - now()) * 1000)));
      return;
    }
  }
}

bool countsAsInput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return true;
    case SDL_MOUSEMOTION: return e.motion.state != 0;  // a drag
    default: return false;
  }
}

bool repeats(KeyCode k) {
  return k == KeyCode::Backspace || k == KeyCode::Delete || k == KeyCode::Left || k == KeyCode::Right;
}

void shapeWindow() {
  auto& s = st();
  if (!s.window || (s.shownW == Screen::width && s.shownH == Screen::height)) return;
  const bool first = s.shownW == 0;
  s.shownW = Screen::width;
  s.shownH = Screen::height;
  if (first && s.options.width > 0 && s.options.height > 0) return;
  int w, h;
  Window::FitToDesktop(Screen::width, Screen::height, w, h);
  SDL_SetWindowSize(s.window, w, h);
  if (!first) SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}
}  // namespace

void Window::FitToDesktop(int lw, int lh, int& w, int& h) {
  SDL_Rect usable{0, 0, lw, lh};
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, lw, lh};
  // Leave room for window decorations; never larger than the frame itself.
  const float k = std::min({1.0f, usable.w * 0.95f / lw, usable.h * 0.9f / lh});
  w = std::max(1, static_cast<int>(lw * k));
  h = std::max(1, static_cast<int>(lh * k));
}

bool Window::Open(const WindowOptions& options) {
  auto& s = st();
  if (s.open) Close();
  s.options = options;
  s.headless = options.headless;
  Engine::SetRenderer(renderHook);
  if (options.headless) {
    Engine::SetRenderEnabled(false);
    s.open = true;
    return true;
  }
#ifdef __GLIBC__
  // Pictures, decoded sounds and the GPU driver's textures (a software driver keeps them in this process)
  // come and go with rooms and scenes. Blocks this large are mapped on their own, so what they free goes
  // back to the system at once, rather than the heap growing to its highest mark and staying there.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::Log(std::string("Could not start video: ") + SDL_GetError());
    return false;
  }
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) FitToDesktop(Screen::width, Screen::height, w, h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.backend == RenderBackend::Accelerated) flags |= SDL_WINDOW_OPENGL;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.vsync ? "1" : "0");
  s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!s.window) {
    Debug::Log(std::string("Could not open the window: ") + SDL_GetError());
    return false;
  }
  s.renderer = Renderer::CreateForWindow(s.window, options.backend);
  if (!s.renderer) {
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
  }
  s.renderer->SetLogicalSize(Screen::width, Screen::height);
  s.shownW = 0;
  shapeWindow();
  Renderer::SetMain(s.renderer.get());
  Engine::SetRenderEnabled(true);
  SDL_StartTextInput();
  s.open = true;
  return true;
}

void Window::Close() {
  auto& s = st();
  if (Renderer::main() == s.renderer.get()) Renderer::SetMain(nullptr);
  s.renderer.reset();
  if (s.window) {
    SDL_StopTextInput();
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  s.open = false;
  s.shownW = s.shownH = 0;
}

bool Window::isOpen() { return st().open; }
bool Window::isHeadless() { return st().headless; }
Renderer* Window::renderer() { return st().renderer.get(); }
SDL_Window* Window::sdl() { return st().window; }

Letterbox Window::mouseMapping() {
  int w = Screen::width, h = Screen::height;
  if (st().window) SDL_GetWindowSize(st().window, &w, &h);
  return Letterbox::Fit(w, h, Screen::width, Screen::height);
}

void Window::HandleEvent(const SDL_Event& e) {
  if (countsAsInput(e)) FramePacing::NoteInput(now());
  switch (e.type) {
    case SDL_QUIT: Engine::Quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Engine::Quit();
      // What was on screen may be gone: draw again even while idle.
      if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        FramePacing::RequestRedraw();
        if (st().renderer) st().renderer->RedrawWhole();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      FramePacing::RequestRedraw();
      if (st().renderer) st().renderer->RedrawWhole();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      const Letterbox lb = mouseMapping();
      const bool motion = e.type == SDL_MOUSEMOTION;
      if (!motion && e.button.button != SDL_BUTTON_LEFT) break;
      const Vector2 raw = lb.OutputToLogical(motion ? Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))
                                                    : Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      const Vector2 p = lb.Clamp(raw);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press in the bars beside the frame touches nothing.
        if (raw.x < 0 || raw.y < 0 || raw.x > lb.logicalWidth || raw.y > lb.logicalHeight) break;
        Input::Queue(event(InputEvent::Type::PointerDown, p));
      } else {
        Input::Queue(event(motion ? InputEvent::Type::PointerMove : InputEvent::Type::PointerUp, p));
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Every finger as a touch of its own (the platform also sends the first one as the mouse).
      const Letterbox lb = mouseMapping();
      int w = Screen::width, h = Screen::height;
      if (st().window) SDL_GetWindowSize(st().window, &w, &h);
      const Vector2 raw = lb.OutputToLogical({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
      const auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                        : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                 : InputEvent::Type::TouchMove;
      Input::Queue(InputEvent::Touch(type, static_cast<int64_t>(e.tfinger.fingerId), lb.Clamp(raw)));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode k = keyFor(e.key.keysym.scancode, e.key.keysym.sym);
      if (k == KeyCode::None) break;
      if (e.type == SDL_KEYDOWN) {
        if (e.key.repeat) {
          if (!repeats(k)) break;
          Input::Queue(event(InputEvent::Type::KeyUp, {}, k));  // a held editing key types again
        }
        Input::Queue(event(InputEvent::Type::KeyDown, {}, k));
      } else {
        Input::Queue(event(InputEvent::Type::KeyUp, {}, k));
      }
      break;
    }
    case SDL_TEXTINPUT: Input::Queue(event(InputEvent::Type::Text, {}, KeyCode::None, e.text.text)); break;
    default: break;
  }
}

void Window::PumpEvents() {
  if (!st().window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

namespace {
// One frame of `seconds` that began at `began`, drawn and presented or not.
void runFrame(float seconds, bool draw, double began) {
  auto& s = st();
  const Uint64 start = SDL_GetPerformanceCounter();
  s.drawThisFrame = draw;
  s.drawn = false;
  Engine::RunFrame(seconds);
  shapeWindow();
  ++s.stats.framesRun;
  if (Renderer* r = s.renderer.get(); r && draw && s.drawn) {
    const Renderer::Stats& drawn = r->lastFrameStats();
    // A frame that changed nothing leaves the one shown on screen.
    if (!drawn.unchanged) {
      r->Present();
      ++s.stats.framesDrawn;
      s.stats.pixelsDrawn += drawn.pixels;
    }
    FramePacing::NoteDrawn(began, drawn.motion, drawn.changed);
  } else if (r && draw) {
    ++s.stats.framesAwaitingPictures;
  }
  s.drawThisFrame = true;
  const double took = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  s.stats.longestFrameSeconds = std::max(s.stats.longestFrameSeconds, took);
}
}  // namespace

void Window::Frame(float seconds) {
  PumpEvents();
  runFrame(seconds, true, now());
}

const Window::Stats& Window::stats() { return st().stats; }
void Window::ResetStats() { st().stats = {}; }
void Window::SetClock(Clock clock) { st().clock = std::move(clock); }

bool Window::isVisible() {
  auto& s = st();
  return s.window && (SDL_GetWindowFlags(s.window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Run(int maxFrames) {
  int n = 0;
  RunUntil([&] { return maxFrames > 0 && ++n >= maxFrames; });
}

void Window::RunUntil(const std::function<bool()>& stop) {
  auto& s = st();
  double start = now();
  float dt = static_cast<float>(FramePacing::kFullInterval);
  const Scene* shown = nullptr;
  while (!Engine::quitRequested()) {
    PumpEvents();
    if (s.headless) {
      runFrame(dt, false, start);  // scripts run as fast as they can
      if (stop && stop()) break;
      continue;
    }
    // A scene that just opened shows at once, whatever the rate.
    if (const Scene* active = SceneManager::GetActiveScene(); active != shown) {
      shown = active;
      FramePacing::RequestRedraw();
    }
    runFrame(dt, FramePacing::ShouldDraw(start, isVisible(), Input::GetMouseButton(0)), start);
    if (stop && stop()) break;
    // The next frame is due one game frame after this one began; input brings it forward.
    const double left = start + FramePacing::kFullInterval - now();
    if (left > 0) wait(left);
    const double next = now();
    dt = static_cast<float>(next - start);
    start = next;
  }
}

Picture Window::Capture() {
  auto& s = st();
  // Headless, the frame is drawn in memory at the screen's size (again after an orientation change).
  if (s.headless && s.renderer && (s.renderer->width() != Screen::width || s.renderer->height() != Screen::height)) {
    if (Renderer::main() == s.renderer.get()) Renderer::SetMain(nullptr);
    s.renderer.reset();
  }
  if (!Renderer::main()) {
    s.renderer = Renderer::CreateOffscreen(Screen::width, Screen::height, RenderBackend::Software);
    Renderer::SetMain(s.renderer.get());
  }
  Renderer* r = Renderer::main();
  if (!r) return {};
  if (r->width() != Screen::width || r->height() != Screen::height) r->SetLogicalSize(Screen::width, Screen::height);
  return r->Capture(true);
}

bool Window::SaveScreenshot(const std::string& path) {
  const Picture p = Capture();
  if (p.empty()) return false;
  return SavePNG(p, path);
}

}  // namespace engine
