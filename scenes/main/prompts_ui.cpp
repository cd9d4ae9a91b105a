#include "scenes/main/prompts_ui.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/TapTarget.hpp"
#include "game/core/UsePotionScript.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/main/house_rooms.hpp"

namespace petnook::prompts {
using namespace build;
using engine::GameObject;
using engine::ui::RectTransform;

namespace {
// Where the gift balloon floats in the living room (reference pixels) and how big it is drawn.
constexpr float kBaloonX = 150, kBaloonY = 470;
constexpr float kBaloonScale = 0.55f;

// Turns and scales about its own centre, where it stands now.
void centrePivot(GameObject* go) {
  auto* rt = RectTransform::Of(go);
  const engine::Vector2 size = rt->sizeDelta;
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {rt->anchoredPosition.x + size.x / 2, rt->anchoredPosition.y - size.y / 2};
}

engine::ui::Text* buttonText(engine::ui::Button* b, const std::string& text, Box box, engine::Color ink = kWhite) {
  return Label(b->gameObject(), "Text", text, box, 36, ink, engine::TextAnchor::MiddleCenter, true);
}

void buildRateMenu(GameObject* canvas, LevelManagerScript& l) {
  GameObject* root = PopupRoot(canvas->transform(), "rateMenu");
  GameObject* frame = PopupFrame(root, 290, 700, "art/ui/icon_star");
  Picture(frame, "Pet", "art/pet/pet_full", {195, 112, 210, 230});
  Translated(Label(frame, "Question", "Do you like playing with your pet?", {40, 346, 520, 60}, 40, kInk,
                   engine::TextAnchor::MiddleCenter, true));
  for (int i = 0; i < 5; ++i)
    Picture(frame, "Star" + std::to_string(i), "art/ui/icon_star",
                            {90 + static_cast<float>(i) * 86, 412, 76, 76});
  Translated(Label(frame, "Ask", "Rate us with five stars!", {40, 494, 520, 50}, 30, kInk, engine::TextAnchor::MiddleCenter,
                   false));
  // Declining hides the prompt here: the operation itself leaves it to the scene.
  auto* later = Button(frame, "DontRate", "art/ui/button_grey_wide", {50, 566, 240, 100}, [&l] {
    l.PlayClickSound();
    l.DontRate();
    l.rateMenu->SetActive(false);
  });
  // White would vanish on the light grey face: ink, as on the house's other grey buttons.
  Translated(buttonText(later, "LATER", FaceText(240, 100), kInk));
  auto* rate = Button(frame, "RateApp", "art/ui/button_green_wide", {310, 566, 240, 100}, [&l] {
    l.PlayClickSound();
    l.RateApp();
  });
  Translated(buttonText(rate, "RATE NOW", FaceText(240, 100)));
  root->SetActive(false);
  l.rateMenu = root;
}

void buildRecorderSwitch(LevelManagerScript& l) {
  l.onToggle = engine::Sprite::Load("art/prompts/toggle_on");
  l.offToggle = engine::Sprite::Load("art/prompts/toggle_off");
  GameObject* parent = l.livingRoomMenu ? l.livingRoomMenu : l.canvas;
  // On the wall under the gem display, clear of the furniture.
  auto* toggle = Image(parent, "recorderToggle", "art/prompts/toggle_off", {-580, 0, 130, 73});
  toggle->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener([&l] { l.EnableRecorder(); });
  l.recorderToggle = toggle;
  // The last room button leads into the recording room.
  if (l.roomButtons.size() > 4) l.recorderRoomButton = l.roomButtons[4]->gameObject();
}

void buildWheelButton(LevelManagerScript& l) {
  l.spinMenuTemplate = reward_templates::SpinMenuTemplate();
  if (!l.activateSpinButton) return;
  l.activateSpinButton->onClick.AddListener([&l] {
    l.PlayClickSound();
    l.ShowSpinMenu();
  });
  GameObject* button = l.activateSpinButton->gameObject();
  centrePivot(button);
  button->AddComponent<engine::Animator>()->SetController("animators/spin_button");
}

void buildBaloon(LevelManagerScript& l) {
  if (!l.livingroomHolder) return;
  auto* baloon = GameObject::Create("baloon", l.livingroomHolder->transform());
  // In front of the room's own tap targets, so a tap on it finds the balloon first.
  baloon->transform()->localPosition = house::ToWorld(kBaloonX, kBaloonY, -1);
  // The animation floats and pops "Picture" at its own scale of 1; the drawing inside has the size.
  auto* picture = GameObject::Create("Picture", baloon->transform());
  auto* drawing = GameObject::Create("Drawing", picture->transform());
  auto* sr = drawing->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/wheel/gift_balloon");
  sr->sortingOrder = house::SortingFor(6.9f);  // in front of the furniture, behind the pet
  drawing->transform()->localScale = {kBaloonScale, kBaloonScale, 1};
  // The tap target is the drawn balloon with its gift.
  auto* poklon = GameObject::Create("poklon", baloon->transform());
  auto* box = poklon->AddComponent<engine::BoxCollider>();
  const engine::Vector2 size = sr->sprite->size();
  box->size = {size.x * kBaloonScale, size.y * kBaloonScale, 0.2f};
  poklon->AddComponent<TapTarget>()->pictures.emplace_back(sr);
  baloon->AddComponent<engine::Animator>()->SetController("animators/baloon");
  baloon->SetActive(false);
  l.baloon = baloon;
}

GameObject* potionPanel(engine::Transform* parent) {
  GameObject* root = PopupRoot(parent, "potionPanel");
  auto* panel = root->AddComponent<UsePotionScript>();
  GameObject* frame = PopupFrame(root, 360, 560, "art/ui/icon_plus");
  centrePivot(frame);  // it pops open and shrinks away about its centre
  panel->potionPicture = Picture(frame, "potionPicture", "art/ui/potion_happiness", {220, 120, 160, 200});
  for (const char* s : {"potion_hunger", "potion_max", "potion_sleep", "potion_happiness"})
    panel->potionSprites.push_back(engine::Sprite::Load(std::string("art/ui/") + s));
  panel->closeMenu = Button(frame, "closeMenu", "art/ui/button_close", {508, 14, 96, 104}, {});
  panel->buyWithAd =
      IconButton(frame, "buyWithAd", "art/ui/button_green_wide", "art/ui/icon_video", {180, 380, 240, 100});
  panel->buyWithGems = Button(frame, "buyWithGems", "art/ui/button_purple_wide", {180, 380, 240, 100}, {});
  Label(panel->buyWithGems->gameObject(), "price", "", {24, 0, 112, 88}, 44, kWhite, engine::TextAnchor::MiddleRight, true);
  Picture(panel->buyWithGems->gameObject(), "Gem", "art/ui/gem", {146, 14, 60, 60});
  root->AddComponent<engine::Animator>()->SetController("animators/potion_panel");
  return root;
}

void buildPotionButtons(LevelManagerScript& l) {
  l.potionPanelTemplate = potionPanel;
  struct Entry {
    GameObject* button;
    int potion;
  };
  for (const Entry& e : {Entry{l.hungerPotionButton, 0}, Entry{l.toaletPotionButton, 1}, Entry{l.sleepPotionButton, 2},
                         Entry{l.happinesPotionButton, 3}}) {
    if (!e.button) continue;
    auto* b = e.button->AddComponent<engine::ui::Button>();
    b->onClick.AddListener([&l, id = e.potion] { l.ShowUsePotionPanel(id); });
  }
}
}  // namespace

void BuildPrompts(GameObject* canvas, LevelManagerScript& l) {
  buildRecorderSwitch(l);
  buildWheelButton(l);
  buildBaloon(l);
  buildPotionButtons(l);
  buildRateMenu(canvas, l);
}

}  // namespace petnook::prompts
