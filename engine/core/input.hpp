#pragma once
// The primary pointer (first touch or left mouse button), the back key, typed text and the screen.
// Positions are in screen pixels with the origin at the bottom left, y up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// W, A, S, D: the second set of direction keys, for a second player at the same keyboard.
enum class KeyCode { None, Escape, Return, Backspace, Delete, Left, Right, Up, Down, Space, Home, End, W, A, S, D };

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp } type;
  Vector2 position{};  // pixels, bottom-left origin
  KeyCode key = KeyCode::None;
  std::string text;
  int64_t finger = 0;  // which finger, for the touch events

  static InputEvent Touch(Type type, int64_t finger, Vector2 p) {
    InputEvent e{type, p, KeyCode::None, {}};
    e.finger = finger;
    return e;
  }

  static InputEvent Down(Vector2 p) { return {Type::PointerDown, p, KeyCode::None, {}}; }
  static InputEvent Moved(Vector2 p) { return {Type::PointerMove, p, KeyCode::None, {}}; }
  static InputEvent Up(Vector2 p) { return {Type::PointerUp, p, KeyCode::None, {}}; }
  static InputEvent Key(KeyCode k, bool down) { return {down ? Type::KeyDown : Type::KeyUp, {}, k, {}}; }
  static InputEvent Typed(std::string t) { return {Type::Text, {}, KeyCode::None, std::move(t)}; }
};

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  static int width;
  static int height;
  static float dpi;
  static ScreenOrientation orientation();
  // Asks the window (or the headless screen) for this orientation; the window layer applies it.
  static void SetOrientation(ScreenOrientation o);
  static void Reset();
};

// A key pressed or text typed this frame; text when `key` is None.
struct KeyStroke {
  KeyCode key = KeyCode::None;
  std::string text;
};

// One finger on a touch screen, as of this frame. The first finger also drives the primary pointer (the
// platform reports it as the mouse); games for several fingers at once read every touch here.
struct Touch {
  int64_t finger = 0;
  Vector2 position{};  // pixels, bottom-left origin
  bool began = false;  // put down this frame
  bool ended = false;  // lifted this frame (gone from the list the next one)
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static const std::string& inputString();  // text typed this frame
  // Every key press and piece of typed text of this frame in the order they came: a fast typist's
  // keys can land several in one frame, the same key among them more than once.
  static const std::vector<KeyStroke>& keyStrokes();
  static int touchCount() { return GetMouseButton(0) || GetMouseButtonUp(0) ? 1 : 0; }
  // Every finger on the screen this frame, in the order they were put down.
  static const std::vector<Touch>& touches();

  // Event sources (window, scripts) queue events; each frame takes them in order, but at most one press
  // or release of the pointer per frame, so a tap always shows as a press frame and a release frame.
  static void Queue(InputEvent e);
  static void BeginFrame();
  static void Reset();
  // Takes a key press of this frame away from the game (something in front of it used it).
  static void ConsumeKeyDown(KeyCode key);
};

}  // namespace engine
