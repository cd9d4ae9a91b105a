// The meal mixer panel: the stack of recipe cards, the ingredient pages, the mixer with its flight path,
// the finished meal and the reset button; and the kitchen's button that opens it.
#include "engine/anim/animator.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/kitchen/MixerMenuScript.hpp"
#include "game/kitchen/RecipeCardStack.hpp"
#include "game/kitchen/ScrollRectSnapMixer.hpp"
#include "scenes/main/kitchen_ui.hpp"

namespace petnook::kitchen_scene {
using namespace build;
using engine::GameObject;

namespace {
constexpr float kCardW = 420, kCardH = 340;
// A page fits three ingredient buttons: the third starts at 18 + 2 * 152 = 322 and ends at 462,
// inside 480.
constexpr float kPageW = 480, kPageH = 180;
constexpr float kIngredientSnapSpeed = 3;

// Stays silent when there is no AudioManager, so the handlers can call it without a check of their
// own.
void click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

// A rectangle centred on a point given in reference pixels of the panel (top-left origin).
engine::ui::RectTransform* pointAt(GameObject* panel, const std::string& name, float x, float y, float w = 10, float h = 10) {
  auto* go = Rect(panel, name, {0, 0, w, h});
  auto* rt = engine::ui::RectTransform::Of(go);
  // Turns top-left pixels of the 720 x 1280 panel into an offset from its centre with y pointing
  // up: (360, 860) becomes (0, -220).
  rt->Place({0.5f, 0.5f}, {x - 360, 640 - y}, {w, h});
  return rt;
}

// The index ties the card to shop.mixerFood, which has to list its meals in recipe order; a recipe
// past the end of that list keeps a card without a meal icon.
GameObject* recipeCard(GameObject* holder, size_t index, const Recipe& recipe, const KitchenShopScript& shop) {
  // Four ingredients make a big meal, with the four-place frame and a badge; other counts use the
  // three-place frame.
  const bool big = recipe.ingredients.size() == 4;
  auto* card = Rect(holder, "recipe" + std::to_string(index), {0, 0, kCardW, kCardH});
  // Cards share the holder's centre, so they start one on top of another.
  engine::ui::RectTransform::Of(card)->Place({0.5f, 0.5f}, {0, 0}, {kCardW, kCardH});
  Image(card, "Frame", big ? "art/kitchen/recipe_card4" : "art/kitchen/recipe_card3", {0, 0, kCardW, kCardH})->raycastTarget = false;
  Translated(Label(card, "Title", recipe.meal, {24, 16, kCardW - 48, 48}, 32, kInk, engine::TextAnchor::MiddleCenter, true));
  auto* meal = Image(card, "Meal", "", {24, 78, 160, 160});
  meal->preserveAspect = true;
  meal->raycastTarget = false;
  if (index < shop.mixerFood.size()) meal->sprite = shop.mixerFood[index].icon;
  if (big) Image(card, "BigMeal", "art/kitchen/big_meal_badge", {kCardW - 110, -14, 110, 64})->raycastTarget = false;
  for (size_t j = 0; j < recipe.ingredients.size(); ++j) {
    const std::string& name = recipe.ingredients[j];
    const Ingredient* ingredient = FoodCatalogue::FindIngredient(name);
    // Two columns, 98 apart both ways: j = 3 lands in column 1, row 1, at (312, 182). A name the
    // catalogue doesn't know still gets its place, with no icon path.
    auto* slot = Image(card, name, ingredient ? "art/" + ingredient->icon : "",
                       {214 + static_cast<float>(j % 2) * 98, 84 + static_cast<float>(j / 2) * 98, 78, 78});
    slot->preserveAspect = true;
    slot->raycastTarget = false;
    auto* tick = Image(slot->gameObject(), "tick", "art/ui/icon_check", {34, 34, 52, 52});
    tick->raycastTarget = false;
    // Ticks start hidden, as nothing has been put in the mixer yet.
    tick->gameObject()->SetActive(false);
  }
  auto* price = Image(card, "Price", "art/ui/tag_price", {130, 264, 160, 56});
  price->raycastTarget = false;
  Image(price->gameObject(), "Coin", "art/ui/coin_small", {10, 10, 36, 36})->raycastTarget = false;
  Label(price->gameObject(), "Text", std::to_string(recipe.price), {52, 0, 100, 52}, 30, kInk, engine::TextAnchor::MiddleLeft, true);
  return card;
}

// Fills three lists of the mixer side by side, so that index i means the same recipe in meals,
// mealTotalPrices and doneMealsSprites.
void buildRecipes(GameObject* panel, MixerMenuScript& mixer, const KitchenShopScript& shop) {
  auto* holder = Rect(panel, "mealHolder", {150, 196, kCardW, kCardH + 60});
  holder->AddComponent<RecipeCardStack>();
  mixer.mealHolder = engine::ui::RectTransform::Of(holder);
  const auto& recipes = FoodCatalogue::recipes();
  for (size_t i = 0; i < recipes.size(); ++i) {
    mixer.meals.push_back(recipeCard(holder, i, recipes[i], shop));
    mixer.mealTotalPrices.push_back(recipes[i].price);
    // A null is pushed where the shop has no icon; skipping the entry would shift the later meals
    // onto the wrong pictures.
    mixer.doneMealsSprites.push_back(i < shop.mixerFood.size() ? shop.mixerFood[i].icon : nullptr);
  }
  mixer.previousMealButton = Button(panel, "PreviousMeal", "art/ui/arrow_left", {30, 330, 100, 110}, [&mixer] {
    click();
    mixer.PreviousMeal();
  });
  mixer.nextMealButton = Button(panel, "NextMeal", "art/ui/arrow_right", {590, 330, 100, 110}, [&mixer] {
    click();
    mixer.NextMeal();
  });
}

void buildIngredients(GameObject* panel, MixerMenuScript& mixer) {
  auto* view = Image(panel, "ingredientShelf", "art/kitchen/ingredient_shelf", {120, 640, kPageW, kPageH});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = engine::ui::MovementType::Unrestricted;
  // Two pages wide, 960, to match the two active pages; the shelf itself shows one page's width.
  auto* content = Rect(view->gameObject(), "content", {0, 0, 2 * kPageW, kPageH});
  auto* row = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
  // The row places the pages but leaves their sizes alone, so each stays kPageW wide, the step the
  // content's width is reckoned in.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  scroll->content = engine::ui::RectTransform::Of(content);
  const auto& pages = FoodCatalogue::ingredientPages();
  for (size_t p = 0; p < pages.size(); ++p) {
    auto* page = Rect(content, "ingredientPage" + std::to_string(p), {0, 0, kPageW, kPageH});
    for (size_t i = 0; i < pages[p].size(); ++i) {
      const std::string& name = pages[p][i];
      const Ingredient* ingredient = FoodCatalogue::FindIngredient(name);
      // The callback holds its own copy of the name, so it doesn't depend on the loop's reference.
      // It plays no click here, unlike the arrow buttons.
      auto* button = Button(page, "Ingredient_" + name, "art/kitchen/ingredient_button",
                            {18 + static_cast<float>(i) * 152, 14, 140, 150}, [&mixer, name] { mixer.CheckIfHasIngredient(name); });
      auto* picture = CentredImage(button->gameObject(), name + "Picture", ingredient ? "art/" + ingredient->icon : "", {20, 14, 100, 100});
      picture->preserveAspect = true;
      picture->raycastTarget = false;
      // One flat list across the pages, in catalogue order: if the first page has three
      // ingredients, the second page's first picture is entry 3. Changing the loop order would
      // change what an index points to.
      mixer.ingredientsPositions.push_back(engine::ui::RectTransform::Of(picture->gameObject()));
    }
    // The first two pages start active; later ones are built in full but wait hidden in
    // ingredientsGroups.
    page->SetActive(p < 2);
    mixer.ingredientsGroups.push_back(page);
  }
  auto* pager = view->gameObject()->AddComponent<ScrollRectSnapMixer>();
  pager->screens = 2;  // the two pages on show
  pager->snapSpeed = kIngredientSnapSpeed;
  mixer.ingredientPager = pager;
  Button(panel, "PreviousIngredientPage", "art/ui/arrow_left", {30, 676, 90, 100}, [&mixer] {
    click();
    mixer.PreviousIngredientPage();
  });
  Button(panel, "NextIngredientPage", "art/ui/arrow_right", {600, 676, 90, 100}, [&mixer] {
    click();
    mixer.NextIngredientPage();
  });
  mixer.pageDotOn = engine::Sprite::Load("art/kitchen/page_dot_on");
  mixer.pageDotOff = engine::Sprite::Load("art/kitchen/page_dot_off");
  // Dots stand 32 apart, so half a row is 16 per page: four pages start at 360 - 64 = 296, with
  // dots at 296, 328, 360 and 392.
  const float dotsLeft = 360 - static_cast<float>(pages.size()) * 16;
  for (size_t p = 0; p < pages.size(); ++p) {
    // Made without a picture; the mixer is given both dot sprites above and the list of dots to
    // put them on.
    auto* dot = Image(panel, "pageDot" + std::to_string(p), "", {dotsLeft + static_cast<float>(p) * 32, 826, 24, 24});
    dot->raycastTarget = false;
    mixer.pageDots.push_back(dot);
  }
}

void buildMixerMachine(GameObject* panel, MixerMenuScript& mixer) {
  auto* machine = Image(panel, "mixerHolder", "art/kitchen/mixer", {230, 850, 260, 400});
  machine->raycastTarget = false;
  mixer.mixerHolder = machine->gameObject();
  auto* glow = CentredImage(panel, "mealDoneEffect", "art/kitchen/meal_done_glow", {210, 830, 300, 300});
  glow->raycastTarget = false;
  mixer.mealDoneEffect = glow->gameObject();
  auto* done = CentredImage(panel, "mealDoneDisplay", "", {260, 880, 200, 200});
  done->preserveAspect = true;
  done->raycastTarget = false;
  mixer.mealDoneDisplay = done;

  // Centred, so its beckoning pulse swells about its middle.
  auto* reset = CentredImage(panel, "SetMealsBackToDefaultState", "art/kitchen/button_reset", {548, 1000, 110, 118});
  // CentredImage yields a bare picture, so the button component is added by hand.
  reset->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener([&mixer] {
    click();
    mixer.SetMealsBackToDefaultState();
  });
  reset->gameObject()->AddComponent<engine::Animator>()->SetController("animators/mixer_reset");
  mixer.resetButton = reset->gameObject();

  // The flight: from the ingredient's button over the jar's rim into the jar.
  mixer.mixerPos = pointAt(panel, "mixerPos", 360, 860);
  mixer.mixerPosLast = pointAt(panel, "mixerPosLast", 360, 960);
  // The points share x = 360, the middle of the machine (230 to 490). Its top is at 850, so
  // midPoint at 800 lies 50 above it, mixerPos at 860 just inside and mixerPosLast at 960 deeper
  // still. Moving the machine means moving these too.
  mixer.midPoint = pointAt(panel, "midPoint", 360, 800)->gameObject();
  auto* flying = Image(panel, "movingObject", "", {0, 0, 110, 110});
  flying->preserveAspect = true;
  flying->raycastTarget = false;
  auto* rt = engine::ui::RectTransform::Of(flying->gameObject());
  // Anchored at the panel's centre like the points above, so their positions and this one are in
  // the same coordinates.
  rt->Place({0.5f, 0.5f}, {0, 0}, {110, 110});
  mixer.movingObject = rt;
}
}  // namespace

// The shop's mixerFood and the controller's kitchenMenu must be ready before this call: the cards
// take their icons from the first, and the opening button hangs on the second.
void BuildMixer(GameObject* canvas, KitchenShopScript& shop, LevelManagerScript& l) {
  auto* panel = Image(canvas, "mixerMenu", "art/kitchen/mixer_backdrop", {0, 0, 720, 1280});
  // Added before the builders run, because they fill its fields and their callbacks refer to it;
  // it has to live as long as those buttons.
  auto* mixer = panel->gameObject()->AddComponent<MixerMenuScript>();
  auto* animator = panel->gameObject()->AddComponent<engine::Animator>();
  animator->keepStateOnDisable = true;  // closing the panel keeps a finished meal on show
  animator->SetController("animators/mixer_panel");
  mixer->mixerSound = engine::AudioClip::Load("sounds/kitchen/mixerSound", false);
  mixer->plateSound = engine::AudioClip::Load("sounds/kitchen/plateSound", false);

  auto* title = Sliced(panel->gameObject(), "mixerTitle", "art/ui/header_ribbon", {170, 40, 380, 110}, 80, 80, 0, 0);
  title->raycastTarget = false;
  auto* titleText = ButtonLabel(title->gameObject(), "MEAL MIXER", {60, 10, 260, 76}, 40);
  titleText->color = kWhite;
  Image(panel->gameObject(), "mixerCoinFrame", "art/ui/currency_frame", {16, 40, 180, 64});
  Image(panel->gameObject(), "mixerCoinIcon", "art/ui/coin", {16, 40, 64, 64});
  // The zero is a starting text; the mixer keeps the label so that it can write the balance.
  mixer->coinDisplay = Label(panel->gameObject(), "mixerCoinDisplay", "0", {84, 40, 110, 58}, 30, kInk, engine::TextAnchor::MiddleLeft, true);
  Button(panel->gameObject(), "CloseMixerMenu", "art/ui/button_close", {604, 40, 96, 104}, [mixer] {
    click();
    mixer->CloseMixerMenu();
  });

  buildRecipes(panel->gameObject(), *mixer, shop);
  buildIngredients(panel->gameObject(), *mixer);
  buildMixerMachine(panel->gameObject(), *mixer);
  // Hidden once everything is in place. The shop and the level manager both hold this same panel
  // object.
  panel->gameObject()->SetActive(false);
  shop.mixerMenu = panel->gameObject();
  l.mixerMenu = panel->gameObject();

  // Hangs on the kitchen menu, outside the panel, so that it can be tapped while the panel is
  // hidden.
  Button(l.kitchenMenu, "ShowMixerMenu", "art/kitchen/button_mixer", {0, 0, 110, 118}, [mixer] {
    click();
    mixer->ShowMixerMenu();
  });
}

}  // namespace petnook::kitchen_scene
