/*
 * Takes a food picture through a drag: lifted, held under the pointer, then flown into the mouth
 * or slid back to its plate. OnEndDrag chooses by setting eatFood or goHome, and Update moves the
 * picture a little each frame until it arrives and the flag is cleared. The static canDrag is
 * shared by all plates and turns false when a food is accepted, so one meal is eaten at a time;
 * Reset or a cancelled flight opens it again. The gaze targets are static too, set when a drag
 * begins and cleared by ReleaseGaze.
 */
#include "game/kitchen/EatableFoodScript.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/pet/EyeRotScript.hpp"
#include "game/core/pet/NeckRotScriptNew.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/kitchen/UiPlacing.hpp"

namespace petnook {
using engine::Vector2;
using engine::Vector3;

namespace {
// While it is carried or flying the food draws over the whole kitchen, plates and bars included.
constexpr int kLiftedSortingOrder = 5;

LookFollower* follower(engine::GameObject* go) { return go ? go->GetComponent<LookFollower>() : nullptr; }

// Runs one LookFollower method on both eyes and the neck, skipping whichever is absent.
void forEachFollower(void (LookFollower::*op)()) {
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (!l) return;
  for (engine::GameObject* go : {l->leftEye, l->rightEye, l->neck})
    if (LookFollower* f = follower(go)) (f->*op)();
}

}  // namespace

EatableFoodScript::EatableFoodScript() { Expose("SetToStartPos", &EatableFoodScript::SetToStartPos); }

void EatableFoodScript::Start() { Started(); }

// Runs once, from Start or from the first drag, whichever comes first. It must come before the
// picture is moved, because startPos is the place every return goes back to.
void EatableFoodScript::Started() {
  if (started_) return;
  started_ = true;
  if (LevelManagerScript::Instance) canvas = LevelManagerScript::Instance->canvas;
  thisRectT = engine::ui::RectTransform::Of(gameObject());
  if (thisRectT) startPos = thisRectT->anchoredPosition;
  // Dragging is allowed again by the shelf's rebuild (entering the kitchen, the end of a meal), not by a
  // picture shown for the first time: a plate scrolled in while the pet chews must not let a second food in.
}

void EatableFoodScript::OnEnable() { eaten = false; }

int EatableFoodScript::IndexOf(const std::string& name) {
  int index = -1;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be used up: "12" gives 12, while "12a" stops one character early and gives
  // -1. A name like "-5" does give -5, which MyFood then turns down.
  return ec == std::errc{} && end == name.data() + name.size() ? index : -1;
}

Food* EatableFoodScript::MyFood() const {
  const int index = IndexOf(gameObject()->name);
  auto& owned = KitchenShopScript::ownedFood;
  return index >= 0 && index < static_cast<int>(owned.size()) ? owned[static_cast<size_t>(index)] : nullptr;
}

// The hunger potion falls under the hunger limit like ordinary food. The comparison is strict, so
// at exactly 0.95 the food is refused.
bool EatableFoodScript::Accepts(const Food& f) {
  if (f.IsPotion() && f.Name != "Hunger Potion") return true;
  return S_HungerManager::currentHungerLevel < kHungerRefused;
}

// MoveOnScreen is given a shift, not a place: the way from the rectangle's present centre to the
// pointer.
void EatableFoodScript::MoveToPointer(Vector2 screen) {
  if (thisRectT) kitchen_ui::MoveOnScreen(thisRectT, screen - thisRectT->screenCenter());
}

void EatableFoodScript::OnBeginDrag(engine::ui::PointerEventData& data) {
  Started();
  didReset = false;
  Food* f = MyFood();
  if (!canDrag || !f) return;
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (l) l->StopRecorder();
  // A food caught while it slides home must stop sliding, or Update would keep pulling it away
  // from the pointer.
  goHome = false;
  if (auto* own = GetComponent<engine::ui::Canvas>()) {
    own->overrideSorting = true;
    own->sortingOrder = kLiftedSortingOrder;
  }
  MoveToPointer(data.position);
  // A refused food can still be carried; only the animation and the sound differ, and OnEndDrag
  // sends it home.
  const bool refused = !Accepts(*f);
  anim::Play(LevelManagerScript::characterAnimator, refused ? "necejede" : "miv_jedepocetna", 0, 0);
  if (refused && KitchenShopScript::Instance) KitchenShopScript::Instance->PlayRefuseSound();

  forEachFollower(&LookFollower::GetStartRot);
  if (KitchenShopScript* shop = KitchenShopScript::Instance; shop && shop->eyeLookTarget) {
    engine::Transform* look = shop->eyeLookTarget->transform();
    // The eyes aim at the look target itself and the neck at its first child, if there is one.
    // Update moves only the parent, and the child goes with it.
    EyeRotScript::target = look;
    NeckRotScriptNew::target = look->childCount() > 0 ? look->GetChild(0) : look;
  }
  if (l && l->neck)
    if (LookFollower* neck = follower(l->neck)) neck->SetEnabled(true);
}

void EatableFoodScript::OnDrag(engine::ui::PointerEventData& data) {
  if (canDrag) MoveToPointer(data.position);
}

void EatableFoodScript::ReleaseGaze() {
  EyeRotScript::target = nullptr;
  NeckRotScriptNew::target = nullptr;
  // The neck keeps running so that the head tilts back; nothing else turns it.
  forEachFollower(&LookFollower::ResetStartRot);
}

void EatableFoodScript::OnEndDrag(engine::ui::PointerEventData&) {
  // Done before the canDrag test, so the gaze is let go even when the drag itself was not allowed.
  ReleaseGaze();
  if (!canDrag) return;
  counter = 0;
  const Food* f = MyFood();
  const Vector3 food = kitchen_ui::WorldPointOf(thisRectT), mouth = kitchen_ui::WorldPointOf(KitchenShopScript::s_petMouth.get());
  // Depth is left out. A drop 0.2 aside and 0.2 above the mouth is about 0.28 away and counts;
  // 0.25 each way is about 0.35 and does not.
  const bool near = KitchenShopScript::s_petMouth && Vector2::Distance({food.x, food.y}, {mouth.x, mouth.y}) < kAcceptDistance;
  if (near && f && Accepts(*f)) {
    eatFood = true;
    goHome = false;
    canDrag = false;
  } else {
    eatFood = false;
    goHome = true;
    canDrag = true;
    anim::Play(LevelManagerScript::characterAnimator, "ChooseRightState", 0, 0);
  }
}

void EatableFoodScript::Update() {
  // The pet looks at the food being carried.
  if (EyeRotScript::target && KitchenShopScript::Instance && KitchenShopScript::Instance->eyeLookTarget &&
      engine::ui::EventSystem::isDragging() && engine::ui::EventSystem::pointer().pointerDrag == gameObject()) {
    engine::Transform* look = KitchenShopScript::Instance->eyeLookTarget->transform();
    const Vector3 at = kitchen_ui::WorldPointOf(thisRectT);
    // Only x and y follow the food; the look target keeps its own depth.
    look->SetPosition({at.x, at.y, look->position().z});
  }
  if (!thisRectT) return;
  const float dt = engine::Time::deltaTime();
  if (goHome) {
    // A fixed speed whatever the frame rate: 250 units away takes a quarter of a second. The
    // equality test below relies on the last step landing exactly on startPos.
    thisRectT->anchoredPosition = Vector2::MoveTowards(thisRectT->anchoredPosition, startPos, 1000 * dt);
    if (thisRectT->anchoredPosition == startPos) {
      goHome = eatFood = false;
      if (auto* own = GetComponent<engine::ui::Canvas>()) own->overrideSorting = false;
    }
  }
  if (eatFood) {
    engine::Camera* cam = engine::Camera::main();
    engine::ui::RectTransform* mouthRect = KitchenShopScript::s_petMouth.get();
    // eatFood stays set, so the flight goes on once camera and mouth are both there again.
    if (!cam || !mouthRect) return;
    const Vector3 here = kitchen_ui::WorldPointOf(thisRectT), mouth = kitchen_ui::WorldPointOf(mouthRect);
    // The flight is reckoned in world units at one per second, then turned into a screen shift.
    // From the accepting distance of 0.3 a mouth that keeps still is reached within about 0.3 s.
    const Vector3 next = Vector3::MoveTowards({here.x, here.y, 0}, {mouth.x, mouth.y, 0}, 1 * dt);
    const Vector3 screen = cam->WorldToScreenPoint({next.x, next.y, here.z});
    kitchen_ui::MoveOnScreen(thisRectT, Vector2{screen.x, screen.y} - thisRectT->screenCenter());
    ++counter;
    thisRectT->localScale = Vector3::MoveTowards(thisRectT->localScale, {0, 0, 0}, 5 * dt);
    // Place and size must both be done; whichever finishes first waits for the other.
    if (std::fabs(next.x - mouth.x) < 0.005f && std::fabs(next.y - mouth.y) < 0.005f && thisRectT->localScale.x < 0.005f) {
      anim::Play(LevelManagerScript::characterAnimator, "miv_jedepocetna1", 0, 0);
      thisRectT->anchoredPosition = startPos;
      // The flags are settled before EatFood is called, so if the picture is hidden as a result,
      // OnDisable sees a finished meal and leaves it alone.
      eaten = true;
      eatFood = goHome = false;
      if (auto* own = GetComponent<engine::ui::Canvas>()) own->overrideSorting = false;
      if (KitchenShopScript::Instance) KitchenShopScript::Instance->EatFood(IndexOf(gameObject()->name));
    }
  }
}

void EatableFoodScript::OnDisable() {
  if (eaten || !started_) return;
  // Taken away mid-drag or mid-flight (the player left the kitchen): the food is back on its plate, whole.
  // Each picture sees to its own place, since the kitchen puts its plates away in row order and the carried
  // food need not be the first; the pet's gaze is let go once.
  if (thisRectT) {
    thisRectT->anchoredPosition = startPos;
    thisRectT->localScale = {1, 1, 1};
  }
  // Only the picture whose flight is cut short unlocks dragging; another plate hidden during a
  // meal leaves the lock on.
  if (eatFood) canDrag = true;
  eatFood = goHome = false;
  if (auto* own = GetComponent<engine::ui::Canvas>()) own->overrideSorting = false;
  // The flag is static: of several pictures hidden together, the first lets the gaze go and the
  // others stop here.
  if (didReset) return;
  didReset = true;
  ReleaseGaze();
}

void EatableFoodScript::SetToStartPos() { anim::SetBool(LevelManagerScript::characterAnimator, "chewing", false); }

void EatableFoodScript::Reset() {
  canDrag = true;
  didReset = false;
}

}  // namespace petnook
