// Stands in for the scenes that are not in this build yet (the mini-game hub, the make-up scene): it says
// so and leads back to the house.
#include "game/core/SceneId.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
// Back to the house on the back key or the button.
class ComingSoon : public engine::Component {
 public:
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoHome();
  }
  static void GoHome() { engine::SceneManager::LoadScene(Index(SceneId::Main)); }
};
}  // namespace

void BuildComingSoonScene(engine::Scene& scene) {
  using namespace build;
  auto* canvas = Canvas("Canvas");
  ColorPanel(canvas, "Background", engine::Color::Hex(0xFFF1DC), {0, 0, 720, 1280});
  Sliced(canvas, "Panel", "art/ui/panel", {80, 380, 560, 460}, 56, 56, 56, 56);
  const std::string what = scene.name() == "MakeUpScene" ? "The make-up studio" : "The mini-games";
  Label(canvas, "Title", what + " will open here soon.", {120, 430, 480, 200}, 40, kInk, engine::TextAnchor::MiddleCenter, true);
  auto* home = Button(canvas, "GoHome", "art/ui/button_green_wide", {240, 680, 240, 100}, [] { ComingSoon::GoHome(); });
  Translated(Label(home->gameObject(), "Text", "HOME", {0, 0, 240, 88}, 32, kWhite, engine::TextAnchor::MiddleCenter, true));
  canvas->AddComponent<ComingSoon>();
}

}  // namespace petnook
