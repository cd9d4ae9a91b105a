#pragma once
// The make-up studio ("MakeUpScene"): the player picks one of four tools (lipstick, eye shadow, blush,
// mascara) and a colour from its palette, and drags the tool, or the eraser, over the pet's face; the face
// parts of that tool fade towards the colour. The first three colours of a palette are free, the others
// are unlocked for gems or a rewarded video. A button takes a photo of the screen without the tools, saves
// it through the host and shows it, with a button to share it.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/texture.hpp"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

class PaintableObjectScript;

class MakeUpSceneScript : public engine::Component {
 public:
  MakeUpSceneScript();
  ~MakeUpSceneScript() override;

  static inline MakeUpSceneScript* Instance = nullptr;
  static constexpr int kFreeColors = 3;  // entries 0, 1 and 2 of every palette
  static constexpr int kColorPrice = 5;  // gems
  static constexpr float kVideoCheckDelay = 0.5f;
  static constexpr float kToolReturnSpeed = 5;  // world units a second
  static constexpr const char* kNotEnoughGems = "Sorry, you dont have enought gems to buy this item!";
  static constexpr const char* kVideoFailed = "Something went wrong while you were watching video";
  static constexpr const char* kNotSaved = "Sorry, the picture could not be saved.";

  // ---- designer settings and scene references ----
  engine::Color inactiveColor{0.55f, 0.5f, 0.55f, 0.85f};  // tool icons not chosen
  std::vector<engine::Color> colors;                        // the current palette's colours
  std::vector<engine::ui::Image*> colorDisplays;            // and their pictures
  engine::ui::Image *lipsIcon = nullptr, *eyelidIcon = nullptr, *cheekIcon = nullptr, *eyelashIcon = nullptr;
  // The tools dragged over the face; each one's first child is its tip, which shows the chosen colour.
  engine::GameObject *lipsPainter = nullptr, *eyeLidPainter = nullptr, *cheeckPainter = nullptr,
                     *eyelashPainter = nullptr;
  engine::GameObject *lipsPallete = nullptr, *eyelidPallete = nullptr, *cheeckPallete = nullptr,
                     *eyelashPallete = nullptr;
  PaintableObjectScript *lips = nullptr, *leftEyelid = nullptr, *rightEyelid = nullptr, *leftCheek = nullptr,
                        *rightCheek = nullptr, *leftEyelash = nullptr, *rightEyelash = nullptr;
  // Hidden while the photo is taken.
  engine::GameObject *eraser = nullptr, *box = nullptr, *screenshotButton = nullptr,
                     *canvasToDeactivateOnScrshot = nullptr;
  engine::GameObject* currentPallette = nullptr;
  engine::Animator* charAnimator = nullptr;
  engine::GameObject* buyPanel = nullptr;
  engine::GameObject* watchVideoButton = nullptr;
  engine::GameObject* screenShotPreviewPanel = nullptr;
  engine::ui::Image* screenShotPreviewImage = nullptr;
  engine::AudioSource* shutterSound = nullptr;     // played as the photo is taken
  engine::AudioClipPtr brushSound;                 // a tool picked up
  engine::ui::Text* gemDisplay = nullptr;          // the player's gems, for the prices
  engine::GameObject* colorMarker = nullptr;       // the ring around the chosen colour
  engine::ui::Image* buyColorPreview = nullptr;    // the colour on offer in the buy panel

  // ---- state ----
  bool moveObj = false;  // a tool is being dragged
  engine::Transform* transformToMove = nullptr;
  engine::Vector3 objStartPos{};
  bool goHome = false;  // the tool returns to where it was taken
  engine::Camera* mainCam = nullptr;
  engine::Ray ray{};
  int colorToUnlock = -1;
  int currentColor = 0;
  engine::Picture screenShot;
  std::string _NAME_OF_THE_IMAGE_AFTER_SAVE;
  static inline engine::Color newColor{};
  static inline bool hasPremissionToReadWrite = false;

  void Start() override;
  void Update() override;

  // ---- buttons ----
  void PaintLips();
  void PaintEyelid();
  void PaintCheeks();
  void PaintEyelashes();
  void ChangeColor(int id);
  void BuyColor();
  void WatchVideo();
  void MoveImgToGallery();
  void OpenShareMore();
  void GoHome();
  void PlayClickSound();
  void CloseBuyPanel();
  void ClosePreview();
  // ---- host answers and scheduled steps ----
  void GiveReadWritePremissionFromAS(const std::string& answer);
  void CheckVideoUnlock();

  void Changepalette();
  // The palette entry's key: "Unlocked_" + its object's name.
  std::string UnlockKey(int id) const;
  bool IsUnlocked(int id) const;
  bool TakingPhoto() const { return takingPhoto_; }
  static void Reset();

 private:
  enum class Tool { Lips, Eyelid, Cheeks, Eyelashes };
  void ChooseTool(Tool tool);
  void HandleBackKey();
  void HandleTouch();
  void TouchBegan();
  void TouchHeld();
  void SwitchPose(const char* from, const char* to);
  void ShowPhotoPieces(bool shown);
  void TakePhoto();
  engine::Sequence TakeScreenShot();
  bool SavePhoto(const std::vector<uint8_t>& png);
  engine::GameObject* PainterOfCurrentPalette() const;
  engine::GameObject* Entry(int id) const;
  bool takingPhoto_ = false;
};

}  // namespace petnook
