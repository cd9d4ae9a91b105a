#pragma once
// The static gateway to the host's ads and analytics, and the rewarded-video flags the offers read.
#include <string>

#include "engine/core/component.hpp"

namespace petnook {

class AdManager {
 public:
  static inline bool isVideoAvailable = false;
  static inline bool didFinishWatchingVideo = false;

  static void ShowBanner();
  static void HideBanner();
  static void ShowInterstitial();
  static void ShowFirstStartInterstitial();
  static void CheckIfVideoAvailable();
  // Clears both flags, then asks the host for the video; the host answers IzAS_OdgledaoVideo.
  static void ShowRewardVideo();
  static void FlurrySingle(const std::string& event);
  static void FlurryStackedEvent(const std::string& name, const std::string& event);

  // Host answers.
  static void IzAS_statusRewardVideo(const std::string& text);
  static void IzAS_OdgledaoVideo(const std::string& text);

  // "True"/"true" and the like; letter case is ignored.
  static bool ParseAnswer(const std::string& text);
  // The object that receives the host's ad answers; it survives scene changes.
  static constexpr const char* kReceiverName = "AdManager";
  static void EnsureReceiver();
  static void Reset();

 private:
  static void CallHost(const char* method, const std::string& arg);
};

// Forwards the host's messages to AdManager.
class AdManagerReceiver : public engine::Component {
 public:
  AdManagerReceiver();
};

}  // namespace petnook
