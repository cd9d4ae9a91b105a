/*
 * Feeds hand-built SDL events to a headless window and checks what the engine makes of them. Input
 * events enter through Window::HandleEvent, then Frame() runs one engine frame, and after that the
 * test reads Input, so events sent before the same frame are seen together. The quit request is
 * read from Engine without a frame, and the last test sends no events but captures pictures.
 */
#include <SDL.h>

#include "engine/render/window.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
// SDL_Event is a union, so the member that is filled has to match the type. Motion events name no
// button; presses and releases carry the left one unless the caller changes it.
SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}
SDL_Event key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  e.key.repeat = repeat;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;  // 0..1 across the window
  e.tfinger.y = y;
  return e;
}

// Headless there is no window: window points are logical pixels counted from the top.
class WindowInput : public RenderTest {
 protected:
  // The base fixture goes up before the window and comes down after it, so the window lives
  // entirely inside what RenderTest sets up.
  void SetUp() override {
    RenderTest::SetUp();
    ASSERT_TRUE(Window::Open({.headless = true}));
  }
  void TearDown() override {
    Window::Close();
    RenderTest::TearDown();
  }
  static void Frame() { Engine::RunFrame(1.0f / 60); }
};
}  // namespace

TEST_F(WindowInput, MouseBecomesThePointerWithYUp) {
  Window::HandleEvent(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The portrait frame is 720 x 1280 and y is flipped: 1280 - 200 = 1080. The move to y = 1280
  // below therefore lands on 0, and the release at 5000, which would give -3720, is clamped to 0.
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 1080));
  Window::HandleEvent(mouse(SDL_MOUSEMOTION, 150, 1280));
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(150, 0));
  Window::HandleEvent(mouse(SDL_MOUSEBUTTONUP, 160, 5000));  // dragged off the window: held to the edge
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(160, 0));
  // The left button is already up here, so a right press that leaked into button 0 would show.
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  Window::HandleEvent(right);
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowInput, LandscapeMapsAgainstTheLandscapeFrame) {
  Screen::SetOrientation(ScreenOrientation::Landscape);
  Window::HandleEvent(mouse(SDL_MOUSEBUTTONDOWN, 1200, 20));
  Frame();
  // The landscape frame is 720 high: 720 - 20 = 700.
  EXPECT_EQ(Input::mousePosition(), Vector2(1200, 700));
}

// Each finger is a touch of its own, all changing in the same frame, with y up like the pointer; a lifted
// finger is reported once more as ended, then gone.
TEST_F(WindowInput, FingersAreTouchesOfTheirOwn) {
  Window::HandleEvent(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  Window::HandleEvent(finger(SDL_FINGERDOWN, 9, 0.75f, 0.25f));
  Frame();
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_EQ(Input::touches()[0].finger, 7);
  EXPECT_TRUE(Input::touches()[0].began);
  // Fractions are scaled to the frame, then y is flipped: 0.25 * 720 = 180 and (1 - 0.5) * 1280 =
  // 640.
  EXPECT_EQ(Input::touches()[0].position, Vector2(180, 640));
  EXPECT_EQ(Input::touches()[1].position, Vector2(540, 960));
  // Both events belong to one frame. The lifted finger keeps index 0 for that frame and takes the
  // position of its up event: (1 - 0.75) * 1280 = 320.
  Window::HandleEvent(finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));
  Window::HandleEvent(finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
  Frame();
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_FALSE(Input::touches()[1].began);
  EXPECT_EQ(Input::touches()[1].position, Vector2(360, 640));
  EXPECT_TRUE(Input::touches()[0].ended);
  EXPECT_EQ(Input::touches()[0].position, Vector2(180, 320));
  Frame();
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].finger, 9);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "the pointer is the platform's own mouse events";
}

// W A S D are a second set of direction keys, for a second player at the keyboard.
TEST_F(WindowInput, WASDAreKeysOfTheirOwn) {
  const std::pair<SDL_Scancode, KeyCode> keys[] = {
      {SDL_SCANCODE_W, KeyCode::W}, {SDL_SCANCODE_A, KeyCode::A}, {SDL_SCANCODE_S, KeyCode::S}, {SDL_SCANCODE_D, KeyCode::D}};
  for (auto [sc, k] : keys) {
    Window::HandleEvent(key(SDL_KEYDOWN, sc));
    Frame();
    EXPECT_TRUE(Input::GetKey(k));
    Window::HandleEvent(key(SDL_KEYUP, sc));
    Frame();
    EXPECT_FALSE(Input::GetKey(k));
  }
}

TEST_F(WindowInput, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  for (SDL_Scancode sc : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    Window::HandleEvent(key(SDL_KEYDOWN, sc));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << sc;
    Window::HandleEvent(key(SDL_KEYUP, sc));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape)) << sc;
  }
}

TEST_F(WindowInput, TypingQueuesTextAndEditingKeysRepeat) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Pomsy", sizeof(text.text.text));
  Window::HandleEvent(text);
  Window::HandleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
  Frame();
  EXPECT_EQ(Input::inputString(), "Pomsy");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  ASSERT_EQ(Input::keyStrokes().size(), 2u) << "the text and the key, in the order they came";
  EXPECT_EQ(Input::keyStrokes()[0].text, "Pomsy");
  EXPECT_EQ(Input::keyStrokes()[1].key, KeyCode::Backspace);
  // No key-up came in between, so this is the same press still held, and it must count as a new
  // key-down.
  Window::HandleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace)) << "a held backspace deletes again";
  // Press and repeat reach the same frame, so a repeat that was queued as a second press would
  // surface in the frame after it.
  Window::HandleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
  Window::HandleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, true));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return)) << "Return does not repeat";
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
}

TEST_F(WindowInput, ClosingTheWindowAsksTheEngineToQuit) {
  SDL_Event q{};
  q.type = SDL_QUIT;
  EXPECT_FALSE(Engine::quitRequested());
  Window::HandleEvent(q);
  EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(WindowInput, HeadlessDrawsNothingUntilAScreenshotAsks) {
  EXPECT_FALSE(Engine::renderEnabled());
  MakeCamera(Color::Hex(0x336699));
  Screen::SetOrientation(ScreenOrientation::Landscape);
  // The picture takes its size from the orientation at the time of the call, 1280 x 720 here, and
  // (640, 360) is its middle.
  const Picture p = Window::Capture();
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
  EXPECT_PIXEL(p, 640, 360, Color::Hex(0x336699));
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Window::Capture().width, 720);
}
