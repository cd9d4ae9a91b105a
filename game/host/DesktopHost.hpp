#pragma once
// The host activity on the desktop, behaving as the phone's does: banner and interstitial overlays, a
// rewarded video of a few seconds that can be closed early, availability answers after a short load,
// permission dialogs with remembered answers, analytics written to a local file as JSON lines (nothing
// leaves the machine), the game's own house ads as native ads, store, rating, "more apps" and sharing pages
// opened in the browser, and pictures saved to the player's Pictures folder. Short notices ("Picture
// saved") show as a toast over the game, as a phone's do.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/host_bridge.hpp"
#include "game/host/DesktopHostConfig.hpp"

namespace petnook {

class DesktopHost : public engine::HostBridge {
 public:
  // Opens an address (a web page, a mail, a folder as a file:// address); false, with the reason, when it
  // could not. desktop::OpenWithSystem opens them for real.
  using Opener = std::function<bool(const std::string& url, std::string* error)>;

  struct Settings {
    float continueDelay = 0.3f;      // "prikaziContinue" -> nastaviContinueIzAS
    float videoLoadDelay = 0.5f;     // "ImaLiVideoReward" -> IzAS_statusRewardVideo
    float videoLength = 5.0f;        // a rewarded video plays this long unless closed
    float interstitialLength = 2.0f; // an interstitial closes itself after this long
    // Like an ad network's frequency cap: the game asks on every room change, the host shows one at most
    // this often (game time since the last one ended).
    float interstitialGap = 90.0f;
    bool videoAvailable = true;
    // From the start (or a click) until the next house ad is ready: short enough to be ready when the
    // house opens, as a phone's SDK has one ready after the loading screen.
    float nativeAdLoadDelay = 0.3f;
    float toastLength = 3.0f;
    std::string analyticsLog;        // JSON lines; empty: not written
    // Where the player's permission answers are kept, as a phone's system keeps them across starts: a file
    // ("audio=1" lines), or with `rememberIn` set, a store in memory of that name (headless runs).
    std::string permissionsFile;
    std::string rememberIn;
    std::string configResource = "host/desktop_host";
    // Where "createDirectoryAndSaveFile" puts pictures. Empty: "Pictures" in the app's data folder (a
    // window run points it at the player's own Pictures folder + "/Petnook").
    std::string picturesFolder;
    // Empty: addresses are logged and counted as opened, never handed to a browser (tests, headless runs).
    Opener open;
  };

  // What the host shows over the game right now; the window layer draws it and routes clicks back.
  struct Overlay {
    enum class Kind { None, Interstitial, RewardedVideo, PermissionDialog } kind = Kind::None;
    float elapsed = 0;
    float length = 0;
    std::string permission;  // which permission the dialog asks for
  };
  // A short notice at the bottom of the screen that takes no taps and goes by itself.
  struct Toast {
    std::string text;
    float remaining = 0;
  };

  DesktopHost();
  explicit DesktopHost(Settings s);

  bool Call(std::string_view method, std::string_view arg) override;
  bool CallWithPicture(std::string_view method, const std::vector<uint8_t>& png, std::string_view arg) override;
  bool OpenURL(std::string_view url) override;
  void Tick(float unscaledDelta) override;
  bool CoversGame() const override { return overlay_.kind != Overlay::Kind::None; }
  // As on a phone: back closes an ad (a video closed early is not finished) and declines a dialog.
  void OnBackKey() override { CloseOverlay(); }

  const Overlay& overlay() const { return overlay_; }
  const Toast& toast() const { return toast_; }
  bool bannerShown() const { return bannerShown_; }
  // The player's choices on the overlays.
  void CloseOverlay();                 // closes an ad; a video closed early is not finished
  void AnswerPermission(bool allowed);
  bool permissionGranted(const std::string& permission) const;
  // Every address the host opened (or, without an opener, would have), in order.
  const std::vector<std::string>& opened() const { return opened_; }
  // The folder pictures are saved in.
  std::string PicturesFolder() const;

  // The object that receives each answer message, by method.
  using ReceiverMap = std::map<std::string, std::string, std::less<>>;
  ReceiverMap receivers;
  static const ReceiverMap& DefaultReceivers();

  static DesktopHost* Installed();  // the host in use, if it is this kind

 private:
  struct Timer {
    float remaining;
    engine::HostMessage message;
  };
  void Answer(float delay, const std::string& method, const std::string& text);
  void WriteAnalytics(std::string_view method, std::string_view arg);
  void SavePermissions() const;
  void ShowToast(std::string text);
  // Opens the address; tells the player when it cannot. An empty address (not configured) is logged.
  bool Open(const std::string& what, const std::string& url);
  bool SavePicture(const std::vector<uint8_t>& png, std::string_view name);

  // House ads served as native ads.
  void StartNativeAds();
  bool CallNativeAd(std::string_view method, std::string_view arg, bool& answer);
  void LoadNextHouseAd();
  void ServeHouseAd(size_t index);

  Settings settings_;
  DesktopHostConfig config_;
  Overlay overlay_;
  Toast toast_;
  bool bannerShown_ = false;
  float sinceInterstitial_ = 1e9f;
  std::vector<Timer> timers_;
  std::map<std::string, bool>& permissions_;
  std::vector<std::string> opened_;
  std::string nativeAdsFolder_;
  size_t nextAd_ = 0;
  int shownAd_ = -1;             // the loaded house ad
  bool nativeAdLoaded_ = false;
  bool sendWhenLoaded_ = false;  // the game has asked for an ad: its texts go to it once one is loaded
  float nativeAdDue_ = -1;       // seconds until the next house ad is ready; negative: none is loading
};

}  // namespace petnook
