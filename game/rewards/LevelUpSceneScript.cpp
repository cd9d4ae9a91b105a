/*
 * Plays the level path in phases kept in a few flags. Awake puts the token on a position, hangs
 * the camera and its target under the map and starts the view's descent. Update then runs one
 * phase a frame: jump, descent or free scrolling. When the descent ends, bruteforceOpen decides
 * between scrolling and NextLevel, whose landing schedules UnloadThisScene and with it the reward
 * popup. LateUpdate lays the level buttons over the moved map, and the static pointers give other
 * code the canvas, camera and settings.
 */
#include "game/rewards/LevelUpSceneScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/rewards/RewardSounds.hpp"
#include "game/shell/SettingsMenuScript.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {
// Searches direct children, not deeper ones, and the first match wins; a null parent gives null.
GameObject* childNamed(GameObject* go, const char* name) {
  if (!go) return nullptr;
  for (int i = 0; i < go->transform()->childCount(); ++i)
    if (GameObject* c = go->transform()->GetChild(i)->gameObject(); c->name == name) return c;
  return nullptr;
}

// Puts a UI rectangle's pivot on a screen point.
void placeOnScreen(engine::ui::RectTransform* rt, Vector2 screen) {
  // A rectangle without a parent, or under one whose transform has no inverse (scaled to zero,
  // say), stays where it is.
  engine::ui::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  engine::ui::Affine2 inv;
  if (!parent || !engine::ui::TryInvert(parent->localToScreen(), &inv)) return;
  // The gap between two screen points is a direction, so ApplyVector leaves the translation out.
  // Adding the gap works whatever the anchors are: under a parent drawn at scale 2, a gap of 30
  // pixels moves anchoredPosition by 15.
  rt->anchoredPosition += inv.ApplyVector(screen - rt->localToScreen().Apply({0, 0}));
}
}  // namespace

LevelUpSceneScript::LevelUpSceneScript() {
  // Invoke and CancelInvoke use this same string, so the name has to change in all these places
  // together.
  Expose("UnloadThisScene", &LevelUpSceneScript::UnloadThisScene);
  Expose("CloseThisScene", &LevelUpSceneScript::CloseThisScene);
  Expose("NextLevel", &LevelUpSceneScript::NextLevel);
  ExposeWithArg("ShowSpecificLevelBonuses", [this](const engine::MessageArg& a) { ShowSpecificLevelBonuses(a.asInt()); });
}

LevelUpSceneScript::~LevelUpSceneScript() {
  if (Instance == this) Instance = nullptr;
}

void LevelUpSceneScript::Awake() {
  Instance = this;
  // Must come before ApplyLayout, which sizes the view through camera_ and skips that when it is
  // null.
  camera_ = cameraPos ? cameraPos->GetComponent<engine::Camera>() : nullptr;
  s_settings = settingsCanvas;
  ApplyLayout();  // (the view's width too)
  s_canvas = canvas;
  s_camera = cameraPos;
  ui::SetActive(closeButton, false);

  const int level = CoinAndLevelManager::currentLevel.level;
  const int last = static_cast<int>(levelUpPositions.size()) - 1;
  // After a level-up currentLevel is already the new level, so the token starts one below: level 5
  // gives index 4 and NextLevel jumps to 5, while browsing starts at 5 itself. With no positions
  // last is -1, index becomes 0 and the test below fails, so the list is not read.
  index = std::clamp(bruteforceOpen ? level : level - 1, 0, std::max(0, last));
  if (character && index <= last && levelUpPositions[static_cast<size_t>(index)]) {
    character->transform()->SetParent(levelUpPositions[static_cast<size_t>(index)]->transform(), false);
    SetOffset(character, {0, 0});
    character->transform()->localRotation = {};
  }
  // Opens the positions up to and including the one about to be jumped to. The smaller of level
  // and last keeps the loop inside the list when the player's level is beyond the map.
  for (int i = 1; i <= std::min(level, last); ++i) {
    GameObject* position = levelUpPositions[static_cast<size_t>(i)];
    if (!position) continue;
    if (GameObject* image = childNamed(position, "Image"))
      for (auto* sr : image->GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->color = engine::Color::white();
    ui::SetActive(childNamed(position, "Lock"), false);
  }

  // As a child of the map the camera has its localPosition in map units, the units of
  // viewStartHeight, viewLowest and the scroll limits.
  if (cameraPos && canvas) {
    cameraPos->transform()->SetParent(canvas->transform(), false);
    cameraPos->transform()->localPosition = {0, viewStartHeight, viewDepth};
    cameraPos->transform()->localRotation = {};
  }
  // Taken after the token was placed and before it jumps, so the descent ends at the old level.
  // Update reads the height alone.
  if (target && canvas && character) {
    target->transform()->SetParent(canvas->transform(), false);
    target->transform()->localPosition = canvas->transform()->InverseTransformPoint(character->transform()->position());
  }
  moveChar = false;
  moveCamera = true;
  ui::SetActive(settingsCanvas, false);
}

// The flag is static and can outlive an earlier visit; it stays off until Update finishes a
// browsing descent.
void LevelUpSceneScript::OnEnable() { scrollCamera = false; }

// orthographicSize is half the view's height, hence half the width divided by the aspect:
// viewWidth 720, map scale 1 and a 1:2 screen give 720, a view 1440 high and 720 wide. A screen
// height of 0 counts as 1 to avoid dividing by zero.
void LevelUpSceneScript::ApplyLayout() {
  const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(std::max(1, engine::Screen::height));
  // The map is seen as wide as the interface over it, whatever the screen's shape: a taller screen shows
  // more of the path, a wider one less.
  if (camera_ && canvas && aspect > 0)
    camera_->orthographicSize = viewWidth / 2 * canvas->transform()->localScale.y / aspect;
  // The first range that holds the aspect wins, so order matters where ranges overlap.
  for (const AspectLayout& l : layouts) {
    if (aspect <= l.above || aspect >= l.below) continue;
    ui::SetAnchoredPosition(closeButton, l.closeButton);
    ui::SetAnchoredPosition(bottomMenu, l.bottomMenu);
    return;
  }
}

Vector2 LevelUpSceneScript::OffsetOf(const GameObject* go) const {
  const Vector3 p = go->transform()->localPosition;
  return {p.x, p.y};
}

// Keeps z, so moving the token along its arc does not change its depth.
void LevelUpSceneScript::SetOffset(GameObject* go, Vector2 offset) const {
  Vector3& p = go->transform()->localPosition;
  p = {offset.x, offset.y, p.z};
}

float LevelUpSceneScript::ViewHeight() const { return cameraPos ? cameraPos->transform()->localPosition.y : 0; }

// Finds the position whose transform is the token's parent. NextLevel changes the parent before
// the arc starts, so during a jump this is already the landing level.
int LevelUpSceneScript::TokenLevel() const {
  engine::Transform* on = character ? character->transform()->parent() : nullptr;
  for (size_t i = 0; i < levelUpPositions.size(); ++i)
    if (on && levelUpPositions[i] && levelUpPositions[i]->transform() == on) return static_cast<int>(i);
  return -1;
}

bool LevelUpSceneScript::SettingsMenuResting() const {
  return !SettingsMenuScript::isMenuUp && !SettingsMenuScript::moveMenu;
}

void LevelUpSceneScript::Update() {
  if (moveChar) {
    engine::FramePacing::KeepFullRate();
    // GetPoint clamps time to 1, so a long frame lands exactly on targetPos instead of flying past
    // it and missing the arrival test.
    time += jumpRate * engine::Time::deltaTime();
    SetOffset(character, GetPoint(currentPos, betweenPos, targetPos, time));
    const Vector2 at = OffsetOf(character);
    if (std::abs(at.x - targetPos.x) < jumpArrival && std::abs(at.y - targetPos.y) < jumpArrival) {
      moveChar = false;
      SetOffset(character, {0, 0});
      character->transform()->localRotation = {};
      Invoke("UnloadThisScene", unloadDelay);
    }
  } else if (moveCamera) {
    engine::FramePacing::KeepFullRate();
    Vector3& view = cameraPos->transform()->localPosition;
    // Without a target the goal is the view's own height, so the descent ends on its first frame.
    const float goal = target ? target->transform()->localPosition.y : view.y;
    view.y = engine::Mathf::MoveTowards(view.y, goal, viewSpeed * engine::Time::deltaTime());
    // The second test stops the view at viewLowest even when the target lies lower: with 65, a
    // target at 20 is not waited for.
    if (std::abs(view.y - goal) < viewArrival || view.y <= viewLowest) {
      moveCamera = false;
      cameraPos->transform()->SetParent(canvas->transform(), true);
      cameraPos->transform()->localPosition.z = viewDepth;
      ui::SetActive(closeButton, true);
      ui::SetActive(settingsCanvas, true);
      if (bruteforceOpen) scrollCamera = true;
      else NextLevel();
    }
  } else if (scrollCamera && SettingsMenuResting()) {
    Scroll();
  }
  HandleBackKey();
}

void LevelUpSceneScript::Scroll() {
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) {
    // Forgetting the last point on press and release makes a new touch start with no movement, not
    // with a leap from where the previous finger was.
    oldTouchPositionsM[0].reset();
    // Cleared on press and kept on release, because ShowSpecificLevelBonuses compares it with
    // tapSlop when the tap arrives.
    if (Input::GetMouseButtonDown(0)) scrolledThisTouch_ = 0;
    return;
  }
  if (!Input::GetMouseButton(0) || !cameraPos) return;
  const Vector2 now = Input::mousePosition();
  if (!oldTouchPositionsM[0]) oldTouchPositionsM[0] = now;
  // Screen pixels to the map's reference pixels, up the map as the finger pulls down.
  const float mapScale = canvas ? canvas->transform()->localScale.y : 1;
  // The view's height in map units divided by the screen's in pixels: size 640 at scale 1 on 1280
  // pixels gives 1 unit a pixel, on 2560 pixels 0.5.
  const float perPixel = camera_ && mapScale > 0
                             ? 2 * camera_->orthographicSize / mapScale / static_cast<float>(std::max(1, engine::Screen::height))
                             : 1;
  const Vector2 delta = (*oldTouchPositionsM[0] - now) * perPixel;
  // Adds up distance regardless of direction and before the clamp, so 15 up and 15 back count as
  // 30, more than a tapSlop of 24.
  scrolledThisTouch_ += std::abs(delta.y);
  Vector3& view = cameraPos->transform()->localPosition;
  view = {0, std::clamp(view.y + delta.y, scrollLowest, scrollHighest), viewDepth};
  oldTouchPositionsM[0] = now;
  if (delta.y != 0) engine::FramePacing::KeepFullRate();
}

// The settings menu takes the back key here; with it down and still, the house closes the scene.
void LevelUpSceneScript::HandleBackKey() {
  if (!Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // A menu still in motion is not asked to close; the key just clicks.
  if (SettingsMenuScript::moveMenu) {
    engine::Debug::Log("1");
    reward_sounds::Click();
  } else if (SettingsMenuScript::isMenuUp) {
    engine::Debug::Log("2");
    if (settingsMenu) settingsMenu->CloseWithOneClick();
    else reward_sounds::Click();
  }
}

// Done after Update has moved the view, so the buttons match this frame's map.
void LevelUpSceneScript::LateUpdate() { FollowPositions(); }

// The buttons follow the positions as the view moves, so a tap lands on the level drawn under it.
void LevelUpSceneScript::FollowPositions() {
  if (!levelButtons || !camera_) return;
  engine::Transform* holder = levelButtons->transform();
  for (int i = 0; i < holder->childCount(); ++i) {
    const size_t level = static_cast<size_t>(i) + 1;
    // A button with no position for its level keeps its place.
    if (level >= levelUpPositions.size() || !levelUpPositions[level]) continue;
    const Vector3 s = camera_->WorldToScreenPoint(levelUpPositions[level]->transform()->position());
    placeOnScreen(engine::ui::RectTransform::Of(holder->GetChild(i)->gameObject()), {s.x, s.y});
  }
}

void LevelUpSceneScript::NextLevel() {
  if (!character || static_cast<size_t>(index) + 1 >= levelUpPositions.size()) return;
  // Keeps the token's place in the world while changing its parent, so currentPos becomes the old
  // spot as seen from the new position, and landing is simply offset zero.
  character->transform()->SetParent(levelUpPositions[static_cast<size_t>(index) + 1]->transform(), true);
  currentPos = OffsetOf(character);
  targetPos = {0, 0};
  betweenPos = {0, targetPos.y + jumpHeight};
  time = 0;
  moveChar = true;
}

// p1 pulls the curve without lying on it. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so
// heights -150, 100 and 0 give 12.5.
Vector2 LevelUpSceneScript::GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

void LevelUpSceneScript::ShowSpecificLevelBonuses(int id) {
  // A level is looked up only while the player browses the still map: a finger that scrolled it, or a
  // tap during the level-up's own show, is not a choice.
  if (!bruteforceOpen || moveCamera || moveChar || !scrollCamera || scrolledThisTouch_ > tapSlop) return;
  // The map is hidden, not unloaded, and the view's height is left as it was.
  ui::SetActive(settingsCanvas, false);
  ui::SetActive(canvas, false);
  ui::SetActive(cameraPos, false);
  LevelManagerScript::_StaticLVLPOPUP(id);
  reward_sounds::Click();
}

void LevelUpSceneScript::CloseThisScene() {
  reward_sounds::Click();
  // During a level-up's own show the button skips to its end: closing the path there would lose the
  // reward popup and the marks on what the level unlocked.
  if (!bruteforceOpen) {
    // After the landing an unload may already be waiting; cancelling it and stopping the jump
    // keeps UnloadThisScene from running a second time.
    CancelInvoke("UnloadThisScene");
    moveChar = false;
    UnloadThisScene();
    return;
  }
  LevelManagerScript::CloseLevelUP();
  bruteforceOpen = false;
}

void LevelUpSceneScript::UnloadThisScene() {
  engine::SceneManager::UnloadScene(Index(SceneId::LevelUp));
  bruteforceOpen = false;
  LevelManagerScript::_StaticLVLPOPUP(0);
}

void LevelUpSceneScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // However the path goes (its close button, the back key, another scene replacing the house), browsing
  // ends with it: a stale flag would open the next level-up as a browse, with no jump and no popup.
  bruteforceOpen = false;
  // Each pointer is cleared just when it still holds this scene's object, so a newer scene's Awake
  // is not undone.
  if (s_canvas == canvas) s_canvas = nullptr;
  if (s_camera == cameraPos) s_camera = nullptr;
  if (s_settings == settingsCanvas) s_settings = nullptr;
}

void LevelUpSceneScript::Reset() {
  s_canvas = s_camera = s_settings = nullptr;
  Instance = nullptr;
  scrollCamera = false;
}
// Statics outlive the scene's objects, so a restart inside the same process has to clear them.
static engine::ResetOnRestart reset("LevelUpSceneScript", LevelUpSceneScript::Reset);

}  // namespace petnook
