// The four popups as the designers drew them, and the shared manager object that shows them. The texts
// the manager fills stay empty here; the buttons carry icons, so the popups need no words of their own.
#include "engine/render/sprite.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/uikit/popup_build.hpp"

namespace petnook::reward_templates {
using engine::GameObject;
using engine::TextAnchor;
using namespace build;

namespace {
// The label starts empty with best fit on, so the text put in later may shrink from `size` down to
// 18 to stay inside its box; the notification's message, for one, starts at 36. Keep `size` at 18
// or more, or the minimum exceeds the maximum.
engine::ui::Text* text(GameObject* parent, const std::string& name, build::Box box, int size, bool bold,
                       TextAnchor align = TextAnchor::MiddleCenter) {
  engine::ui::Text* t = build::Label(parent, name, "", box, size, build::kInk, align, bold);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 18;
  t->resizeTextMaxSize = size;
  return t;
}

// A price in a slot: the currency icon and the amount beside it.
engine::ui::Text* priceSlot(GameObject* frame, float top, PopupReferences* r, const std::string& amountName) {
  // There are two results: the icon is stored in r->currencyDisplay here, while the amount's label
  // is returned, because its field differs: secondText in the buy confirmation, thirdText in the
  // level popup.
  GameObject* slot = build::Sliced(frame, "PriceSlot", "art/ui/panel_inset", {150, top, 300, 110}, 32, 32, 32, 32)->gameObject();
  r->currencyDisplay = Picture(slot, "currencyDisplay", "art/ui/coin", {28, 19, 72, 72});
  return text(slot, amountName, {112, 10, 170, 90}, 52, true, TextAnchor::MiddleLeft);
}

// The empty last argument gives the button no action of its own; the popup manager wires it
// through PopupReferences.
engine::ui::Button* closeButton(GameObject* frame) {
  return build::Button(frame, "closeButton", "art/ui/button_close", {508, 14, 96, 104}, {});
}
}  // namespace

// Only firstText and okButton are set. The other references stay null, so code that handles
// several kinds of popup must check them before use.
GameObject* NotificationPopup(engine::Transform* parent) {
  GameObject* root = PopupRoot(parent, "notificationPopup");
  auto* r = root->AddComponent<PopupReferences>();
  GameObject* frame = PopupFrame(root, 395, 490, "art/ui/icon_info");
  r->firstText = text(frame, "firstText", {56, 122, 488, 200}, 36, true);
  r->okButton = IconButton(frame, "okButton", "art/ui/button_green_wide", "art/ui/icon_check", {180, 350, 240, 100});
  return root;
}

// With no close button here, noButton is the popup's own way to decline. It stands left of
// yesButton with a gap of 20: 50 + 240 + 20 = 310.
GameObject* AdaptLookShopPopup(engine::Transform* parent) {
  GameObject* root = PopupRoot(parent, "adaptLookShopPopup");
  auto* r = root->AddComponent<PopupReferences>();
  GameObject* frame = PopupFrame(root, 360, 560, "art/ui/icon_shop");
  r->firstText = text(frame, "firstText", {56, 118, 488, 90}, 42, true);
  r->secondText = priceSlot(frame, 222, r, "secondText");
  r->noButton = IconButton(frame, "noButton", "art/ui/button_red_wide", "art/ui/icon_close", {50, 412, 240, 100});
  r->yesButton = IconButton(frame, "yesButton", "art/ui/button_green_wide", "art/ui/icon_check", {310, 412, 240, 100});
  return root;
}

// Here closeButton declines and noButton stays null. The second text is the level, so the price
// moves to thirdText, unlike in the buy confirmation.
GameObject* LevelNotHighEnoughPopup(engine::Transform* parent) {
  GameObject* root = PopupRoot(parent, "levleNotHightEnoughPopup");
  auto* r = root->AddComponent<PopupReferences>();
  GameObject* frame = PopupFrame(root, 300, 680, "art/ui/icon_lock");
  r->closeButton = closeButton(frame);
  r->firstText = text(frame, "firstText", {56, 118, 488, 80}, 42, true);
  // The level that unlocks it, on the level star with a lock.
  GameObject* star = Picture(frame, "LevelStar", "art/ui/level_star", {240, 206, 120, 120})->gameObject();
  // The parent is the star, so the box is measured within it: 10 + 100 + 10 makes up its width of
  // 120.
  r->secondText = text(star, "secondText", {10, 30, 100, 72}, 44, true);
  Picture(frame, "Lock", "art/ui/icon_lock", {336, 276, 60, 60});
  r->thirdText = priceSlot(frame, 356, r, "thirdText");
  r->yesButton = IconButton(frame, "yesButton", "art/ui/button_green_wide", "art/ui/icon_check", {180, 514, 240, 100});
  return root;
}

// The offer is made in pictures alone: the text references and currencyDisplay stay null, and only
// closeButton and yesButton are set.
GameObject* BaloonPopup(engine::Transform* parent) {
  GameObject* root = PopupRoot(parent, "baloonPopup");
  auto* r = root->AddComponent<PopupReferences>();
  GameObject* frame = PopupFrame(root, 280, 700, "art/ui/icon_wheel");
  r->closeButton = closeButton(frame);
  Picture(frame, "GiftBalloon", "art/wheel/gift_balloon", {100, 118, 260, 380});
  // What the video gives: a spin of the wheel.
  Picture(frame, "Arrow", "art/ui/icon_next", {360, 300, 64, 64});
  Picture(frame, "Wheel", "art/ui/button_wheel", {424, 276, 110, 118});
  r->yesButton = IconButton(frame, "yesButton", "art/ui/button_green_wide", "art/ui/icon_video", {180, 540, 240, 100});
  return root;
}

// The result is a function: no manager exists until it is called, and each call builds another
// one. The four popups are stored as functions too, so none is built along with the manager.
engine::Template ManagerTemplate() {
  return [](engine::Transform* parent) {
    GameObject* go = GameObject::Create("Manager", parent);
    auto* m = go->AddComponent<PopUpManagerScript>();
    m->coinSprite = engine::Sprite::Load("art/ui/coin");
    m->diamondSprite = engine::Sprite::Load("art/ui/gem");
    m->notificationPopup = NotificationPopup;
    m->adaptLookShopPopup = AdaptLookShopPopup;
    m->levleNotHightEnoughPopup = LevelNotHighEnoughPopup;
    m->baloonPopup = BaloonPopup;
    return go;
  };
}

}  // namespace petnook::reward_templates
