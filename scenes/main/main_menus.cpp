/*
 * Builds the main scene's screen controls under a canvas and wires each one's tap to an operation
 * of the controller. What later code needs to show, hide or extend is handed over through the
 * controller's fields, such as the room buttons, the menus and the exit dialog. The listeners hold
 * the controller by reference, so it must outlive the buttons. The room menus and the exit menu
 * are built complete and then hidden, ready to be switched on when wanted. The prompts and native
 * ads attach to some of these objects, so they have to be built afterwards.
 */
#include "scenes/main/main_menus.hpp"

#include "engine/render/sprite.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/main/house_rooms.hpp"

namespace petnook::menus {
using namespace build;
using engine::GameObject;

namespace {
// A room button: a soft round base that takes the tap, with the room's picture as a child, so the glow
// (placed as the first child) sits between the base and the picture.
engine::ui::Button* pictureButton(GameObject* parent, const std::string& name, const std::string& sprite, Box box,
                                  std::function<void()> onClick) {
  auto* hit = Image(parent, name, "art/ui/panel_inset", box);
  hit->color = engine::Color(1, 1, 1, 0.55f);
  auto* b = hit->gameObject()->AddComponent<engine::ui::Button>();
  b->onClick.AddListener(std::move(onClick));
  auto* icon = Image(hit->gameObject(), "Icon", sprite, {0, 0, box.w, box.h});
  // The picture covers the whole base, so it lets taps through to the base, where the button
  // component sits.
  icon->raycastTarget = false;
  b->targetGraphic = icon;
  return b;
}

// Returns the badge picture, not its text: whoever sets the number has to reach the "Count" child.
// It starts hidden with "0" and ignores taps, because it overlaps the room button it belongs to.
GameObject* badge(GameObject* parent, const std::string& name, float x, float y) {
  auto* img = Image(parent, name, "art/ui/badge", {x, y, 40, 40});
  img->raycastTarget = false;
  Label(img->gameObject(), "Count", "0", {0, 0, 40, 40}, 22, kWhite, engine::TextAnchor::MiddleCenter, true);
  img->gameObject()->SetActive(false);
  return img->gameObject();
}
}  // namespace

// Expects an empty roomButtons list. The badges below go to indices 0 to 3 and the recorder switch
// in the prompts takes index 4, so reordering the entries or building twice would attach them to
// the wrong buttons.
void BuildRoomButtons(GameObject* canvas, LevelManagerScript& l) {
  GameObject* panel = l.controlPanel ? l.controlPanel : canvas;
  struct Entry {
    const char* name;
    const char* sprite;
    // A pointer to member, so that one loop can wire five different operations.
    void (LevelManagerScript::*go)();
  };
  const Entry entries[] = {
      {"GoToLivingRoom", "room_living", &LevelManagerScript::GoToLivingRoom},
      {"GoToKitchen", "room_kitchen", &LevelManagerScript::GoToKitchen},
      {"GoToToalet", "room_toilet", &LevelManagerScript::GoToToalet},
      {"GoToBedroom", "room_bedroom", &LevelManagerScript::GoToBedroom},
      {"GoToRecordingRoom", "room_recording", &LevelManagerScript::GoToRecordingRoom},
  };
  for (int i = 0; i < 5; ++i) {
    const Entry& e = entries[i];
    // The left edges run 30, 170, 310, 450 and 590, so the last button ends at 690 on the 720-wide
    // screen. The listener copies the member pointer, since the table is gone once this function
    // returns.
    auto* b = pictureButton(panel, e.name, std::string("art/ui/") + e.sprite,
                            {30 + static_cast<float>(i) * 140, 70, 100, 107}, [&l, fn = e.go] { (l.*fn)(); });
    l.roomButtons.push_back(b);
  }
  // With anchors and pivot in the middle, the glow centres on whatever button it is made a child
  // of once its anchored position is zero. At 150 wide it then shows 25 beyond each side of a
  // 100-wide button.
  auto* glow = Image(panel, "glowTransform", "art/ui/room_glow", {0, 0, 150, 150});
  glow->raycastTarget = false;
  engine::ui::RectTransform::Of(glow->gameObject())->anchorMin = {0.5f, 0.5f};
  engine::ui::RectTransform::Of(glow->gameObject())->anchorMax = {0.5f, 0.5f};
  engine::ui::RectTransform::Of(glow->gameObject())->pivot = {0.5f, 0.5f};
  l.glowTransform = glow->gameObject();
  // Badges on the first four room buttons count the furnishings a level-up unlocked.
  GameObject** badges[] = {&l.newLivingroomItemsNoDisplay, &l.newKitchenItemsNoDisplay, &l.newToaletItemsNoDisplay,
                           &l.newBedroomItemsNoDisplay};
  // Runs parallel to the list of field addresses above: both follow the order of the first four
  // room buttons.
  const char* badgeNames[] = {"newLivingroomItemsNoDisplay", "newKitchenItemsNoDisplay", "newToaletItemsNoDisplay",
                              "newBedroomItemsNoDisplay"};
  // Writes through the field addresses into the controller. A badge spans 66 to 106 across a
  // 100-wide button and starts 6 above it, so it overhangs the top right corner.
  for (int i = 0; i < 4; ++i) *badges[i] = badge(l.roomButtons[static_cast<size_t>(i)]->gameObject(), badgeNames[i], 66, -6);
}

void BuildRoomMenus(GameObject* canvas, LevelManagerScript& l) {
  // Each room's menu is a column of buttons on the right side of the room.
  auto* living = Rect(canvas, "livingRoomMenu", {600, 170, 110, 500});
  Button(living, "ShowMiniGamesMenu", "art/ui/button_play", {0, 0, 110, 118}, [&l] { l.ShowMiniGamesMenu(); });
  Button(living, "GoToMakeUpRoom", "art/ui/button_makeup", {0, 130, 110, 118}, [&l] { l.GoToMakeUpRoom(); });
  // Built without a listener: the prompts add the wheel's tap later, and they skip it if this
  // field is still null.
  l.activateSpinButton = Button(living, "activateSpinButton", "art/ui/button_wheel", {0, 260, 110, 118}, nullptr);
  // The wheel's cool-down on a paper pill: bare, its ink ran over the television's outline below the button
  // (and over a dark wall), and it reached the screen's edge.
  auto* pill = Sliced(living, "spinTimerPill", "art/ui/currency_frame", {-1, 380, 112, 44}, 40, 40, 0, 0);
  pill->raycastTarget = false;
  l.spinTimer = Label(pill->gameObject(), "spinTimer", "", {0, 0, 112, 37}, 18, kInk, engine::TextAnchor::MiddleCenter, true);
  l.spinTimerPill = pill->gameObject();
  // The time label is a child of the pill, so switching the pill shows or hides both.
  l.spinTimerPill->SetActive(false);
  l.livingRoomMenu = living;

  l.kitchenMenu = Rect(canvas, "kitchenMenu", {600, 170, 110, 500});

  // Covers the full screen, unlike the narrow columns, so the buttons get an inner holder to keep
  // them at the right edge.
  auto* toilet = Rect(canvas, "toaletMenu", {0, 0, 720, 1280});
  auto* inner = Rect(toilet, "Buttons", {600, 170, 110, 300});
  l.wcButtons.push_back(Button(inner, "GoToShowerRoom", "art/ui/button_blue_round", {0, 0, 110, 118}, [&l] { l.GoToShowerRoom(); }));
  // The shower head: the toilet's own button beside it shows the paper roll.
  Image(l.wcButtons.back()->gameObject(), "Icon", "art/ui/icon_shower", {15, 12, 80, 80})->raycastTarget = false;
  // This button, the toilet's room button and the shower's back button all run GoToToalet, so a
  // change to that operation reaches all three.
  l.wcButtons.push_back(Button(inner, "UseToilet", "art/ui/button_green_round", {0, 130, 110, 118}, [&l] { l.GoToToalet(); }));
  Image(l.wcButtons.back()->gameObject(), "Icon", "art/ui/meter_icon_wc", {23, 18, 64, 64})->raycastTarget = false;
  l.toaletMenu = toilet;
  // Drawn first, so the overlay of a busy toilet leaves the meters (and the WC meter's progress), the room
  // buttons and the currencies in view.
  toilet->transform()->SetAsFirstSibling();
  // The toilet overlay: a friendly closed door while the pet is busy.
  l.usingToaletTemplate = [](engine::Transform* parent) {
    // Runs only when the template is called, so no overlay exists after this function. It captures
    // nothing and accepts a null parent, which it passes on as null.
    auto* overlay = Image(parent ? parent->gameObject() : nullptr, "UsingToalet", "art/rooms/toilet/overlay", {0, 0, 720, 1280});
    house::WriteDoorSign(overlay->gameObject());
    return overlay->gameObject();
  };

  auto* bedroom = Rect(canvas, "bedroomMenu", {600, 170, 110, 300});
  l.lightOn = engine::Sprite::Load("art/ui/button_light_on");
  l.ligthOff = engine::Sprite::Load("art/ui/button_light_off");
  l.sleepButton = Button(bedroom, "sleepButton", "art/ui/button_light_on", {0, 0, 110, 118}, [&l] { l.BedroomLightSwitch(); });
  l.bedroomMenu = bedroom;

  auto* shower = Rect(canvas, "showerRoomMenu", {0, 0, 720, 1280});
  Button(shower, "BackFromShower", "art/ui/button_back", {20, 170, 96, 104}, [&l] { l.GoToToalet(); });
  l.showerRoomMenu = shower;
  // The menus are hidden together at the end. A new menu has to join this list, or it would be on
  // screen from the start whatever the room.
  for (GameObject* m : {living, l.kitchenMenu, toilet, bedroom, shower}) m->SetActive(false);
}

void BuildExitMenu(GameObject* canvas, LevelManagerScript& l) {
  auto* dim = ColorPanel(canvas, "exitMenu", engine::Color(0, 0, 0, 0.5f), {0, 0, 720, 1280});
  // The panel, question and buttons are all placed relative to the full-screen dimmer. The panel
  // spans 90 to 630, and the buttons 120 to 340 and 380 to 600, which leaves 30 at each side and
  // 40 between them.
  Sliced(dim->gameObject(), "Panel", "art/ui/panel", {90, 420, 540, 380}, 56, 56, 56, 56);
  Translated(Label(dim->gameObject(), "Question", "Do you want to leave the game?", {130, 460, 460, 150}, 36, kInk,
                   engine::TextAnchor::MiddleCenter, true));
  auto* yes = Button(dim->gameObject(), "QuitApp", "art/ui/button_red_wide", {120, 650, 220, 100}, [&l] { l.QuitApp(); });
  Translated(Label(yes->gameObject(), "Text", "YES", FaceText(220, 100), 36, kWhite, engine::TextAnchor::MiddleCenter, true));
  auto* no = Button(dim->gameObject(), "DontQuit", "art/ui/button_green_wide", {380, 650, 220, 100}, [&l] { l.DontQuit(); });
  Translated(Label(no->gameObject(), "Text", "NO", FaceText(220, 100), 36, kWhite, engine::TextAnchor::MiddleCenter, true));
  dim->gameObject()->SetActive(false);
  l.exitMenu = dim->gameObject();
}

// Unlike the menus, this panel is not hidden after building, so the caller decides whether it
// appears by calling this or not.
void BuildDevPanel(GameObject* canvas, LevelManagerScript& l) {
  auto* panel = ColorPanel(canvas, "devPanel", engine::Color(1, 1, 1, 0.85f), {8, 600, 200, 400});  // clear of the recorder switch
  struct Op {
    const char* name;
    const char* label;
    std::function<void()> run;
  };
  const Op ops[] = {
      {"EraseAllSettings", "Erase all", [&l] { l.EraseAllSettings(); }},
      {"GodMode", "God mode", [&l] { l.GodMode(); }},
      {"ResetValues", "Reset values", [&l] { l.ResetValues(); }},
      {"ResetValuesToMin", "Values to min", [&l] { l.ResetValuesToMin(); }},
      {"AddXp", "Add XP", [&l] { l.AddXp(); }},
  };
  // The rows start at 10, 86, 162, 238 and 314, and the last ends at 380 in a panel 400 high. A
  // sixth operation needs a taller panel.
  float y = 10;
  for (const Op& op : ops) {
    auto* b = Sliced(panel->gameObject(), op.name, "art/ui/button_grey_wide", {10, y, 180, 66}, 40, 40, 40, 52);
    // The listener takes its own copy of the function, because the table ends with this call.
    b->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener(op.run);
    Label(b->gameObject(), "Text", op.label, {0, 0, 180, 58}, 24, kWhite, engine::TextAnchor::MiddleCenter, true);
    y += 76;
  }
  l.devPanel = panel->gameObject();
}

}  // namespace petnook::menus
