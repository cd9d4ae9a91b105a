/*
 * Builds the panels the desktop host draws over the game once, on a single canvas, and afterwards
 * only switches them on and off. Each frame LateUpdate reads the installed host's overlay kind,
 * banner flag and toast text and makes the panels match, so the host holds the state and this
 * component only pointers to the built objects. Clicks go the other way: the close, allow and deny
 * buttons call back into the host.
 */
#include "game/host/DesktopHostOverlay.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "game/host/DesktopHost.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook {
using namespace build;
using engine::Color;
using Kind = DesktopHost::Overlay::Kind;

void DesktopHostOverlay::Create() {
  // Inactive objects are searched too, so a second call finds the overlay whatever its state and
  // builds no double.
  if (engine::GameObject::FindIncludingInactive("HostOverlay")) return;
  auto* canvas = Canvas("HostOverlay", 1000);
  engine::DontDestroyOnLoad(canvas);
  auto* o = canvas->AddComponent<DesktopHostOverlay>();
  // The host is looked up at the click, not captured here, so a click with no host installed does
  // nothing.
  auto close = [] {
    if (auto* h = DesktopHost::Installed()) h->CloseOverlay();
  };

  // The banner covers the bottom strip of the screen, as a phone's does.
  auto* banner = ColorPanel(canvas, "HostBanner", Color::Hex(0xECE7E1), {0, 1224, 720, 56});
  // The label fills the strip, which ends at the bottom edge of the 720 by 1280 layout: 1224 + 56
  // = 1280.
  Label(banner->gameObject(), "Text", "Advertisement", {0, 0, 720, 56}, 24, Color::Hex(0xA0978D));
  o->banner = banner->gameObject();

  auto* inter = ColorPanel(canvas, "HostInterstitial", Color(0.12f, 0.14f, 0.27f, 0.92f), {0, 0, 720, 1280});
  Sliced(inter->gameObject(), "Card", "art/ui/panel", {80, 340, 560, 520}, 56, 56, 56, 56);
  Label(inter->gameObject(), "Title", "Advertisement", {80, 520, 560, 80}, 44, kInk, engine::TextAnchor::MiddleCenter, true);
  Label(inter->gameObject(), "Note", "(shown by the host)", {80, 600, 560, 60}, 28, Color::Hex(0x8A6D5A));
  Button(inter->gameObject(), "HostClose", "art/ui/button_close", {560, 300, 96, 104}, close);
  o->interstitial = inter->gameObject();

  auto* video = ColorPanel(canvas, "HostVideo", Color(0.12f, 0.14f, 0.27f, 0.95f), {0, 0, 720, 1280});
  Label(video->gameObject(), "Title", "Rewarded video", {0, 480, 720, 80}, 48, kWhite, engine::TextAnchor::MiddleCenter, true);
  o->videoCountdown = Label(video->gameObject(), "Countdown", "", {0, 560, 720, 60}, 30, Color::Hex(0xFFF1DC));
  // The fill sits 8 inside the frame on every side: 8 + 404 + 8 = 420 across and 8 + 40 + 8 = 56
  // down.
  o->videoProgress = Bar(video->gameObject(), "Progress", "art/ui/bar_frame", "art/ui/bar_fill_green", {150, 660, 420, 56},
                         {8, 8, 404, 40});
  Button(video->gameObject(), "HostVideoClose", "art/ui/button_close", {600, 40, 96, 104}, close);
  o->video = video->gameObject();

  auto* perm = ColorPanel(canvas, "HostPermission", Color(0, 0, 0, 0.55f), {0, 0, 720, 1280});
  Sliced(perm->gameObject(), "Card", "art/ui/panel", {70, 440, 580, 400}, 56, 56, 56, 56);
  o->permissionText = Label(perm->gameObject(), "Text", "", {110, 470, 500, 200}, 32, kInk, engine::TextAnchor::MiddleCenter, true);
  auto* allow = Button(perm->gameObject(), "HostAllow", "art/ui/button_green_wide", {380, 700, 240, 100}, [] {
    if (auto* h = DesktopHost::Installed()) h->AnswerPermission(true);
  });
  Label(allow->gameObject(), "Text", "Allow", {0, 0, 240, 88}, 34, kWhite, engine::TextAnchor::MiddleCenter, true);
  auto* deny = Button(perm->gameObject(), "HostDeny", "art/ui/button_grey_wide", {100, 700, 240, 100}, [] {
    if (auto* h = DesktopHost::Installed()) h->AnswerPermission(false);
  });
  // White would vanish on the light grey face: ink, as on the house's other grey buttons.
  Label(deny->gameObject(), "Text", "Deny", {0, 0, 240, 88}, 34, kInk, engine::TextAnchor::MiddleCenter, true);
  o->permission = perm->gameObject();

  // A toast sits above the banner and the room buttons' row, and lets every tap through.
  auto* toast = ColorPanel(canvas, "HostToast", Color(0.18f, 0.14f, 0.11f, 0.88f), {60, 1130, 600, 76});
  toast->raycastTarget = false;
  o->toastText = Label(toast->gameObject(), "Text", "", {16, 4, 568, 68}, 26, kWhite, engine::TextAnchor::MiddleCenter, true);
  // Long messages, such as a failed save with its reason, shrink from size 26 down to 16 to fit
  // the box.
  o->toastText->resizeTextForBestFit = true;
  o->toastText->resizeTextMinSize = 16;
  o->toastText->resizeTextMaxSize = 26;
  o->toast = toast->gameObject();
  // Run once by hand, so that the new panels take the host's state now and do not all show until
  // the next LateUpdate.
  o->LateUpdate();
}

void DesktopHostOverlay::LateUpdate() {
  const DesktopHost* h = DesktopHost::Installed();
  // Without a host every condition below comes out false and all five panels are hidden.
  const Kind kind = h ? h->overlay().kind : Kind::None;
  auto show = [](engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
  };
  // The banner gives way to any other overlay and returns by itself when the kind is None again.
  show(banner, h && h->bannerShown() && kind == Kind::None);
  show(interstitial, kind == Kind::Interstitial);
  show(video, kind == Kind::RewardedVideo);
  show(permission, kind == Kind::PermissionDialog);
  show(toast, h && !h->toast().text.empty());
  if (h && !h->toast().text.empty()) toastText->text = h->toast().text;
  // This kind, like the permission one below, implies a host, so h needs no further test in either
  // branch.
  if (kind == Kind::RewardedVideo) {
    const auto& ov = h->overlay();
    // A video without a length counts as complete, which also avoids dividing by zero; 5 s into 20
    // s fills a quarter.
    videoProgress->fillAmount = ov.length > 0 ? std::min(1.0f, ov.elapsed / ov.length) : 1;
    // Rounded up, so 0 appears only when the time is up: 4.2 s into 5 s leaves 0.8 and reads 1.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, ov.length - ov.elapsed)));
    videoCountdown->text = "Reward in " + std::to_string(left) + " s";
  }
  if (kind == Kind::PermissionDialog) {
    permissionText->text = h->overlay().permission == "audio" ? "Allow Petnook to record audio?"
                                                              : "Allow Petnook to save pictures in your Pictures folder?";
  }
}

}  // namespace petnook
