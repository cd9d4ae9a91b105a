#include "scenes/main/native_ads_ui.hpp"

#include "game/core/LevelManagerScript.hpp"
#include "game/shell/NativeADControl.hpp"
#include "game/shell/NativeADUnit.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook::native_ads {
using namespace build;
using engine::GameObject;

namespace {
// Designer values: a shown panel goes away after this many seconds and comes back after as many.
constexpr float kWaitTime = 12;

// One panel (art/ads/panel, 232x98 with its lip): the picture in its slot on the left, the "Ad" tag over it,
// the headline and the call-to-action pill on the right, the information button in the corner. The whole
// panel takes the tap; the information button takes its own.
NativeADUnit* panel(GameObject* canvas, const std::string& name, Box box, GameObject* rootObject) {
  auto* bg = Image(canvas, name, "art/ads/panel", box);
  auto* unit = bg->gameObject()->AddComponent<NativeADUnit>();
  unit->autoEnableAndDisable = true;
  unit->waitTime = kWaitTime;
  unit->autoRefresh = true;
  unit->rootObject = rootObject;
  bg->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener([unit] { unit->AdOnClick(); });

  auto* picture = Image(bg->gameObject(), "nativeAdTexture", "art/ads/house_rate", {12, 12, 68, 68});
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  unit->nativeAdTexture = picture;
  Image(bg->gameObject(), "AdTag", "art/ads/ad_badge", {4, 2, 36, 22})->raycastTarget = false;

  auto* headline = Label(bg->gameObject(), "headlineContent", "", {90, 8, 106, 44}, 18, kInk,
                         engine::TextAnchor::MiddleLeft, true);
  headline->resizeTextForBestFit = true;
  headline->resizeTextMinSize = 12;
  headline->resizeTextMaxSize = 18;
  unit->headlineContent = headline;

  auto* pill = Image(bg->gameObject(), "CallToAction", "art/ads/cta", {90, 54, 132, 36});
  pill->raycastTarget = false;
  auto* action = Label(pill->gameObject(), "callToActionContent", "", {6, 0, 120, 30}, 17, kWhite,
                       engine::TextAnchor::MiddleCenter, true);
  action->resizeTextForBestFit = true;
  action->resizeTextMinSize = 11;
  action->resizeTextMaxSize = 17;
  unit->callToActionContent = action;

  // Named by its panel ("nativeAdInfo", "bedroomAdInfo"): the two panels' buttons must be told apart.
  Button(bg->gameObject(), name + "Info", "art/ads/info", {200, 4, 28, 28}, [unit] { unit->AdInfo(); });
  bg->gameObject()->SetActive(false);
  return unit;
}
}  // namespace

void BuildNativeAds(GameObject* canvas, LevelManagerScript& l) {
  auto* control = GameObject::Create(NativeADControl::kReceiverName)->AddComponent<NativeADControl>();
  // Under the gem display, clear of the recorder switch, the balloon and the kitchen's fridge.
  control->nativeAdPanel = panel(canvas, "nativeAd", {12, 250, 232, 98}, l.controlPanel);
  // In the dark bedroom's sky, between the window and the lamp.
  control->bedroomAdPanel = panel(canvas, "bedroomAd", {276, 186, 232, 98}, l.bedroomMenu);
}

}  // namespace petnook::native_ads
