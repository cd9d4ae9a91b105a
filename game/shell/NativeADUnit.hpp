#pragma once
// One native ad panel in a room: a picture, a headline and a call to action, filled from what the host
// supplied (NativeADControl). With `autoEnableAndDisable` a shown panel goes away and comes back every
// `waitTime`; a tap hands the click to the host, and with `autoRefresh` the panel then looks for the next
// ad every 2 s while its room is shown. The component sits on the panel's own object, which it shows and
// hides; its scheduled calls go on while that object is hidden.
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

// A panel's parts show an ad: the picture keeping its proportions, the two texts; an ad without a call to
// action shows no call-to-action pill (the label's parent) either.
void FillAdParts(engine::ui::Image* image, engine::ui::Text* headline, engine::ui::Text* callToAction,
                 const engine::SpritePtr& picture, const std::string& headlineText, const std::string& callToActionText);

class NativeADUnit : public engine::Component {
 public:
  NativeADUnit();

  // Designer settings.
  bool autoEnableAndDisable = false;
  float waitTime = 0;
  bool autoRefresh = false;
  engine::ui::Image* nativeAdTexture = nullptr;
  engine::ui::Text* headlineContent = nullptr;
  engine::ui::Text* callToActionContent = nullptr;
  engine::GameObject* rootObject = nullptr;  // the room the panel belongs to

  void ShowAd(const engine::SpritePtr& contentImg, const std::string& header, const std::string& callToAction);
  void DeactivateAd();
  void DisableAd();
  void EnableAD();
  void AdOnClick();
  void AdInfo();
  void DoCheckup();

  bool IsShown() const;

 private:
  void SetShown(bool shown);
  bool RootActive() const;
};

}  // namespace petnook
