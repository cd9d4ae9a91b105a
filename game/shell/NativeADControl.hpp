#pragma once
// The single gateway to the host's native ads. The host loads an ad, writes its picture into the folder
// the game names ("NativeAds" in the app's data folder) and sends the texts; the two in-scene panels (the
// rooms' and the bedroom's, `NativeADUnit`) show them, and a tap on a panel hands the click back to the
// host. Its state is static: the room and menu code reaches it without a reference.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "game/shell/NativeADUnit.hpp"

namespace petnook {

class NativeADControl : public engine::Component {
 public:
  // The object that receives the host's native-ad messages.
  static constexpr const char* kReceiverName = "NativeAds";
  static constexpr const char* kPictureName = "mainImageNativeAd";

  NativeADControl();

  // Designer fields: the two panels, copied to the static ones at creation.
  NativeADUnit* nativeAdPanel = nullptr;
  NativeADUnit* bedroomAdPanel = nullptr;

  static inline std::string nativeAdsPath;
  static inline const std::string splitChars = "*";
  static inline engine::Ref<NativeADUnit> nativeAd;
  static inline engine::Ref<NativeADUnit> bedroomAd;
  static inline engine::SpritePtr nativeAdTexture;
  static inline std::string headlineContent;
  static inline std::string callToActionContent;
  static inline bool adLoaded = false;

  void Awake() override;

  static void ShowNativeAd();
  static void HideNativeAd();
  static void ShowBedroomNativeAD();
  static void HideBedroomNativeAD();
  // Asks the host only while no ad is known to be loaded: a yes stays until a click clears it.
  static bool IsNativeAdLoaded();
  static void ClickOnNativeAd();
  static void RefreshAd();
  static void DeleteNativeAdContentFromMemory();
  // The page that says what these ads are, in the system browser.
  static void AdInfo();
  static void PopulateAdOnRequest(engine::ui::Image* img, engine::ui::Text* headline, engine::ui::Text* action);

  // Host messages.
  // "headline*call to action": split at the asterisks, empty parts dropped; then the picture is read.
  static void GetNativeAdContent(const std::string& content);
  static void SetNativeAdsPath(const std::string& s);

  static void Reset();

 private:
  static void FetchPicture(const std::string& name);
};

}  // namespace petnook
