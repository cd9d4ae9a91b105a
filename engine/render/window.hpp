#pragma once
// The game's window: an SDL2 window showing the logical frame (Screen::width x Screen::height) scaled to
// fit, letterboxed and resizable; it follows Screen::SetOrientation. Mouse and keys become engine input.
// Headless, nothing is opened and nothing drawn unless a screenshot asks for a frame.
//
//   engine::Window::Open({.headless = args.headless});
//   engine::Window::Run();                        // until Engine::Quit() or the window is closed
//   if (!shot.empty()) engine::Window::SaveScreenshot(shot);
//   engine::Window::Close();
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/letterbox.hpp"
#include "engine/render/renderer.hpp"

union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Petnook";
  bool headless = false;
  RenderBackend backend = RenderBackend::Accelerated;
  // Window size in screen points; 0 fits the desktop (at most the logical size).
  int width = 0, height = 0;
  bool vsync = true;
  bool hidden = false;  // a real renderer without showing the window (benchmarks)
};

class Window {
 public:
  // Opens the window and its renderer and makes the engine draw each frame. False (with a log line) on
  // failure; a headless open always succeeds.
  static bool Open(const WindowOptions& options = {});
  static void Close();
  static bool isOpen();
  static bool isHeadless();

  // The renderer frames draw with; headless, the one made for the last screenshot (or null).
  static Renderer* renderer();
  static SDL_Window* sdl();

  // Turns pending SDL events into engine input; closing the window asks the engine to quit.
  static void PumpEvents();
  // Queues the input one SDL event stands for (PumpEvents calls it; tests feed events through it).
  static void HandleEvent(const SDL_Event& event);
  // One frame, always drawn: events, Engine::RunFrame(seconds), the window follows the orientation, present.
  static void Frame(float seconds);
  // Frames on the game's cadence (1/60 s, each with its real length) until Engine::Quit() or the window
  // closes; maxFrames 0: no limit. Which of them are drawn follows FramePacing (frame_pacing.hpp); input
  // wakes the loop at once. Headless, frames run back to back.
  static void Run(int maxFrames = 0);
  // The same, also ending once `stop` answers true (asked after each frame).
  static void RunUntil(const std::function<bool()>& stop);

  // The clock the loop reads and waits on; tests give their own (empty members: the real one).
  struct Clock {
    std::function<double()> now;              // seconds, steady
    std::function<void(double seconds)> wait; // sleeps up to this long; returns early when input comes
  };
  static void SetClock(Clock clock);
  // Shown and not minimised: only then are frames drawn.
  static bool isVisible();

  // What the window's frames cost since the last ResetStats (benchmarks).
  struct Stats {
    int64_t framesRun = 0, framesDrawn = 0;
    int64_t framesAwaitingPictures = 0;  // left undrawn while their new pictures got ready
    double pixelsDrawn = 0;          // logical-frame pixels, summed over the drawn frames
    double longestFrameSeconds = 0;  // the longest frame's own work (events, game, drawing, present)
  };
  static const Stats& stats();
  static void ResetStats();

  // The frame as the player sees it (logical size). Headless, a software renderer draws it.
  static Picture Capture();
  static bool SaveScreenshot(const std::string& path);

  // Window points -> logical frame pixels, for the current window and orientation.
  static Letterbox mouseMapping();
  // The window size that fits a logical frame on the desktop's usable area.
  static void FitToDesktop(int logicalW, int logicalH, int& w, int& h);
};

}  // namespace engine
