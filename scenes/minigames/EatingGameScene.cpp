// Scene 3, the eating game, in landscape: the pet at its table, the row of food, one button per food, the
// countdown bar and the game's own panels. The designer's numbers for a run live here.
#include "engine/ui/layout.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/minigames/eating/EatingMiniGameScript.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/rooms/PetDresser.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using namespace build;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::ui::RectTransform;

// The script's tuning for a run, set before any object is built. timeForLevel matches the "60"
// that buildHud puts in the countdown label, so change both together. The gradient goes from red
// at 0 through yellow at 0.5 to green at 1, with alpha held at 1 throughout.
void designValues(EatingMiniGameScript& g) {
  g.foodToInit = 5;
  g.timeForLevel = 60;
  g.timeBonus = 5;
  g.itemsToEatToGetBonus = 5;
  g.timerColor = engine::Gradient({{Color::Hex(0xF8837E), 0}, {Color::Hex(0xFFD95E), 0.5f}, {Color::Hex(0x86D26F), 1}},
                                  {{1, 0}, {1, 1}});
}

// Parallel to kButtonColours and to EatingMiniGameScript::FoodNames(): buildButtons reads all
// three with one index, so a new food needs an entry at the same position in each. A name list
// longer than these arrays would read past their end. Each string goes into the picture's path
// exactly as spelled here.
const char* const kFoodArt[] = {"apple", "bannana", "burger", "donut", "pie"};
const char* const kButtonColours[] = {"red", "gold", "orange", "pink", "purple"};

// The pet stands at the left end of the table, its mouth at the front of the row.
void buildPet(EatingMiniGameScript& g) {
  GameObject* character = GameObject::Create("Character");
  character->transform()->localPosition = {-4.55f, -2.95f, 0};
  character->transform()->localScale = {0.75f, 0.75f, 1};
  // Sorting from 10 up keeps the pet's parts in front of the kitchen backdrop, which is drawn at
  // -100.
  PetOptions options;
  options.sortingOrderBase = 10;
  options.controller = "animators/minigames/eating_pet";
  const PetRig rig = BuildPet(character->transform(), options);
  // Dressing works on the finished rig, so it has to follow BuildPet.
  DressPet(rig);  // in the clothes the player chose for it
  g.petAnimator = rig.animator;
}

// The foods are children of a layout group, so nothing here positions them one by one. Packed from
// the left, they start at the pet's end, and when the front one leaves the row the rest close up
// towards the mouth. A 140 px picture and 60 px of spacing make a step of 200 px.
void buildRow(GameObject* canvas, EatingMiniGameScript& g) {
  GameObject* table = Rect(canvas, "Table", {360, 380, 1000, 150});
  GameObject* row = Rect(table, "foodHolder", {0, 0, 1000, 150});
  auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = 60;
  layout->childAlignment = TextAnchor::MiddleLeft;
  // Without this the group would share out the spare width among the foods, and their spacing
  // would change with how many are left.
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  g.foodHolder = row;
  // One factory per food, in kFoodArt's order. Each captures only a pointer to a string literal,
  // which stays valid after the loop and this function have ended.
  for (const char* art : kFoodArt)
    g.foodTemplates.push_back([art](engine::Transform* parent) {
      // A null parent is passed on as null instead of being dereferenced.
      return Picture(parent ? parent->gameObject() : nullptr, "Food", std::string("art/minigames/eating/food_") + art,
                     {0, 0, 140, 140})
          ->gameObject();
    });
}

// One button per name in FoodNames(). The handlers hold g by reference, so the script must outlive
// the buttons, but they copy the food's name because the loop's string is gone by the time of a
// tap.
void buildButtons(GameObject* canvas, EatingMiniGameScript& g) {
  for (size_t i = 0; i < EatingMiniGameScript::FoodNames().size(); ++i) {
    const std::string food = EatingMiniGameScript::FoodNames()[i];
    // Left edges are 160 px apart: 400, 560, 720, 880 and 1040 for five foods, which leaves 40 px
    // between buttons 120 px wide.
    auto* b = Button(canvas, "Eat" + food, std::string("art/ui/button_") + kButtonColours[i] + "_round",
                     {400 + static_cast<float>(i) * 160, 578, 120, 128}, [&g, food] { g.Eat(food); });
    Picture(b->gameObject(), "Food", std::string("art/minigames/eating/food_") + kFoodArt[i], {14, 8, 92, 92});
  }
}

void buildHud(GameObject* canvas, EatingMiniGameScript& g) {
  IconButton(canvas, "Pause", "art/ui/button_grey_round", "art/minigames/hub/icon_pause", {20, 20, 96, 102}, [&g] { g.Pause(); });
  GameObject* timer = AroundCentre(canvas, "Timer", {0, 0}, {420, 56});
  // Replaces the centred placement with an anchor at the middle of the top edge, so the timer
  // keeps to the top whatever the canvas height.
  RectTransform::Of(timer)->Place({0.5f, 1}, {0, -30}, {420, 56});
  // The fill is inset 8 px on every side of the frame: 8 + 404 + 8 = 420 across and 8 + 40 + 8 =
  // 56 down.
  g.timerFill = Bar(timer, "timerFill", "art/ui/bar_frame", "art/minigames/eating/timer_fill", {0, 0, 420, 56}, {8, 8, 404, 40});
  g.timerDisplay = Label(timer, "timerDisplay", "60", {0, -2, 420, 56}, 34, kInk, TextAnchor::MiddleCenter, true);
  // The field member points at the script's own label pointer, so one loop can build both pills
  // and still store each label where the script looks for it.
  struct Score {
    const char* caption;
    const char* name;
    engine::ui::Text** field;
    float y;
  };
  // The pills hang from the top right corner. Their offsets differ by 68 px, so pills 60 px high
  // have 8 px between them.
  for (const Score& s : {Score{"Score", "currentScoreDisplay", &g.currentScoreDisplay, -24},
                         Score{"Best", "bestScoreDisplay", &g.bestScoreDisplay, -92}}) {
    GameObject* pill = Rect(canvas, std::string(s.name) + "Pill", {0, 0, 230, 60});
    RectTransform::Of(pill)->Place({1, 1}, {-24, s.y}, {230, 60});
    // The frame is only decoration and must not catch taps.
    Sliced(pill, "Frame", "art/ui/currency_frame", {0, 0, 230, 60}, 40, 40, 0, 0)->raycastTarget = false;
    Translated(Label(pill, "Caption", s.caption, {18, 0, 110, 56}, 26, engine::Color::Hex(0x8A6D5A), TextAnchor::MiddleLeft, true));
    *s.field = Label(pill, s.name, "0", {120, 0, 96, 56}, 34, kInk, TextAnchor::MiddleRight, true);
  }
}

// Fills the three panel fields of the script. The variable card is reused: it points at the panel
// being built, so each panel's widgets must be added before it is reassigned.
void buildPanels(GameObject* canvas, EatingMiniGameScript& g) {
  GameObject* start = PopupRoot(canvas->transform(), "tapToStartMenu");
  GameObject* card = frame_build::Card(start, 600, 460, 0, "Eating game");
  Translated(Label(card, "Hint", "Tap the food at the front of the row before the time runs out!", {40, 80, 520, 110}, 30, kInk,
                   TextAnchor::MiddleCenter, false));
  auto* play = Button(card, "StartGame", "art/ui/button_green_round", {226, 210, 148, 158}, [&g] { g.StartGame(); });
  Picture(play->gameObject(), "Icon", "art/ui/icon_play", {28, 24, 92, 92});
  Button(card, "Back", "art/ui/button_home", {40, 250, 96, 104}, [&g] { g.Back(); });
  g.tapToStartMenu = start;

  GameObject* over = PopupRoot(canvas->transform(), "gameOverMenu");
  card = frame_build::Card(over, 600, 500, 0, "Time's up!");
  Translated(Label(card, "ScoreCaption", "Score", {60, 80, 220, 50}, 30, kInk, TextAnchor::MiddleCenter, true));
  g.settingsCurrentScore = Label(card, "settingsCurrentScore", "0", {60, 126, 220, 90}, 64, kInk, TextAnchor::MiddleCenter, true);
  Translated(Label(card, "BestCaption", "Best", {320, 80, 220, 50}, 30, kInk, TextAnchor::MiddleCenter, true));
  g.settingsBestScore = Label(card, "settingsBestScore", "0", {320, 126, 220, 90}, 64, kInk, TextAnchor::MiddleCenter, true);
  // "x2" reads the same in every language: its label is not translated.
  auto* twice = Button(card, "watchAdForDouble", "art/ui/button_purple_wide", {180, 236, 240, 100}, [&g] { g.WatchAdForX2(); });
  Label(twice->gameObject(), "Text", "x2", {0, 0, 240, 88}, 34, kWhite, TextAnchor::MiddleCenter, true);
  // The script gets the whole button object, so switching it off takes the "x2" label, its child,
  // with it.
  g.watchAdForDouble = twice->gameObject();
  // Starts through the same StartGame as the first menu, while AGAIN on the pause panel goes
  // through ResetGame because a run is still open there.
  frame_build::WideButton(card, "StartGameAgain", "green", "AGAIN", {300, 360, 240, 100}, [&g] { g.StartGame(); });
  Button(card, "BackFromGameOver", "art/ui/button_home", {80, 358, 96, 104}, [&g] { g.Back(); });
  g.gameOverMenu = over;

  // Last: the back key pauses on every panel, the game-over menu too, and the pause panel lies over it.
  GameObject* paused = PopupRoot(canvas->transform(), "resetPanel");
  card = frame_build::Card(paused, 520, 500, 0, "Paused");
  frame_build::WideButton(card, "Resume", "green", "RESUME", {140, 90, 240, 100}, [&g] { g.Resume(); });
  frame_build::WideButton(card, "ResetGame", "orange", "AGAIN", {140, 210, 240, 100}, [&g] { g.ResetGame(); });
  frame_build::WideButton(card, "BackFromPause", "red", "HOME", {140, 330, 240, 100}, [&g] { g.Back(); });
  g.resetPanel = paused;
}
}  // namespace

// The script goes onto the camera first, since every builder after it writes into its fields.
// Unlike a scene that calls frame_build::BuildUi, this one makes its own canvas, sounds and
// panels.
void BuildEatingGameScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(3.6f, Color::Hex(0xFFF1DC));  // 100 px a unit across the 1280 x 720 screen
  frame_build::SpriteObject("Kitchen", cam->transform(), frame_build::WorldSprite("art/minigames/eating/background", {0.5f, 0.5f}),
                            {0, 0, 20}, -100);
  auto* game = cam->AddComponent<EatingMiniGameScript>();
  designValues(*game);
  buildPet(*game);

  // Effects and music have a source each, so the music's loop and lower volume don't touch the
  // effects.
  game->effectsAsrc = cam->AddComponent<engine::AudioSource>();
  game->musicAsrc = cam->AddComponent<engine::AudioSource>();
  game->musicAsrc->clip = engine::AudioClip::Load("sounds/music/gameMusic");
  game->musicAsrc->loop = true;
  game->musicAsrc->volume = 0.55f;
  game->eatSound = frame_build::GameClip("eating/eatSound");
  game->wrongSound = frame_build::GameClip("eating/wrongSound");
  game->bonusSound = frame_build::GameClip("eating/bonusSound");
  game->timeUpSound = frame_build::GameClip("eating/timeUp");
  game->clickSound = frame_build::GameClip("common/clickSound");

  // Build order is drawing order on the canvas: the panels come last so that they cover the row,
  // the buttons and the HUD.
  GameObject* canvas = Canvas("Canvas");
  buildRow(canvas, *game);
  buildButtons(canvas, *game);
  buildHud(canvas, *game);
  buildPanels(canvas, *game);
}

}  // namespace petnook
