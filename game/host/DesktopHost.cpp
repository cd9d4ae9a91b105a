/*
 * Answers the game's named host calls on the desktop. Call either acts at once, raises an overlay,
 * or queues a reply with Answer; Tick, run with the frame time, counts the queued replies down and
 * posts them as messages. Ads and permission dialogs share the single `overlay_`, which ends by
 * running out in Tick, by CloseOverlay or by AnswerPermission. Permission answers live in a map
 * that outlasts the host object and, if a file is set, are written there too.
 */
#include "game/host/DesktopHost.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/host/SystemOpener.hpp"

namespace petnook {
using engine::Debug;

DesktopHost::DesktopHost() : DesktopHost(Settings{}) {}

namespace {
// Answers kept for the life of the process, by name: a headless run's restarts keep them as a phone would.
std::map<std::string, bool>& rememberedPermissions(const std::string& name) {
  // References into a std::map stay valid as other names are added, so a host can hold its entry
  // for its whole life. Hosts that use the same name share one set of answers.
  static std::map<std::string, std::map<std::string, bool>> byName;
  return byName[name];
}
}  // namespace

// `permissions_` is picked by reading `settings_`, so `settings_` must stay declared before it in
// the class: members are initialised in declaration order, and `s` has been moved from by then.
DesktopHost::DesktopHost(Settings s)
    : receivers(DefaultReceivers()),
      settings_(std::move(s)),
      permissions_(rememberedPermissions(settings_.rememberIn.empty() ? settings_.permissionsFile : settings_.rememberIn)) {
  std::string error;
  config_ = DesktopHostConfig::Load(settings_.configResource, &error);
  // Without it the game plays on: no house ads, and the pages say they are not configured.
  if (!error.empty()) Debug::Log("Host: " + error);
  StartNativeAds();
  if (settings_.permissionsFile.empty()) return;
  std::ifstream in(settings_.permissionsFile);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    // "audio=1" grants audio; any other text after the "=" reads as refused, and a line without
    // "=" is skipped. Entries from the file replace remembered answers of the same name.
    if (eq != std::string::npos) permissions_[line.substr(0, eq)] = line.substr(eq + 1) == "1";
  }
}

void DesktopHost::SavePermissions() const {
  if (settings_.permissionsFile.empty()) return;
  std::ofstream out(settings_.permissionsFile, std::ios::trunc);
  for (const auto& [name, granted] : permissions_) out << name << '=' << (granted ? 1 : 0) << '\n';
}

const DesktopHost::ReceiverMap& DesktopHost::DefaultReceivers() {
  static const ReceiverMap m = {
      {"nastaviContinueIzAS", "Loader"},
      {"IzAS_statusRewardVideo", "AdManager"},
      {"IzAS_OdgledaoVideo", "AdManager"},
      {"GivePremissionToRecordAudioFromAS", "LevelManager"},
      {"GiveReadWritePremissionFromAS", "MakeUpManager"},
      {"GetNativeAdContent", "NativeAds"},
  };
  return m;
}

// Null when the installed bridge is another kind of host, so callers must check.
DesktopHost* DesktopHost::Installed() { return dynamic_cast<DesktopHost*>(&engine::Host::Bridge()); }

// Queues a message for the object listed in `receivers`; a method with no entry is sent to an
// object named like the method itself. Even a delay of 0 waits for Tick to post it.
void DesktopHost::Answer(float delay, const std::string& method, const std::string& text) {
  auto it = receivers.find(method);
  const std::string target = it != receivers.end() ? it->second : method;
  timers_.push_back({delay, {target, method, text}});
}

bool DesktopHost::Call(std::string_view method, std::string_view arg) {
  if (method == "prikaziContinue") {
    Answer(settings_.continueDelay, "nastaviContinueIzAS", "");
  } else if (method == "ShowBanner") {
    bannerShown_ = true;
  } else if (method == "HideBanner") {
    bannerShown_ = false;
  } else if (method == "Veskor_Reklame") {
    // The counter starts at 1e9, so the first request passes at once. It is set to 0 here and
    // stands still while the interstitial shows, so the gap runs from the end of one to the start
    // of the next.
    if (overlay_.kind == Overlay::Kind::None && sinceInterstitial_ >= settings_.interstitialGap) {
      overlay_ = {Overlay::Kind::Interstitial, 0, settings_.interstitialLength, {}};
      sinceInterstitial_ = 0;
    }
  } else if (method == "ImaLiVideoReward") {
    Answer(settings_.videoLoadDelay, "IzAS_statusRewardVideo", settings_.videoAvailable ? "true" : "false");
  } else if (method == "ShowRewardVide0") {
    overlay_ = {Overlay::Kind::RewardedVideo, 0, settings_.videoLength, {}};
  } else if (method == "callFlurry_single" || method == "callFlurry") {
    WriteAnalytics(method, arg);
  } else if (method == "HasAudioRecordingPremission") {
    // Permission queries answer through the return value, unlike the requests below, whose result
    // arrives later as a message.
    return permissionGranted("audio");
  } else if (method == "HasReadWritePremission") {
    return permissionGranted("storage");
  } else if (method == "RequestAudioRecordingPremission" || method == "RequestReadWritePremission") {
    const std::string which = method == "RequestAudioRecordingPremission" ? "audio" : "storage";
    overlay_ = {Overlay::Kind::PermissionDialog, 0, 0, which};
  } else if (method == "Rate") {
    Open("the store page", config_.StorePageFor(config_.ownPackage));
  } else if (method == "OpenAppInTheStore") {
    // The package name comes from a button of the scene; anything that isn't one opens nothing.
    const std::string page = config_.StorePageFor(arg);
    if (page.empty()) Debug::Log("Host: OpenAppInTheStore: \"" + std::string(arg) + "\" is not a package name");
    else Open("the store page", page);
  } else if (method == "More") {
    Open("more games", config_.moreApps);
  } else if (method == "Share") {
    Open("sharing", config_.share);
  } else if (method == "ShareMore") {
    // The desktop shares a picture by showing it where it was saved.
    std::error_code ec;
    std::filesystem::create_directories(PicturesFolder(), ec);
    Open("the pictures folder", engine::Application::FileURL(PicturesFolder()));
  } else if (method == "createDirectoryAndSaveFile") {
    Debug::Log("Host: createDirectoryAndSaveFile needs the picture itself");
  } else {
    bool answer = false;
    // The return value tells whether the method was a native ad call at all, and `answer` carries
    // that call's own result; only unknown names reach the log line.
    if (CallNativeAd(method, arg, answer)) return answer;
    Debug::Log("Host: no method " + std::string(method));
  }
  // Not a failure: calls that end here have no direct result, and those with an outcome send it as
  // a message.
  return false;
}

bool DesktopHost::CallWithPicture(std::string_view method, const std::vector<uint8_t>& png, std::string_view arg) {
  if (method == "createDirectoryAndSaveFile") return SavePicture(png, arg);
  Debug::Log("Host: " + std::string(method) + " takes no picture");
  return false;
}

bool DesktopHost::OpenURL(std::string_view url) { return Open("the page", std::string(url)); }

void DesktopHost::Tick(float dt) {
  for (const std::string& why : desktop::ReapOpeners()) ShowToast("Could not open it: " + why);
  if (overlay_.kind != Overlay::Kind::Interstitial) sinceInterstitial_ += dt;
  if (toast_.remaining > 0 && (toast_.remaining -= dt) <= 0) toast_ = {};
  // A negative value means nothing is loading, so the timer is set back to -1 before serving and
  // fires once per load.
  if (nativeAdDue_ >= 0 && (nativeAdDue_ -= dt) < 0) {
    nativeAdDue_ = -1;
    ServeHouseAd(nextAd_++);
  }
  // All timers are reduced before any is posted. Replies that fall due in the same tick go out in
  // the order they were queued, not by their delays.
  for (auto& t : timers_) t.remaining -= dt;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->remaining <= 0) {
      engine::Host::Post(it->message);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // Permission dialogs are left out because their length is 0: they would close on the first tick
  // instead of waiting for the player. Running after the timer loop, a finished video's reply is
  // posted on the next tick.
  if (overlay_.kind == Overlay::Kind::Interstitial || overlay_.kind == Overlay::Kind::RewardedVideo) {
    overlay_.elapsed += dt;
    if (overlay_.elapsed >= overlay_.length) {
      if (overlay_.kind == Overlay::Kind::RewardedVideo) Answer(0, "IzAS_OdgledaoVideo", "true");
      overlay_ = {};
    }
  }
}

void DesktopHost::CloseOverlay() {
  if (overlay_.kind == Overlay::Kind::RewardedVideo) Answer(0, "IzAS_OdgledaoVideo", "false");
  if (overlay_.kind == Overlay::Kind::PermissionDialog) {
    // AnswerPermission stores the refusal, sends the reply and clears the overlay itself, hence
    // the early return.
    AnswerPermission(false);
    return;
  }
  overlay_ = {};
}

void DesktopHost::AnswerPermission(bool allowed) {
  // Ignores an answer when no dialog is up, since `overlay_.permission` would name nothing. The
  // overlay is cleared last because the name is still needed for saving and for choosing the
  // reply.
  if (overlay_.kind != Overlay::Kind::PermissionDialog) return;
  permissions_[overlay_.permission] = allowed;
  SavePermissions();
  Answer(0, overlay_.permission == "audio" ? "GivePremissionToRecordAudioFromAS" : "GiveReadWritePremissionFromAS",
         allowed ? "True" : "False");
  overlay_ = {};
}

bool DesktopHost::permissionGranted(const std::string& permission) const {
  auto it = permissions_.find(permission);
  return it != permissions_.end() && it->second;
}

void DesktopHost::ShowToast(std::string text) { toast_ = {std::move(text), settings_.toastLength}; }

void DesktopHost::WriteAnalytics(std::string_view method, std::string_view arg) {
  if (settings_.analyticsLog.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(settings_.analyticsLog).parent_path(), ec);
  std::ofstream out(settings_.analyticsLog, std::ios::app);
  nlohmann::json line;
  // Microseconds divided by 1000: the log holds UTC milliseconds.
  line["time"] = engine::WallClock::UtcMicros() / 1000;
  if (method == "callFlurry") {
    const std::string a(arg);
    const auto sep = a.find("***");
    // "shop***open" gives the name "shop" and the event "open"; the 3 skips the separator. Without
    // "***" the whole text becomes the name and the event is empty.
    line["name"] = a.substr(0, sep);
    line["event"] = sep == std::string::npos ? "" : a.substr(sep + 3);
  } else {
    line["event"] = std::string(arg);
  }
  out << line.dump() << '\n';
}

}  // namespace petnook
