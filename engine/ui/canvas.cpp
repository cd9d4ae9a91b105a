/*
 * Sizes top-level canvases to the screen, tracks the enabled ones, and works out how groups affect
 * an object's alpha, interaction and raycasts. Enabling a canvas, group or mask claims a slot in
 * the rectangle's shared parts and disabling releases it; the walks up the hierarchy read those
 * slots. The scale factor feeds both the root rectangle and the root affine, and Drive writes the
 * same placement into the transform.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_frame.hpp"

namespace engine::ui {

namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> r;
  return r;
}
uint64_t& nextSeq() {
  static uint64_t s = 0;
  return s;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return registry(); }

float Canvas::scaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  Vector2 ref = referenceResolution;
  if (ref.x <= 0 || ref.y <= 0) ref = w > h ? Vector2{1280, 720} : Vector2{720, 1280};
  // A zero-sized screen would send log2 to minus infinity and leave callers dividing by a zero
  // scale.
  if (w <= 0 || h <= 0) return 1;
  // Blending in log space keeps a half-way match fair to both axes.
  const float lw = std::log2(w / ref.x), lh = std::log2(h / ref.y);
  const float m = Mathf::Clamp01(matchWidthOrHeight);
  // With a width ratio of 2, a height ratio of 0.5 and a match of 0.5, this gives exp2(1 - 2 *
  // 0.5) = 1, where a plain average would give 1.25.
  return std::exp2(lw + (lh - lw) * m);
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* rt = RectTransform::Of(t); rt && rt->parts().canvas) return false;
  return true;
}

// The rectangle is centred on the origin, so RootAffine must shift by half the screen: 1080x1920
// at scale 1.5 gives a left edge of -360, and -360 * 1.5 + 540 = 0.
Rect Canvas::RootRect() const {
  const float s = scaleFactor();
  const float w = static_cast<float>(Screen::width) / s, h = static_cast<float>(Screen::height) / s;
  return {-w / 2, -h / 2, w, h};
}

Affine2 Canvas::RootAffine() const {
  const float s = scaleFactor();
  return {s, 0, 0, s, static_cast<float>(Screen::width) / 2, static_cast<float>(Screen::height) / 2};
}

void Canvas::Drive() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float s = scaleFactor();
  const Rect r = RootRect();
  rt->parts().rootCanvas = this;
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = r.size();
  rt->anchoredPosition = {static_cast<float>(Screen::width) / 2, static_cast<float>(Screen::height) / 2};
  rt->localPosition = {rt->anchoredPosition.x, rt->anchoredPosition.y, rt->localPosition.z};
  rt->localRotation = Quaternion::identity();
  rt->localScale = {s, s, 1};
  rt->MarkWritten();
}

void Canvas::Awake() {
  UiBehaviour::Awake();
  EventSystem::Install();
}

void Canvas::OnEnable() {
  ClaimSlot(&UiParts::canvas, this);
  // Re-enabling takes a new number and a new place at the end of the registry, so both orders
  // agree. Zero is left for a canvas not yet enabled.
  enableSeq_ = ++nextSeq();
  registry().push_back(this);
  if (isRootCanvas()) Drive();
}

void Canvas::OnDisable() {
  ReleaseSlot(&UiParts::canvas, this);
  if (RectTransform* rt = rectTransform(); rt && rt->parts().rootCanvas == this) rt->parts().rootCanvas = nullptr;
  std::erase(registry(), this);
}

void Canvas::ForceUpdateCanvases() { UiFrame::Build(); }

void CanvasGroup::OnEnable() { ClaimSlot(&UiParts::group, this); }
void CanvasGroup::OnDisable() { ReleaseSlot(&UiParts::group, this); }
void RectMask2D::OnEnable() { ClaimSlot(&UiParts::mask, this); }
void RectMask2D::OnDisable() { ReleaseSlot(&UiParts::mask, this); }

float GroupAlphaOf(const GameObject* go) {
  float a = 1;
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    auto* rt = RectTransform::Of(t);
    if (!rt || !rt->parts().group) continue;
    a *= rt->parts().group->alpha;
    // Tested after the multiply, so the group's own alpha still counts: 0.5 under a parent of 0.8
    // gives 0.4, or 0.5 when it ignores parents.
    if (rt->parts().group->ignoreParentGroups) break;
  }
  return a;
}

bool GroupsAllowInteraction(const GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    auto* rt = RectTransform::Of(t);
    if (!rt || !rt->parts().group) continue;
    // A refusal wins before ignoreParentGroups is looked at; that flag only shields the object
    // from groups higher up.
    if (!rt->parts().group->interactable) return false;
    if (rt->parts().group->ignoreParentGroups) break;
  }
  return true;
}

bool GroupsBlockRaycasts(const GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    auto* rt = RectTransform::Of(t);
    if (!rt || !rt->parts().group) continue;
    if (!rt->parts().group->blocksRaycasts) return false;
    if (rt->parts().group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine::ui
