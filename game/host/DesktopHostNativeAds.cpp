// The desktop host's native ads: the game's own house ads, served in turn. Like an ad network's SDK it
// starts loading one when the app starts, writes the ad's picture into the folder the game named and sends
// the texts, "headline*call to action", when the game asks for an ad.
#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/host/DesktopHost.hpp"

namespace petnook {
using engine::Debug;
namespace fs = std::filesystem;

namespace {
constexpr const char* kPictureFile = "mainImageNativeAd.png";
}

void DesktopHost::StartNativeAds() {
  // The folder the game names, before it names it: the first ad is ready by the time the house opens.
  nativeAdsFolder_ = engine::Application::persistentDataPath() + "/NativeAds";
  LoadNextHouseAd();
}

bool DesktopHost::CallNativeAd(std::string_view method, std::string_view arg, bool& answer) {
  answer = false;
  if (method == "SetNativeAdsPath") {
    nativeAdsFolder_ = std::string(arg);
  } else if (method == "refresh_Native_AdMob") {
    // An ad already loaded is handed over again at once (into the folder named now); else the next comes.
    sendWhenLoaded_ = true;
    if (nativeAdLoaded_) ServeHouseAd(static_cast<size_t>(shownAd_));
    else LoadNextHouseAd();
  } else if (method == "IsNativeAdLoaded") {
    answer = nativeAdLoaded_;
  } else if (method == "prikaziNativeP") {
    // The click: the ad opens its page, and the next one starts loading, as an SDK preloads it.
    if (nativeAdLoaded_) Open("the ad", config_.TargetOf(config_.ads[static_cast<size_t>(shownAd_)]));
    nativeAdLoaded_ = false;
    sendWhenLoaded_ = true;
    LoadNextHouseAd();
  } else if (method == "DeleteNativeAdsContent") {
    nativeAdLoaded_ = false;
    std::error_code ec;
    if (!nativeAdsFolder_.empty()) fs::remove(fs::path(nativeAdsFolder_) / kPictureFile, ec);
  } else {
    return false;
  }
  return true;
}

void DesktopHost::LoadNextHouseAd() {
  if (config_.ads.empty() || nativeAdDue_ >= 0) return;
  nativeAdDue_ = settings_.nativeAdLoadDelay;
}

void DesktopHost::ServeHouseAd(size_t index) {
  const HouseAd& ad = config_.ads[index % config_.ads.size()];
  if (nativeAdsFolder_.empty() || nativeAdsFolder_.front() != '/') {
    Debug::Log("Host: the folder for native ad pictures \"" + nativeAdsFolder_ + "\" is not absolute; no ad loaded");
    nativeAdLoaded_ = false;
    return;
  }
  const std::string source = engine::Resources::FindFile(ad.picture + ".png");
  // Written beside and moved into place, so the game never reads half a picture.
  const fs::path target = fs::path(nativeAdsFolder_) / kPictureFile;
  const fs::path partial = target.string() + ".part";
  std::error_code ec;
  if (source.empty()) {
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  } else {
    fs::create_directories(nativeAdsFolder_, ec);
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, target, ec);
  }
  if (ec) {
    fs::remove(partial, ec);
    Debug::Log("Host: the house ad picture " + ad.picture + " could not be written to " + nativeAdsFolder_);
    nativeAdLoaded_ = false;
    return;
  }
  shownAd_ = static_cast<int>(index % config_.ads.size());
  nativeAdLoaded_ = true;
  if (sendWhenLoaded_) Answer(0, "GetNativeAdContent", ad.headline + "*" + ad.callToAction);
}

}  // namespace petnook
