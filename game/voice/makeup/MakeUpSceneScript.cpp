/*
 * Runs the make-up scene: choosing a tool and a colour, unlocking colours, dragging tools over the
 * pet and saving a photo of the result. ChooseTool sets currentPallette, and the colour lists, the
 * unlock keys and the painter shown after a photo are derived from it. Update drives the drag
 * through moveObj and goHome: a press grabs a tool, holding moves it, and release sends it back to
 * objStartPos. The photo is a sequence that hides the tools, captures, saves through the host and
 * brings the tools back. Unlocks live in SettingsStore, so they outlast the scene.
 */
#include "game/voice/makeup/MakeUpSceneScript.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/shell/AdManager.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/voice/makeup/PaintableObjectScript.hpp"

namespace petnook {
using engine::GameObject;
using engine::SettingsStore;

namespace {
AudioManager* bank() { return AudioManager::Instance; }

// A tool's collider name, the painter it moves, and the pose the pet takes for it.
struct ToolTouch {
  const char* collider;
  GameObject* MakeUpSceneScript::*painter;
  const char* pose;
};
// These are the poses at the moment of the grab. For the eyelid, cheek and lash tools TouchHeld
// then changes the pose with the side of the screen; the eraser and the lipstick keep theirs.
constexpr ToolTouch kToolTouches[] = {
    {"Eraser", &MakeUpSceneScript::eraser, "BrisePocetna"},
    {"Karmin", &MakeUpSceneScript::lipsPainter, "UstaPocetna"},
    {"Senka", &MakeUpSceneScript::eyeLidPainter, "kapakDpocetna"},
    {"Rumenilo", &MakeUpSceneScript::cheeckPainter, "obrazDpocetna"},
    {"Maskara", &MakeUpSceneScript::eyelashPainter, "obrazDpocetna"},
};

// Climbs from t itself through its parents, so a hit on the root or on anything nested below it
// counts. A null t gives false.
bool isWithin(const engine::Transform* t, const GameObject* root) {
  for (; t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}
}  // namespace

MakeUpSceneScript::MakeUpSceneScript() {
  Instance = this;
  Expose("PaintLips", &MakeUpSceneScript::PaintLips);
  Expose("PaintEyelid", &MakeUpSceneScript::PaintEyelid);
  Expose("PaintCheeks", &MakeUpSceneScript::PaintCheeks);
  Expose("PaintEyelashes", &MakeUpSceneScript::PaintEyelashes);
  Expose("BuyColor", &MakeUpSceneScript::BuyColor);
  Expose("WatchVideo", &MakeUpSceneScript::WatchVideo);
  Expose("MoveImgToGallery", &MakeUpSceneScript::MoveImgToGallery);
  Expose("OpenShareMore", &MakeUpSceneScript::OpenShareMore);
  Expose("GoHome", &MakeUpSceneScript::GoHome);
  Expose("CheckVideoUnlock", &MakeUpSceneScript::CheckVideoUnlock);
  ExposeWithArg("GiveReadWritePremissionFromAS",
                [this](const engine::MessageArg& a) { GiveReadWritePremissionFromAS(a.asString()); });
}

MakeUpSceneScript::~MakeUpSceneScript() {
  // Another instance may have taken over the pointer by now; clearing it without the check would
  // cut that one off.
  if (Instance == this) Instance = nullptr;
}

void MakeUpSceneScript::Start() {
  Instance = this;
  mainCam = engine::Camera::main();
  // The parts are initialised before PaintLips, because ChooseTool starts enabling and disabling
  // them at once.
  for (PaintableObjectScript* part : {lips, leftEyelid, rightEyelid, leftCheek, rightCheek, leftEyelash, rightEyelash})
    if (part) part->InitCurrentColor();
  PaintLips();
  ui::SetActive(screenShotPreviewPanel, false);
  ui::SetActive(buyPanel, false);
  anim::SetBool(charAnimator, "DoneAction", true);
  if (AudioManager* a = bank()) a->PlayShoppingSound();
  AdManager::HideBanner();
}

// ---------------------------------------------------------------- tools and palettes

void MakeUpSceneScript::PaintLips() { ChooseTool(Tool::Lips); }
void MakeUpSceneScript::PaintEyelid() { ChooseTool(Tool::Eyelid); }
void MakeUpSceneScript::PaintCheeks() { ChooseTool(Tool::Cheeks); }
void MakeUpSceneScript::PaintEyelashes() { ChooseTool(Tool::Eyelashes); }

// Makes one tool active: its icon turns white, its painter and palette show, and its parts are
// enabled. The colour is not kept across tools, since Changepalette ends by selecting entry 0 of
// the new palette.
void MakeUpSceneScript::ChooseTool(Tool tool) {
  struct Row {
    Tool tool;
    engine::ui::Image* icon;
    GameObject* painter;
    GameObject* palette;
    std::initializer_list<PaintableObjectScript*> parts;
  };
  const Row rows[] = {
      {Tool::Lips, lipsIcon, lipsPainter, lipsPallete, {lips}},
      {Tool::Eyelid, eyelidIcon, eyeLidPainter, eyelidPallete, {leftEyelid, rightEyelid}},
      {Tool::Cheeks, cheekIcon, cheeckPainter, cheeckPallete, {leftCheek, rightCheek}},
      {Tool::Eyelashes, eyelashIcon, eyelashPainter, eyelashPallete, {leftEyelash, rightEyelash}},
  };
  // Parts of the other tools go first, so that theirs are stored before the chosen ones start painting.
  for (const Row& r : rows)
    if (r.tool != tool)
      for (PaintableObjectScript* p : r.parts)
        if (p) p->SetEnabled(false);
  for (const Row& r : rows) {
    const bool chosen = r.tool == tool;
    ui::SetColor(r.icon, chosen ? engine::Color::white() : inactiveColor);
    if (chosen)
      for (PaintableObjectScript* p : r.parts)
        if (p) p->SetEnabled(true);
    ui::SetActive(r.painter, chosen);
    ui::SetActive(r.palette, chosen);
    if (chosen) currentPallette = r.palette;
  }
  // Has to follow the loop, which sets the currentPallette that this reads.
  Changepalette();
}

// The tool in use is not stored on its own; it is read back from the palette that ChooseTool left
// in currentPallette. Null when no palette matches.
GameObject* MakeUpSceneScript::PainterOfCurrentPalette() const {
  if (currentPallette == lipsPallete) return lipsPainter;
  if (currentPallette == eyelidPallete) return eyeLidPainter;
  if (currentPallette == cheeckPallete) return cheeckPainter;
  if (currentPallette == eyelashPallete) return eyelashPainter;
  return nullptr;
}

// A colour id is the child index within the current palette, so the same id means another colour
// after a tool change. Null stands for no palette or an id out of range.
GameObject* MakeUpSceneScript::Entry(int id) const {
  if (!currentPallette || id < 0 || id >= currentPallette->transform()->childCount()) return nullptr;
  return currentPallette->transform()->GetChild(id)->gameObject();
}

// Built from the entry's object name, not its index: an entry named "Red" is stored as
// "Unlocked_Red". Reordering a palette therefore keeps the unlocks, renaming an entry loses its
// unlock, and entries with equal names share one.
std::string MakeUpSceneScript::UnlockKey(int id) const {
  GameObject* e = Entry(id);
  return e ? "Unlocked_" + e->name : std::string();
}

bool MakeUpSceneScript::IsUnlocked(int id) const {
  // The first kFreeColors entries need no stored unlock; they only have to exist.
  if (id >= 0 && id < kFreeColors) return Entry(id) != nullptr;
  const std::string key = UnlockKey(id);
  return !key.empty() && SettingsStore::GetInt(key, 0) == 1;
}

void MakeUpSceneScript::Changepalette() {
  colors.clear();
  colorDisplays.clear();
  if (!currentPallette) return;
  engine::Transform* p = currentPallette->transform();
  for (int i = 0; i < p->childCount(); ++i) {
    auto* img = p->GetChild(i)->gameObject()->GetComponent<engine::ui::Image>();
    // An entry without an Image still takes a slot, as null and a clear colour. Skipping it would
    // shift the later indices, and the lists would no longer agree with Entry(id).
    colorDisplays.push_back(img);
    colors.push_back(img ? img->color : engine::Color::clear());
  }
  for (int i = 2; i < p->childCount(); ++i) {
    engine::Transform* entry = p->GetChild(i);
    // An unlocked entry has its first child hidden, the same change BuyColor and CheckVideoUnlock
    // make at the moment of unlocking. Doing it here restores that look from the stored unlocks.
    if (SettingsStore::GetInt(UnlockKey(i), 0) == 1 && entry->childCount() > 0)
      entry->GetChild(0)->gameObject()->SetActive(false);
  }
  ChangeColor(0);
}

// Selects a colour, or offers it for sale when it is locked. An id outside the lists is ignored.
void MakeUpSceneScript::ChangeColor(int id) {
  if (id < 0 || id >= static_cast<int>(colors.size())) return;
  if (id >= kFreeColors && !IsUnlocked(id)) {
    // Remembered for BuyColor and CheckVideoUnlock, which run later from the panel. Returning
    // below leaves the current colour and marker as they were.
    colorToUnlock = id;
    ui::SetColor(buyColorPreview, colors[static_cast<size_t>(id)]);
    ui::SetActive(watchVideoButton, AdManager::isVideoAvailable);
    ui::SetActive(buyPanel, true);
    return;
  }
  const engine::Color c = colors[static_cast<size_t>(id)];
  // The tips of all four painters are tinted, hidden ones included; the eraser is not in the list.
  // A painter without children has no tip and is passed over.
  for (GameObject* painter : {lipsPainter, eyeLidPainter, cheeckPainter, eyelashPainter}) {
    if (!painter || painter->transform()->childCount() == 0) continue;
    if (auto* tip = painter->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()) tip->color = c;
  }
  newColor = c;
  currentColor = id;
  if (colorMarker && colorDisplays[static_cast<size_t>(id)]) {
    colorMarker->transform()->SetParent(colorDisplays[static_cast<size_t>(id)]->transform(), false);
    // Kept last so that an entry's own first child stays at index 0, where the unlocking code
    // looks for the child to hide.
    colorMarker->transform()->SetAsLastSibling();
    ui::SetAnchoredPosition(colorMarker, {0, 0});
  }
}

// Pays for the colour remembered in colorToUnlock. It is unlocked but not selected, so the player
// picks it again to paint with it.
void MakeUpSceneScript::BuyColor() {
  GameObject* entry = Entry(colorToUnlock);
  // With no such entry in the current palette the panel closes before any gems are taken.
  if (!entry) {
    CloseBuyPanel();
    return;
  }
  // A balance equal to the price is enough and leaves 0 gems.
  if (CoinAndLevelManager::totalGems < kColorPrice) {
    CloseBuyPanel();
    SharedPopups::Notify(kNotEnoughGems);
    return;
  }
  CoinAndLevelManager::totalGems -= kColorPrice;
  SettingsStore::SetInt(UnlockKey(colorToUnlock), 1);
  if (entry->transform()->childCount() > 0) entry->transform()->GetChild(0)->gameObject()->SetActive(false);
  CloseBuyPanel();
  CoinAndLevelManager::SaveCoinsAndGems();
  if (AudioManager* a = bank()) a->PlayItemBoughtSound();
}

void MakeUpSceneScript::WatchVideo() {
  // Cleared before the video starts, or a true left by an earlier video would unlock this colour
  // as well.
  AdManager::didFinishWatchingVideo = false;
  AdManager::ShowRewardVideo();
  Invoke("CheckVideoUnlock", kVideoCheckDelay);
}

void MakeUpSceneScript::CheckVideoUnlock() {
  CloseBuyPanel();
  GameObject* entry = Entry(colorToUnlock);
  // The flag is looked at once, when the delayed call arrives. Without a finished video the player
  // gets a notice and nothing is stored.
  if (!AdManager::didFinishWatchingVideo) {
    SharedPopups::Notify(kVideoFailed);
    return;
  }
  if (!entry) return;
  SettingsStore::SetInt(UnlockKey(colorToUnlock), 1);
  if (entry->transform()->childCount() > 0) entry->transform()->GetChild(0)->gameObject()->SetActive(false);
  SettingsStore::Save();
  AdManager::FlurryStackedEvent("WatchedVideo", "MakeUp");
}

void MakeUpSceneScript::CloseBuyPanel() { ui::SetActive(buyPanel, false); }
void MakeUpSceneScript::ClosePreview() { ui::SetActive(screenShotPreviewPanel, false); }

// ---------------------------------------------------------------- touch and the back key

void MakeUpSceneScript::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) HandleBackKey();
  if (gemDisplay) {
    const std::string gems = std::to_string(CoinAndLevelManager::totalGems);
    // Compared first so that an unchanged count is not written to the label again on each frame.
    if (ui::GetText(gemDisplay) != gems) ui::SetText(gemDisplay, gems);
  }
  HandleTouch();
}

// One press undoes one layer: the buy panel first, then the photo preview, and with neither open
// it leaves for the main scene.
void MakeUpSceneScript::HandleBackKey() {
  if (ui::IsShown(buyPanel)) {
    CloseBuyPanel();
  } else if (ui::IsShown(screenShotPreviewPanel)) {
    ClosePreview();
  } else {
    PlayClickSound();
    if (AudioManager* a = bank()) a->StopShoppingSound();
    engine::SceneManager::LoadScene(Index(SceneId::Main));
  }
}

void MakeUpSceneScript::HandleTouch() {
  using engine::Input;
  // A tool dragged or on its way back moves smoothly.
  if (moveObj || goHome) engine::FramePacing::KeepFullRate();
  // While a tool is returning or a panel is open, no touch is read. A panel that opens during a
  // drag thus also sends the tool back towards its place.
  if (goHome || ui::IsShown(buyPanel) || ui::IsShown(screenShotPreviewPanel)) {
    // No tool has been grabbed yet, so there is nothing to bring back.
    if (!transformToMove) {
      goHome = false;
      return;
    }
    const engine::Vector3 at = transformToMove->position();
    const engine::Vector3 to{objStartPos.x, objStartPos.y, at.z};
    // The step is speed times frame time, so the return takes equally long at any frame rate, and
    // MoveTowards does not overshoot the target. The target takes its z from the tool itself, so
    // the depth stays as it is.
    transformToMove->SetPosition(engine::Vector3::MoveTowards(at, to, kToolReturnSpeed * engine::Time::deltaTime()));
    const engine::Vector3 now = transformToMove->position();
    if (engine::Vector2::Distance({now.x, now.y}, {objStartPos.x, objStartPos.y}) < 0.1f) goHome = false;
    return;
  }
  if (Input::GetMouseButtonDown(0)) TouchBegan();
  else if (Input::GetMouseButton(0) && moveObj) TouchHeld();
  if (Input::GetMouseButtonUp(0)) {
    // Copies moveObj before it is cleared, so a release that held no tool starts no return.
    goHome = moveObj;
    moveObj = false;
    anim::SetBool(charAnimator, "DoneAction", true);
  }
}

void MakeUpSceneScript::TouchBegan() {
  if (!mainCam) mainCam = engine::Camera::main();
  if (!mainCam || engine::ui::EventSystem::IsPointerOverUI()) return;
  const engine::Vector2 p = engine::Input::mousePosition();
  ray = mainCam->ScreenPointToRay({p.x, p.y, 0});
  engine::RaycastHit hit;
  if (!engine::Physics3D::RaycastFromScreen(ray, &hit)) return;
  for (const ToolTouch& t : kToolTouches) {
    GameObject* painter = this->*(t.painter);
    // Both the collider's name and its place under the painter must fit: a "Karmin" collider
    // counts only inside lipsPainter. Unset painters are skipped here too.
    if (hit.collider->name() != t.collider || !painter || !isWithin(hit.collider->transform(), painter)) continue;
    transformToMove = painter->transform();
    moveObj = true;
    anim::SetBool(charAnimator, "DoneAction", false);
    anim::Play(charAnimator, t.pose, 0, 0);
    // Taken before the first move; HandleTouch and TakeScreenShot put the tool back here.
    objStartPos = transformToMove->position();
    if (AudioManager* a = bank(); a && a->effectsEnabled && a->effectsAsrc && brushSound)
      a->effectsAsrc->PlayOneShot(brushSound);
    return;
  }
}

void MakeUpSceneScript::TouchHeld() {
  if (!mainCam || !transformToMove) return;
  const engine::Vector2 p = engine::Input::mousePosition();
  ray = mainCam->ScreenPointToRay({p.x, p.y, 0});
  const engine::Vector3 was = transformToMove->position();
  // Takes the point on the touch ray as far from the camera as the tool is now. Just its x and y
  // are used below, so the tool follows the finger without changing depth.
  const engine::Vector3 at = ray.GetPoint(engine::Vector3::Distance(mainCam->transform()->position(), was));
  transformToMove->SetPosition({at.x, at.y, was.z});
  // On a screen 1080 wide, x = 539 is the left half and x = 540 already the right.
  const bool leftHalf = p.x < static_cast<float>(engine::Screen::width) / 2;
  // The eyelid and the cheek poses go opposite ways: on the left half the eyelid switches to
  // kapakLpocetna, while cheeks and lashes switch to obrazDpocetna.
  if (eyeLidPainter && transformToMove == eyeLidPainter->transform()) {
    if (leftHalf) SwitchPose("kapakDiddle", "kapakLpocetna");
    else SwitchPose("kapakLiddle", "kapakDpocetna");
  } else if ((cheeckPainter && transformToMove == cheeckPainter->transform()) ||
             (eyelashPainter && transformToMove == eyelashPainter->transform())) {
    if (!leftHalf) SwitchPose("obrazDiddle", "obrazLpocetna");
    else SwitchPose("obrazLiddle", "obrazDpocetna");
  }
}

// Plays the new pose only out of the given state. TouchHeld calls this on each frame of a drag,
// and without the check the pose would start over every time.
void MakeUpSceneScript::SwitchPose(const char* from, const char* to) {
  if (anim::IsName(charAnimator, 0, from)) anim::Play(charAnimator, to, 0, 0);
}

// ---------------------------------------------------------------- the photo

void MakeUpSceneScript::MoveImgToGallery() {
  if (takingPhoto_) return;
  hasPremissionToReadWrite = engine::Host::IsEditor() || engine::Host::Call("HasReadWritePremission");
  if (hasPremissionToReadWrite) {
    TakePhoto();
    return;
  }
  engine::Debug::Log("!!!PREMISSIoN - CALLED AS, TO SHOW DIALO");
  try {
    // The player's answer arrives later through GiveReadWritePremissionFromAS, which takes the
    // photo if it is a yes.
    engine::Host::Call("RequestReadWritePremission");
  } catch (const engine::HostCallError& e) {
    engine::Debug::Log(std::string("!!!PREMISSIoN - CALLED AS, THERE WAS ERROR:") + e.what());
    hasPremissionToReadWrite = false;
  }
}

void MakeUpSceneScript::GiveReadWritePremissionFromAS(const std::string& answer) {
  hasPremissionToReadWrite = AdManager::ParseAnswer(answer);
  if (hasPremissionToReadWrite) TakePhoto();
}

void MakeUpSceneScript::TakePhoto() {
  // Checked again because the permission answer comes straight here, past the check in
  // MoveImgToGallery.
  if (takingPhoto_) return;
  AdManager::HideBanner();
  if (shutterSound) shutterSound->Play();
  StartSequence(TakeScreenShot());
}

void MakeUpSceneScript::ShowPhotoPieces(bool shown) {
  ui::SetActive(canvasToDeactivateOnScrshot, shown);
  ui::SetActive(eraser, shown);
  ui::SetActive(box, shown);
  ui::SetActive(screenshotButton, shown);
  if (!shown) {
    // All four painters are hidden, but only the one of the current palette returns, so the other
    // tools do not appear together with it.
    for (GameObject* painter : {lipsPainter, eyeLidPainter, cheeckPainter, eyelashPainter}) ui::SetActive(painter, false);
  } else {
    ui::SetActive(PainterOfCurrentPalette(), true);
  }
}

// Spread over frames: the tools are hidden, the first wait lets that take effect before the
// capture, and encoding and saving follow after the second wait. takingPhoto_ stays true
// throughout and keeps a second photo from starting.
engine::Sequence MakeUpSceneScript::TakeScreenShot() {
  takingPhoto_ = true;
  _NAME_OF_THE_IMAGE_AFTER_SAVE = std::to_string(engine::Random::Range(0, 10'000'000));
  ShowPhotoPieces(false);
  ui::SetActive(screenShotPreviewPanel, false);
  // A tool let go of mid-drag is back in the tray when the tools return.
  if (transformToMove && (moveObj || goHome)) transformToMove->SetPosition(objStartPos);
  // Both flags are dropped so that HandleTouch does not go on dragging or returning a tool that
  // has just been put back.
  moveObj = goHome = false;
  co_await engine::EndOfFrame{};
  // The frame as the player sees it, drawn again without the tools.
  screenShot = engine::Window::Capture();
  co_await engine::EndOfFrame{};
  const std::vector<uint8_t> png = engine::EncodeToPNG(screenShot);
  // An empty encoding counts as not saved, and the host is not asked.
  const bool saved = !png.empty() && SavePhoto(png);
  // The tools return and the flag clears before the result is looked at, so a failed save leaves
  // the scene usable as well.
  ShowPhotoPieces(true);
  takingPhoto_ = false;
  if (!saved) {
    SharedPopups::Notify(kNotSaved);
    co_return;
  }
  if (screenShotPreviewImage) {
    auto texture = engine::Texture::FromPicture(screenShot, "photo " + _NAME_OF_THE_IMAGE_AFTER_SAVE);
    screenShotPreviewImage->sprite =
        engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  }
  ui::SetActive(screenShotPreviewPanel, true);
}

// The host keeps the picture; a host that could not (a folder that cannot be written) says why itself, and
// the game tells the player it was not saved. The development environment saves nothing.
bool MakeUpSceneScript::SavePhoto(const std::vector<uint8_t>& png) {
  if (engine::Host::IsEditor()) return true;
  // A host error becomes false here. If it escaped into TakeScreenShot, the tools would stay
  // hidden and takingPhoto_ would stay true.
  try {
    return engine::Host::CallWithPicture("createDirectoryAndSaveFile", png, _NAME_OF_THE_IMAGE_AFTER_SAVE);
  } catch (const engine::HostCallError& e) {
    engine::Debug::Log(std::string("Make-up: the picture was not saved: ") + e.what());
    return false;
  }
}

// Names the picture by the same string that TakeScreenShot gave to SavePhoto.
void MakeUpSceneScript::OpenShareMore() { engine::Host::Call("ShareMore", _NAME_OF_THE_IMAGE_AFTER_SAVE); }

void MakeUpSceneScript::GoHome() {
  if (AudioManager* a = bank()) a->StopShoppingSound();
  engine::SceneManager::LoadScene(Index(SceneId::Main));
}

void MakeUpSceneScript::PlayClickSound() {
  if (AudioManager* a = bank()) a->PlayClickSound();
}

// These are static and would otherwise carry over into a restarted game within the same process.
void MakeUpSceneScript::Reset() {
  Instance = nullptr;
  newColor = {};
  hasPremissionToReadWrite = false;
}
static engine::ResetOnRestart resetMakeUp("MakeUpSceneScript", MakeUpSceneScript::Reset);

}  // namespace petnook
