/*
 * Turns queued input events into a state that stays put for one frame. Sources call Queue at any
 * time; BeginFrame clears the marks that last a single frame and then replays events in order, and
 * the getters read the result until the next BeginFrame. ConsumeKeyDown is the exception, as it
 * withdraws a key press in the middle of a frame. Screen keeps its size in statics but its
 * orientation in the same shared State.
 */
#include "engine/core/input.hpp"

#include <deque>
#include <set>
#include <vector>

namespace engine {

int Screen::width = 720;
int Screen::height = 1280;
float Screen::dpi = 320.0f;

namespace {
struct State {
  std::deque<InputEvent> queue;
  bool held = false, down = false, up = false;
  Vector2 position{};
  std::set<KeyCode> keysHeld, keysDown, keysUp;
  std::string text;
  std::vector<KeyStroke> strokes;
  std::vector<Touch> touches;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};
State& st() {
  static State s;
  return s;
}
}  // namespace

ScreenOrientation Screen::orientation() { return st().orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
  st().orientation = o;
  const bool landscape = o == ScreenOrientation::Landscape;
  // Swaps only when the shape disagrees: 720x1280 asked for landscape becomes 1280x720, and asking
  // again changes nothing.
  if ((width > height) != landscape) std::swap(width, height);
}
void Screen::Reset() {
  width = 720;
  height = 1280;
  dpi = 320.0f;
  st().orientation = ScreenOrientation::Portrait;
}

bool Input::GetMouseButtonDown(int b) { return b == 0 && st().down; }
bool Input::GetMouseButton(int b) { return b == 0 && st().held; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && st().up; }
Vector2 Input::mousePosition() { return st().position; }
bool Input::GetKeyDown(KeyCode k) { return st().keysDown.count(k) > 0; }
bool Input::GetKey(KeyCode k) { return st().keysHeld.count(k) > 0; }
bool Input::GetKeyUp(KeyCode k) { return st().keysUp.count(k) > 0; }
const std::string& Input::inputString() { return st().text; }
const std::vector<KeyStroke>& Input::keyStrokes() { return st().strokes; }
const std::vector<Touch>& Input::touches() { return st().touches; }

namespace {
// Skips ended touches, so a finger lifted and put down again within one frame gets a second entry
// beside the ended one.
Touch* touchOf(State& s, int64_t finger) {
  for (Touch& t : s.touches)
    if (t.finger == finger && !t.ended) return &t;
  return nullptr;
}
}  // namespace

void Input::Queue(InputEvent e) { st().queue.push_back(std::move(e)); }

void Input::BeginFrame() {
  auto& s = st();
  // Held buttons, held keys and the position carry over; only the press and release marks are
  // dropped.
  s.down = s.up = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.text.clear();
  s.strokes.clear();
  // Removed one frame after they ended, so readers have had a frame in which to see `ended`.
  std::erase_if(s.touches, [](const Touch& t) { return t.ended; });
  for (Touch& t : s.touches) t.began = false;
  bool pointerChanged = false;
  while (!s.queue.empty()) {
    InputEvent& e = s.queue.front();
    const bool transition = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerUp;
    // The event stays at the front and holds back all behind it, keys and touches included. Down,
    // move, up takes two frames: down and move in the first, up in the second.
    if (transition && pointerChanged) break;  // the next press or release belongs to the next frame
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        // A second press while held only moves the pointer and doesn't use up this frame's one
        // change.
        if (!s.held) { s.held = true; s.down = true; pointerChanged = true; }
        s.position = e.position;
        break;
      case InputEvent::Type::PointerUp:
        if (s.held) { s.held = false; s.up = true; pointerChanged = true; }
        s.position = e.position;
        break;
      case InputEvent::Type::PointerMove: s.position = e.position; break;
      case InputEvent::Type::KeyDown:
        // Key repeats while held are ignored. Down, up, down within one frame is two real presses:
        // two strokes, but one entry in keysDown.
        if (!s.keysHeld.count(e.key)) {
          s.keysDown.insert(e.key);
          s.strokes.push_back({e.key, {}});
        }
        s.keysHeld.insert(e.key);
        break;
      case InputEvent::Type::KeyUp:
        if (s.keysHeld.erase(e.key)) s.keysUp.insert(e.key);
        break;
      case InputEvent::Type::Text:
        s.text += e.text;
        s.strokes.push_back({KeyCode::None, e.text});
        break;
      // Fingers are not held to one change a frame: each is a pointer of its own.
      case InputEvent::Type::TouchDown:
        // A finger already down is only moved, so an id has at most one live entry.
        if (Touch* t = touchOf(s, e.finger)) t->position = e.position;
        else s.touches.push_back({e.finger, e.position, true, false});
        break;
      case InputEvent::Type::TouchMove:
        if (Touch* t = touchOf(s, e.finger)) t->position = e.position;
        break;
      case InputEvent::Type::TouchUp:
        if (Touch* t = touchOf(s, e.finger)) {
          t->position = e.position;
          // The entry stays for this frame; a tap that starts and ends in one frame shows both
          // `began` and `ended`.
          t->ended = true;
        }
        break;
    }
    s.queue.pop_front();
  }
}

void Input::ConsumeKeyDown(KeyCode key) {
  // The key stays in keysHeld, so GetKey still reports it and its release still registers.
  st().keysDown.erase(key);
  std::erase_if(st().strokes, [key](const KeyStroke& k) { return k.key == key; });
}

void Input::Reset() {
  // The orientation belongs to Screen, which has its own Reset, so it is carried over.
  auto orientation = st().orientation;
  st() = State{};
  st().orientation = orientation;
}

}  // namespace engine
