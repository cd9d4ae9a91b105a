// Stands in for the scenes that are not in this build yet (mini-games, the hub's hidden entry, the make-up
// scene): it says so and leads back where the player came from, the hub or the house.
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/minigames/minigame_table.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
// Back on the back key or the button.
class ComingSoon : public engine::Component {
 public:
  int backTo = Index(SceneId::Main);
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoBack();
  }
  void GoBack() {
    engine::SceneManager::LoadScene(backTo);
    if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  }
};

struct Placeholder {
  std::string what;
  int backTo;
  std::string button;
};

Placeholder placeholderFor(const engine::Scene& scene) {
  if (const MiniGameScene* game = FindMiniGameScene(scene.buildIndex()))
    return {game->title, Index(SceneId::MiniGamesHub), "BACK"};
  if (scene.buildIndex() == Index(SceneId::HiddenEntry)) return {"A secret game", Index(SceneId::MiniGamesHub), "BACK"};
  return {"The make-up studio", Index(SceneId::Main), "HOME"};
}
}  // namespace

void BuildComingSoonScene(engine::Scene& scene) {
  using namespace build;
  const Placeholder p = placeholderFor(scene);
  auto* canvas = Canvas("Canvas");
  ColorPanel(canvas, "Background", engine::Color::Hex(0xFFF1DC), {0, 0, 720, 1280});
  Sliced(canvas, "Panel", "art/ui/panel", {80, 380, 560, 460}, 56, 56, 56, 56);
  // The whole sentence is the key: each language words it its own way around the game's name.
  Translated(Label(canvas, "Title", p.what + " will open here soon.", {120, 430, 480, 200}, 40, kInk,
                   engine::TextAnchor::MiddleCenter, true));
  auto* back = canvas->AddComponent<ComingSoon>();
  back->backTo = p.backTo;
  auto* button = Button(canvas, "GoHome", "art/ui/button_green_wide", {240, 680, 240, 100}, [back] { back->GoBack(); });
  Translated(Label(button->gameObject(), "Text", p.button, FaceText(240, 100), 32, kWhite, engine::TextAnchor::MiddleCenter, true));
}

}  // namespace petnook
