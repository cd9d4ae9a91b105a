/*
 * Runs one ad panel: fills its parts, shows or hides its object and schedules its own follow-up
 * calls by name. ShowAd can start a cycle in which DisableAd and EnableAD schedule each other, and
 * DeactivateAd ends it. After a click, DoCheckup repeats until an ad is loaded or the room is
 * hidden.
 */
#include "game/shell/NativeADUnit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/NativeADControl.hpp"

namespace petnook {
namespace {
constexpr float kCheckupEvery = 2;  // seconds between looks for a new ad after a click
}

void FillAdParts(engine::ui::Image* image, engine::ui::Text* headline, engine::ui::Text* callToAction,
                 const engine::SpritePtr& picture, const std::string& headlineText, const std::string& callToActionText) {
  if (image) {
    image->sprite = picture;
    image->preserveAspect = true;
    image->gameObject()->SetActive(picture != nullptr);
  }
  if (headline) headline->text = headlineText;
  if (callToAction) {
    callToAction->text = callToActionText;
    engine::Transform* pill = callToAction->transform()->parent();
    // If the label sits directly on the panel, its parent is the whole ad, so just the label is
    // switched.
    const bool onOwnPill = pill && !pill->gameObject()->GetComponent<NativeADUnit>();
    (onOwnPill ? pill->gameObject() : callToAction->gameObject())->SetActive(!callToActionText.empty());
  }
}

NativeADUnit::NativeADUnit() {
  // Invoke and CancelInvoke below use these names, so a renamed entry must change there too.
  Expose("DisableAd", [this] { DisableAd(); });
  Expose("EnableAD", [this] { EnableAD(); });
  Expose("DoCheckup", [this] { DoCheckup(); });
  Expose("AdOnClick", [this] { AdOnClick(); });
  Expose("AdInfo", [this] { AdInfo(); });
}

void NativeADUnit::SetShown(bool shown) {
  if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

bool NativeADUnit::IsShown() const { return gameObject()->activeInHierarchy(); }

// A panel without a room object counts as being in an active room.
bool NativeADUnit::RootActive() const { return !rootObject || rootObject->activeInHierarchy(); }


void NativeADUnit::ShowAd(const engine::SpritePtr& contentImg, const std::string& header, const std::string& callToAction) {
  FillAdParts(nativeAdTexture, headlineContent, callToActionContent, contentImg, header, callToAction);
  SetShown(true);
  if (autoEnableAndDisable) {
    // Restarts the countdown: with a wait of 10 s, a second ShowAd after 3 s hides the panel at 13
    // s, not 10.
    CancelInvoke("DisableAd");
    Invoke("DisableAd", waitTime);
  }
}

void NativeADUnit::DisableAd() {
  SetShown(false);
  CancelInvoke("EnableAD");
  Invoke("EnableAD", waitTime);
}

void NativeADUnit::EnableAD() {
  if (NativeADControl::IsNativeAdLoaded() && RootActive()) SetShown(true);
  // Scheduled even when nothing was shown, so the cycle keeps turning. With a wait of 10 s the
  // looks come at 20 s, 40 s and so on after ShowAd.
  CancelInvoke("DisableAd");
  Invoke("DisableAd", waitTime);
}

void NativeADUnit::DeactivateAd() {
  SetShown(false);
  CancelInvoke("DoCheckup");
  CancelInvoke("DisableAd");
  CancelInvoke("EnableAD");
}

void NativeADUnit::AdOnClick() {
  NativeADControl::ClickOnNativeAd();
  // This must come before the Invoke, because DeactivateAd cancels a pending DoCheckup.
  DeactivateAd();
  if (autoRefresh) Invoke("DoCheckup", kCheckupEvery);
}

void NativeADUnit::DoCheckup() {
  if (NativeADControl::IsNativeAdLoaded()) {
    // The parts are filled before the panel appears, so the previous ad is not seen.
    NativeADControl::PopulateAdOnRequest(nativeAdTexture, headlineContent, callToActionContent);
    SetShown(true);
  } else if (RootActive()) {
    Invoke("DoCheckup", kCheckupEvery);
  }
}

void NativeADUnit::AdInfo() { NativeADControl::AdInfo(); }

}  // namespace petnook
