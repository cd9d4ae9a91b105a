// Scene 0: the loading screen. The loader parses the catalogue, loads the main scene in the background
// and waits for the host before opening it.
#include "game/core/AudioManager.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/kitchen/FoodCatalogueCheck.hpp"
#include "game/shell/TextManager.hpp"
#include "scenes/missing_data_screen.hpp"
#include "scenes/scene_builders.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook {

void BuildLoadingScene(engine::Scene&) {
  using namespace build;
  if (!GameDataFound()) {
    BuildMissingDataScreen();
    return;
  }
  AudioManager::EnsureInstance();
  // The localisation table reads the chosen language when the first scene is made; it is static after that.
  engine::GameObject::Create("TextManager")->AddComponent<TextManager>();
  auto* canvas = Canvas("Canvas");
  Image(canvas, "Background", "art/loading/background", {0, 0, 720, 1280});
  auto* fill = Bar(canvas, "imageFill", "art/loading/bar_frame", "art/loading/bar_fill", {100, 1120, 520, 70},
                   {8, 8, 504, 48});
  fill->fillAmount = 0;
  auto* percent = Label(canvas, "percentDisplay", "0%", {160, 1056, 400, 60}, 40, kInk, engine::TextAnchor::MiddleCenter, true);
  // Shown only when the catalogue cannot be read: the game can't go on, and the player is told why, on a
  // card of its own so that the house and the cat behind do not run through the words.
  auto* card = Sliced(canvas, "catalogueErrorCard", "art/ui/panel", {30, 330, 660, 460}, 56, 56, 56, 56);
  auto* error = Label(card->gameObject(), "catalogueError", "", {30, 30, 600, 400}, 30, engine::Color::Hex(0xD4504D),
                      engine::TextAnchor::MiddleCenter, true);
  card->gameObject()->SetActive(false);

  auto* loader = engine::GameObject::Create("Loader");
  auto* script = loader->AddComponent<JsonParserScript>();
  script->imageFill = fill;
  script->percentDisplay = percent;
  script->catalogueErrorLabel = error;
  loader->AddComponent<FoodCatalogueCheck>();
}

}  // namespace petnook
