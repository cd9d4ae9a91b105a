/*
 * Keeps the current native ad (its picture, two texts and loaded flag) in static state, and passes
 * it between the host and two panels. Awake prepares the picture folder, tells the host where it
 * is and asks for an ad. The host answers through GetNativeAdContent, which stores the texts and
 * reads the picture. The show methods then fill a panel from this state, or shut it down when no
 * ad is loaded. A click clears the loaded flag, so the next check asks the host again.
 */
#include "game/shell/NativeADControl.hpp"

#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/render/texture.hpp"
#include "game/shell/Links.hpp"

namespace petnook {
using engine::Debug;

namespace {
// A picture that cannot be read is reported once, not on every refresh, until one is read again.
bool pictureErrorLogged = false;

void deactivate(const engine::Ref<NativeADUnit>& unit) {
  if (NativeADUnit* u = unit.get()) u->DeactivateAd();
}

// Without a loaded ad the panel is deactivated rather than left as it is, which also cancels its
// scheduled calls.
void showOrHide(const engine::Ref<NativeADUnit>& unit) {
  NativeADUnit* u = unit.get();
  if (!u) return;
  if (NativeADControl::IsNativeAdLoaded())
    u->ShowAd(NativeADControl::nativeAdTexture, NativeADControl::headlineContent, NativeADControl::callToActionContent);
  else
    u->DeactivateAd();
}
}  // namespace

NativeADControl::NativeADControl() {
  ExposeWithArg("GetNativeAdContent", [](const engine::MessageArg& a) { GetNativeAdContent(a.asString()); });
  ExposeWithArg("SetNativeAdsPath", [](const engine::MessageArg& a) { SetNativeAdsPath(a.asString()); });
}

// The panels are copied to static references here, so the show and hide calls have no effect on
// them before Awake.
void NativeADControl::Awake() {
  nativeAd = nativeAdPanel;
  bedroomAd = bedroomAdPanel;
  nativeAdsPath = engine::Application::persistentDataPath() + "/NativeAds";
  // With an error code the filesystem calls report failure through `ec` instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_directory(nativeAdsPath, ec)) {
    Debug::Log("folder found");
  } else {
    Debug::Log("folderNotFound");
    std::filesystem::create_directories(nativeAdsPath, ec);
    // Without the folder the host has nowhere to put pictures: the ads then come without one.
    if (ec) Debug::Log("Could not create " + nativeAdsPath + ": " + ec.message());
  }
  // The folder goes to the host before the first refresh, so the host knows where to write the
  // picture when it is asked for an ad.
  if (!engine::Host::IsEditor()) engine::Host::Call("SetNativeAdsPath", nativeAdsPath);
  RefreshAd();
}

void NativeADControl::ShowNativeAd() { showOrHide(nativeAd); }
void NativeADControl::HideNativeAd() { deactivate(nativeAd); }
void NativeADControl::ShowBedroomNativeAD() { showOrHide(bedroomAd); }
void NativeADControl::HideBedroomNativeAD() { deactivate(bedroomAd); }

// In the editor the answer is no, so the show calls there hide the panels.
bool NativeADControl::IsNativeAdLoaded() {
  if (engine::Host::IsEditor()) return false;
  if (!adLoaded) adLoaded = engine::Host::Call("IsNativeAdLoaded", "");
  return adLoaded;
}

void NativeADControl::ClickOnNativeAd() {
  Debug::Log("Native ad clicked");
  if (!engine::Host::IsEditor()) {
    // Without this the remembered yes would make the panels offer the clicked ad again. It is
    // cleared before the host call, so a check made from then on asks afresh.
    adLoaded = false;
    engine::Host::Call("prikaziNativeP", "");
  }
  // Both panels show the same ad, so a click on one takes down both. The clicked panel schedules
  // its search for the next ad after this method returns.
  deactivate(nativeAd);
  deactivate(bedroomAd);
}

void NativeADControl::RefreshAd() {
  Debug::Log("RefreshAD");
  if (!engine::Host::IsEditor()) engine::Host::Call("refresh_Native_AdMob", "");
}

void NativeADControl::DeleteNativeAdContentFromMemory() {
  if (!engine::Host::IsEditor()) engine::Host::Call("DeleteNativeAdsContent", "");
}

void NativeADControl::AdInfo() {
  const std::string url = Links::Get("adInfo");
  if (!url.empty()) engine::Application::OpenURL(url);
}

void NativeADControl::PopulateAdOnRequest(engine::ui::Image* img, engine::ui::Text* headline, engine::ui::Text* action) {
  FillAdParts(img, headline, action, nativeAdTexture, headlineContent, callToActionContent);
}

// The texts and picture replace the stored ones, but a panel already on screen keeps its content
// until it is filled again.
void NativeADControl::GetNativeAdContent(const std::string& content) {
  std::vector<std::string> parts;
  size_t from = 0;
  // "Play now**Install" gives "Play now" from 0 to 8, an empty piece at 9 that is dropped, then
  // "Install" from 10 to the end. The <= lets a trailing asterisk end the loop through the
  // not-found branch.
  while (from <= content.size()) {
    const size_t at = content.find(splitChars, from);
    const size_t end = at == std::string::npos ? content.size() : at;
    if (end > from) parts.push_back(content.substr(from, end - from));
    if (at == std::string::npos) break;
    from = at + splitChars.size();
  }
  // A host that sends fewer parts gets empty texts for the missing ones rather than the last ad's.
  if (parts.size() < 2) Debug::Log("Native ad content \"" + content + "\" has no headline and call to action");
  headlineContent = parts.size() > 0 ? parts[0] : std::string();
  callToActionContent = parts.size() > 1 ? parts[1] : std::string();
  // The file is read at once, so the host must have finished writing it before it sends the texts.
  FetchPicture(kPictureName);
}

void NativeADControl::SetNativeAdsPath(const std::string& s) { nativeAdsPath = s; }

void NativeADControl::FetchPicture(const std::string& name) {
  const std::string path = nativeAdsPath + "/" + name + ".png";
  Debug::Log("trying location :file:///" + path);
  std::string error;
  std::shared_ptr<engine::Texture> texture = engine::Texture::LoadFile(path, &error);
  if (!texture) {
    // The previous picture stays.
    if (!std::exchange(pictureErrorLogged, true)) Debug::Log("ERROR LOADING IMAGE " + path + ": " + error);
    return;
  }
  pictureErrorLogged = false;
  // The sprite covers the whole texture with its pivot in the centre; at 100 pixels per unit a 300
  // by 200 picture measures 3 by 2 units.
  nativeAdTexture = engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f}, 100);
}

// Clears what would otherwise survive a restart in static members; the folder and panels stay
// unset until Awake runs again.
void NativeADControl::Reset() {
  nativeAdsPath.clear();
  nativeAd = {};
  bedroomAd = {};
  nativeAdTexture.reset();
  headlineContent.clear();
  callToActionContent.clear();
  adLoaded = false;
  pictureErrorLogged = false;
}
static engine::ResetOnRestart reset("NativeADControl", NativeADControl::Reset);

}  // namespace petnook
