#pragma once
// The host activity on the desktop, behaving as the phone's does: banner and interstitial overlays, a
// rewarded video of a few seconds that can be closed early, availability answers after a short load,
// permission dialogs, and analytics written to a local file as JSON lines (nothing leaves the machine).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/host_bridge.hpp"

namespace petnook {

class DesktopHost : public engine::HostBridge {
 public:
  struct Settings {
    float continueDelay = 0.3f;      // "prikaziContinue" -> nastaviContinueIzAS
    float videoLoadDelay = 0.5f;     // "ImaLiVideoReward" -> IzAS_statusRewardVideo
    float videoLength = 5.0f;        // a rewarded video plays this long unless closed
    float interstitialLength = 2.0f; // an interstitial closes itself after this long
    // Like an ad network's frequency cap: the game asks on every room change, the host shows one at most
    // this often (game time since the last one ended).
    float interstitialGap = 90.0f;
    bool videoAvailable = true;
    std::string analyticsLog;        // JSON lines; empty: not written
    // Where the player's permission answers are kept, as a phone's system keeps them across starts: a file
    // ("audio=1" lines), or with `rememberIn` set, a store in memory of that name (headless runs).
    std::string permissionsFile;
    std::string rememberIn;
  };

  // What the host shows over the game right now; the window layer draws it and routes clicks back.
  struct Overlay {
    enum class Kind { None, Interstitial, RewardedVideo, PermissionDialog } kind = Kind::None;
    float elapsed = 0;
    float length = 0;
    std::string permission;  // which permission the dialog asks for
  };

  DesktopHost();
  explicit DesktopHost(Settings s);

  bool Call(std::string_view method, std::string_view arg) override;
  void Tick(float unscaledDelta) override;
  bool CoversGame() const override { return overlay_.kind != Overlay::Kind::None; }
  // As on a phone: back closes an ad (a video closed early is not finished) and declines a dialog.
  void OnBackKey() override { CloseOverlay(); }

  const Overlay& overlay() const { return overlay_; }
  bool bannerShown() const { return bannerShown_; }
  // The player's choices on the overlays.
  void CloseOverlay();                 // closes an ad; a video closed early is not finished
  void AnswerPermission(bool allowed);
  bool permissionGranted(const std::string& permission) const;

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
  Settings settings_;
  Overlay overlay_;
  bool bannerShown_ = false;
  float sinceInterstitial_ = 1e9f;
  std::vector<Timer> timers_;
  std::map<std::string, bool>& permissions_;
  void SavePermissions() const;
};

}  // namespace petnook
