#pragma once
// What a mini-game's scene builder takes from the shared code, so that each game builds only its own world:
//
//   frame_build::OpenGameScene();                       // sound bank, popups, house music off, physics
//   auto* cam = frame_build::Camera(6.4f, background);  // the game's camera, "Main Camera"
//   auto* game = cam->AddComponent<StickHeroScript>();
//   frame_build::Sounds(*game, cam);                    // effects and music sources, the frame's clips
//   frame_build::FrameUi ui = frame_build::BuildUi(*game, {.title = "Stick bridge", .hint = "..."});
//
// The panels are built once here for every game, named after the frame's fields (startMenu, gameMenu,
// exitMenu, gameOverMenu, secondChanceMenu, scoreDisplay, ...) and their buttons after the operations they
// call (StartGame, GoHome, ResumeGame, Replay, watchVideoButton, Continue), so scenarios and tests reach every
// game the same way. They sit centred and work in portrait and landscape.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook::frame_build {

// Every game scene: the sound bank and the popup manager exist (notifications go on the scene's "Canvas"),
// the house music is stopped (the game plays its own), the clock runs and 2D gravity is `gravity`.
void OpenGameScene(engine::Vector2 gravity = {0, -9.81f});

// An orthographic camera tagged "MainCamera" at (0, 0, -10); `orthographicSize` is half the view's height.
engine::GameObject* Camera(float orthographicSize, engine::Color background);

// The two sources on `holder` (effects and looping music) and the frame's clips; `music` is a clip under
// sounds/ ("music/gameMusic").
void Sounds(MiniGameFrame& frame, engine::GameObject* holder, std::string_view music = "music/gameMusic");
// A game clip under sounds/minigames/ ("stickbridge/stickFalling").
engine::AudioClipPtr GameClip(std::string_view name);

struct UiSpec {
  std::string title;         // on the start menu
  std::string hint;          // how to play, under the title
  std::string cover;         // a picture of the game on the start menu (an art name), optional
  bool showGems = true;      // a gem counter on the game display (diamondDisplay)
};

struct FrameUi {
  engine::GameObject* canvas = nullptr;  // "Canvas"
  engine::GameObject* hud = nullptr;     // the game display (gameMenu): a game adds its own labels here
};

// The frame's panels on a new "Canvas", wired into the frame's fields.
FrameUi BuildUi(MiniGameFrame& frame, const UiSpec& spec);

// The frame's panel pieces, for games that lay out panels of their own: a card centred `dy` below the
// middle of its parent with its title on a ribbon, and a wide kit button with its text.
engine::GameObject* Card(engine::GameObject* parent, float w, float h, float dy, const std::string& title);
engine::ui::Button* WideButton(engine::GameObject* parent, const std::string& name, const std::string& colour,
                               const std::string& text, build::Box box, std::function<void()> onClick);

// A sprite of the generated art with its own pivot (0..1) and size in world units per pixel.
engine::SpritePtr WorldSprite(std::string_view art, engine::Vector2 pivot, float pixelsPerUnit = 100);
// An object drawing `sprite` at `position`, under `parent`.
engine::GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                                 engine::Vector3 position, int sortingOrder = 0);

}  // namespace petnook::frame_build
