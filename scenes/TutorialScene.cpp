// Scene 14, the tutorial: its own copy of four rooms of the house (built from the same layout and art,
// with the furnishing the player has equipped), the player's cat dressed as in the house, an apple on the
// kitchen table, and over them the room buttons with their bars, the hints, the naming panel and the exit
// menu. Designer numbers (the pet's places, the apple's, the area it is carried in) live here.
#include <iterator>
#include <optional>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/TapTarget.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rooms/PetDresser.hpp"
#include "game/shell/SettingsMenuScript.hpp"
#include "game/tutorial/HintBob.hpp"
#include "game/tutorial/TutorialBits.hpp"
#include "game/tutorial/TutorialScript.hpp"
#include "game/tutorial/UiTintBinding.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/main/house_rooms.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using namespace build;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The room holders the tutorial walks through, in order.
constexpr const char* kRooms[] = {"livingroomHolder", "kitchenHolder", "toaletHolder", "bedroomHolder"};

// The apple rests on the kitchen table and is carried within the room, above the buttons.
constexpr Box kAppleRest{428, 700, 84, 84};
constexpr Box kKitchenArea{40, 180, 640, 840};
constexpr int kAppleSorting = 3000;  // over the whole kitchen and the pet

// The room buttons: a row along the bottom, each with its bar above it (the house's meters and room
// pictures, so the player meets them here first).
constexpr float kButtonY = 1120, kButtonW = 100, kButtonH = 107, kColumn = 178;
float buttonX(int i) { return 43 + static_cast<float>(i) * kColumn; }

TutorialScript::PetPlace placeOf(const house::RoomHolder* room) {
  if (!room || !room->pet) return {};
  return {room->pet->position, room->pet->scale, room->pet->sortingBase};
}

// The cat, dressed as the player dressed it, under the "Character" root the rooms move and scale.
void buildPet(TutorialScript& t, int sortingBase) {
  auto* pet = GameObject::Create("Character");
  PetRig rig = BuildPet(pet->transform(), {.sortingOrderBase = sortingBase, .controller = PetRig{}.tutorialController});
  DressPet(rig);
  t.characterT = pet->transform();
  t.characterAnimator = rig.animator;
  t.petSortingBase = sortingBase;
  // The apple's target: the mouth's place on the head, whichever mouth picture shows.
  if (engine::SpriteRenderer* part = rig.Part("mouth_neutral")) {
    auto* mouth = GameObject::Create("mouth", part->transform()->parent());
    mouth->transform()->localPosition = part->transform()->localPosition;
    t.mouth = mouth->transform();
  }
}

// The apple on the kitchen table: a picture of the world whose collider "Apple" takes the touch that lifts it.
void buildApple(TutorialScript& t) {
  auto* layer = GameObject::Create("kitchenUI");
  auto* apple = GameObject::Create("Apple", layer->transform());
  apple->transform()->localPosition = house::ToWorld(kAppleRest.x + kAppleRest.w / 2, kAppleRest.y + kAppleRest.h / 2, -1);
  auto* picture = GameObject::Create("Picture", apple->transform());
  auto* sr = picture->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/food/apple");
  sr->sortingOrder = kAppleSorting;
  const Vector2 size = sr->sprite ? sr->sprite->size() : Vector2{1, 1};
  picture->transform()->localScale = {kAppleRest.w / 100 / size.x, kAppleRest.h / 100 / size.y, 1};
  apple->AddComponent<engine::BoxCollider>()->size = {kAppleRest.w / 100, kAppleRest.h / 100, 0.02f};
  apple->AddComponent<TapTarget>()->pictures.emplace_back(sr);
  t.apple = apple->transform();
  t.kitchenUI = layer;
  const engine::Vector3 low = house::ToWorld(kKitchenArea.x, kKitchenArea.y + kKitchenArea.h);
  t.kitchenRect = {low.x, low.y, kKitchenArea.w / 100, kKitchenArea.h / 100};
}

// ---------------- hints ----------------

// A hint over the whole screen, whatever it hangs from: its parts are placed in screen reference pixels.
GameObject* hint(GameObject* parent, Box parentBox, const std::string& name) {
  return Rect(parent, name, {-parentBox.x, -parentBox.y, 720, 1280});
}

// The pointing hand with its fingertip on (tipX, tipY), moving along `way` and back.
void hand(GameObject* hint, bool pointingDown, float tipX, float tipY, Vector2 way = {0, 18}, float period = 1) {
  constexpr float kW = 110, kH = 150, kTipX = 52;
  const Box box{tipX - kTipX, pointingDown ? tipY - kH : tipY, kW, kH};
  auto* img = Picture(hint, "Hand", pointingDown ? "art/tutorial/hand_down" : "art/tutorial/hand_up", box);
  auto* bob = img->gameObject()->AddComponent<HintBob>();
  bob->way = way;
  bob->period = period;
}

// A line of text on a soft card.
engine::ui::Text* bubble(GameObject* hint, Box box, const std::string& text, const std::string& name = "Text") {
  auto* card = Sliced(hint, "Bubble", "art/ui/panel_inset", box, 32, 32, 32, 32);
  card->raycastTarget = false;
  auto* label = Label(card->gameObject(), name, text, {16, 8, box.w - 32, box.h - 16}, 30, kInk,
                      engine::TextAnchor::MiddleCenter, true);
  label->raycastTarget = false;
  return Translated(label);
}

// ---------------- the room buttons ----------------

struct RoomButton {
  std::string room;  // the fields' stem: livingroomCtrl, livingroomFill, livingroomPercentDisplay
  const char* picture;
  const char* meter;  // the house meter the step stands for
  void (TutorialScript::*go)();
};

// A room button: its picture (child 0), its bar above it (1) with the percent on it (2), the step's
// number (3), the hint pointing at it (4) and the hint showing the task in the room (5, built by the caller).
engine::ui::Button* roomButton(GameObject* canvas, TutorialScript& t, int i, const RoomButton& r,
                               engine::ui::Image** fill, engine::ui::Text** percent) {
  const Box box{buttonX(i), kButtonY, kButtonW, kButtonH};
  auto* base = Image(canvas, r.room + "Ctrl", "art/ui/panel_inset", box);
  base->color = Color(1, 1, 1, 0.55f);
  auto* b = base->gameObject()->AddComponent<engine::ui::Button>();
  if (r.go) b->onClick.AddListener([&t, go = r.go] {
      (t.*go)();
      t.PlayClickAudio();  // after the room's entry, which silences the effects
    });
  auto* icon = Picture(base->gameObject(), "Icon", std::string("art/ui/") + r.picture, {0, 0, kButtonW, kButtonH});
  b->targetGraphic = icon;
  auto* frame = Picture(base->gameObject(), "Bar", "art/ui/meter_frame", {-35, -62, 170, 57});
  Picture(frame->gameObject(), "Icon", std::string("art/ui/meter_icon_") + r.meter, {4, 6, 45, 45});
  *fill = Picture(frame->gameObject(), r.room + "Fill", std::string("art/ui/meter_fill_") + r.meter, {48, 18, 113, 20});
  (*fill)->type = engine::ui::ImageType::Filled;
  (*fill)->fillMethod = engine::ui::FillMethod::Horizontal;
  *percent = Label(base->gameObject(), r.room + "PercentDisplay", "0%", {13, -50, 113, 32}, 22, kInk,
                   engine::TextAnchor::MiddleCenter, true);
  (*percent)->raycastTarget = false;
  auto* number = Picture(base->gameObject(), "Number", "art/ui/badge_plain", {-10, -4, 40, 40});
  auto* digit = Label(number->gameObject(), "Digit", std::to_string(i + 1), {0, 0, 40, 40}, 22, kWhite,
                      engine::TextAnchor::MiddleCenter, true);
  digit->raycastTarget = false;
  hand(hint(base->gameObject(), box, "PointingHint"), true, box.x + kButtonW / 2, box.y + 34);
  return b;
}

void buildRoomButtons(GameObject* canvas, TutorialScript& t) {
  const RoomButton rooms[] = {
      {"livingroom", "room_living", "happiness", nullptr},
      {"kitchen", "room_kitchen", "hunger", &TutorialScript::GoToKitchen},
      {"toalet", "room_toilet", "wc", &TutorialScript::GoToToalet},
      {"bedroom", "room_bedroom", "sleep", &TutorialScript::GoToBedroom},
  };
  engine::ui::Button** ctrls[] = {&t.livingroomCtrl, &t.kitchenCtrl, &t.toaletCtrl, &t.bedroomCtrl};
  engine::ui::Image** fills[] = {&t.livingroomFill, &t.kitchenFill, &t.toaletFill, &t.bedroomFill};
  engine::ui::Text** percents[] = {&t.livingroomPercentDisplay, &t.kitchenPercentDisplay, &t.toaletPercentDisplay,
                                   &t.bedroomPercentDisplay};
  for (int i = 0; i < 4; ++i) *ctrls[i] = roomButton(canvas, t, i, rooms[i], fills[i], percents[i]);

  // The tasks inside the rooms.
  auto task = [](engine::ui::Button* b, int i) { return hint(b->gameObject(), {buttonX(i), kButtonY}, "TaskHint"); };
  GameObject* living = task(t.livingroomCtrl, 0);
  bubble(living, {100, 190, 520, 84}, "Stroke the cat's belly");
  hand(living, false, 300, 850, {120, 0}, 1.2f);  // across the belly and back
  GameObject* kitchen = task(t.kitchenCtrl, 1);
  bubble(kitchen, {100, 190, 520, 84}, "Drag the apple to the cat's mouth");
  hand(kitchen, false, 480, 720, {-150, 30}, 1.6f);  // from the apple toward the mouth
  task(t.toaletCtrl, 2);  // nothing to do behind the door: its bar fills by itself
  GameObject* bedroom = task(t.bedroomCtrl, 3);
  GameObject* card = bubble(bedroom, {60, 440, 480, 84}, "Tap the lamp to turn off the light",
                            tutorial::kLampOffLine)->transform()->parent()->gameObject();
  auto* again = Label(card, tutorial::kLampOnLine, "Tap the lamp again to wake the cat", {16, 8, 448, 68}, 30, kInk,
                      engine::TextAnchor::MiddleCenter, true);
  again->raycastTarget = false;
  Translated(again)->gameObject()->SetActive(false);
  hand(bedroom, false, 640, 290);
}

// ---------------- the way out, naming, the exit menu ----------------

void buildSkipButton(GameObject* canvas, TutorialScript& t) {
  const Box box{606, 20, 96, 104};
  t.skipButton = Button(canvas, "skipButton", "art/ui/button_home", box, [&t] {
    t.GoHome();
    t.PlayClickAudio();
  });
  GameObject* h = hint(t.skipButton->gameObject(), box, "SkipHint");
  hand(h, false, box.x + box.w / 2, box.y + box.h - 6);
  bubble(h, {170, 140, 420, 84}, "Back to your house");
}

void buildNaming(GameObject* canvas, TutorialScript& t) {
  const Box box{160, 300, 400, 110};
  t.renamePetButton = Button(canvas, "renamePetButton", "art/ui/button_green_wide", box, [&t] {
    t.ShowRenamePetMenu();
    t.PlayClickAudio();
  });
  // Its first child is the hint, its label comes after.
  hand(hint(t.renamePetButton->gameObject(), box, "NameHint"), false, box.x + box.w / 2, box.y + box.h - 4);
  Translated(Label(t.renamePetButton->gameObject(), "Text", "Name your cat", FaceText(box.w, box.h), 36, kWhite,
                   engine::TextAnchor::MiddleCenter, true));

  auto* menu = ColorPanel(canvas, "renamePetMenu", Color(0, 0, 0, 0.5f), {0, 0, 720, 1280});
  t.renamePetMenu = menu->gameObject();
  auto* frame = Sliced(t.renamePetMenu, "Frame", "art/ui/panel", {90, 380, 540, 420}, 56, 56, 56, 56);
  Translated(Label(frame->gameObject(), "Title", "What is your cat's name?", {40, 40, 460, 80}, 36, kInk,
                   engine::TextAnchor::MiddleCenter, true));
  auto* save = Button(frame->gameObject(), "SetNewPetName", "art/ui/button_green_wide", {150, 280, 240, 100}, [&t] {
    t.SetNewPetName();
    t.PlayClickAudio();
  });
  Translated(Label(save->gameObject(), "Text", "SAVE", FaceText(240, 100), 36, kWhite, engine::TextAnchor::MiddleCenter, true));

  auto* nameBox = Sliced(t.renamePetMenu, "inputFieldText", "art/ui/panel_inset", {150, 520, 420, 100}, 32, 32, 32, 32);
  auto* field = nameBox->gameObject()->AddComponent<engine::ui::InputField>();
  auto* typed = Label(nameBox->gameObject(), "Text", "", {24, 10, 372, 80}, 36, kInk, engine::TextAnchor::MiddleCenter, true);
  // The longest name of wide letters shrinks to stay in the box, as it does in the settings menu.
  typed->resizeTextForBestFit = true;
  typed->resizeTextMinSize = 16;
  typed->resizeTextMaxSize = 36;
  field->textComponent = typed;
  field->characterLimit = SettingsMenuScript::kLongestPetName;  // the settings menu shows and edits the same name
  field->onEndEdit.AddListener([&t](const std::string&) { t.ActivateSaveNameHand(); });
  t.inputFieldText = field;

  GameObject* edit = Rect(t.renamePetMenu, "EditNameHint", {0, 0, 720, 1280});
  hand(edit, false, 500, 596);
  GameObject* saveHint = Rect(t.renamePetMenu, "SaveNameHint", {0, 0, 720, 1280});
  hand(saveHint, false, 360, 750);
}

void buildExitMenu(GameObject* canvas, TutorialScript& t) {
  auto* dim = ColorPanel(canvas, "exitMenu", Color(0, 0, 0, 0.5f), {0, 0, 720, 1280});
  Sliced(dim->gameObject(), "Panel", "art/ui/panel", {90, 420, 540, 380}, 56, 56, 56, 56);
  Translated(Label(dim->gameObject(), "Question", "Do you want to leave the tutorial?", {130, 460, 460, 150}, 36, kInk,
                   engine::TextAnchor::MiddleCenter, true));
  auto* yes = Button(dim->gameObject(), "Quit", "art/ui/button_red_wide", {120, 650, 220, 100}, [&t] {
    t.PlayClickAudio();
    t.Quit();
  });
  Translated(Label(yes->gameObject(), "Text", "YES", FaceText(220, 100), 36, kWhite, engine::TextAnchor::MiddleCenter, true));
  auto* no = Button(dim->gameObject(), "CloseExitMenu", "art/ui/button_green_wide", {380, 650, 220, 100}, [&t] {
    t.CloseExitMenu();
    t.PlayClickAudio();
  });
  Translated(Label(no->gameObject(), "Text", "NO", FaceText(220, 100), 36, kWhite, engine::TextAnchor::MiddleCenter, true));
  t.exitMenu = dim->gameObject();
}

// The toilet's door over the room while the pet is busy; its first child flashes and fades it away.
void buildToiletDoor(GameObject* canvas, TutorialScript& t) {
  GameObject* overlay = Rect(canvas, "toaletUI", {0, 0, 720, 1280});
  auto* door = Image(overlay, "Door", "art/rooms/toilet/overlay", {0, 0, 720, 1280});
  house::WriteDoorSign(door->gameObject());
  ColorPanel(door->gameObject(), "Flash", Color(1, 1, 1, 0), {0, 0, 720, 1280})->raycastTarget = false;
  door->gameObject()->AddComponent<engine::Animator>()->SetController("animators/tutorial_toilet");
  t.toaletUI = overlay;
}
}  // namespace

void BuildTutorialScene(engine::Scene&) {
  tutorial::RegisterUiTintBinding();
  AudioManager::EnsureInstance();
  house::BuildCamera();
  auto* controllerObject = GameObject::Create("TutorialManager");
  auto* t = controllerObject->AddComponent<TutorialScript>();

  const std::optional<house::BuiltRooms> rooms = house::BuildRoomHolders({std::begin(kRooms), std::end(kRooms)});
  GameObject** holders[] = {&t->livingroomHolder, &t->kitchenHolder, &t->toaletHolder, &t->bedroomHolder};
  TutorialScript::PetPlace* places[] = {&t->livigroomPos, &t->kitchenPos, &t->toaletPos, &t->bedroomPos};
  for (int i = 0; i < 4; ++i) {
    const house::RoomHolder* room = rooms ? rooms->Find(kRooms[i]) : nullptr;
    *holders[i] = room ? room->holder : nullptr;
    *places[i] = placeOf(room);
  }
  t->bedroomDarknes = rooms ? rooms->darkness : nullptr;
  buildPet(*t, t->livigroomPos.sortingBase);
  buildApple(*t);

  auto* canvas = Canvas("Canvas");
  buildToiletDoor(canvas, *t);
  buildRoomButtons(canvas, *t);
  buildSkipButton(canvas, *t);
  buildNaming(canvas, *t);
  buildExitMenu(canvas, *t);
}

}  // namespace petnook
