/*
 * Assembles popups from the basic pieces of the UI kit: a dimmed root, a sliced frame placed on
 * it, and icons and buttons inside. Boxes count y downwards from the parent's top-left corner,
 * while AroundCentre takes offsets from the centre.
 */
#include "game/uikit/popup_build.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"

namespace petnook::build {
using engine::GameObject;
using engine::ui::RectTransform;

namespace {
constexpr float kFrameWidth = 600;
constexpr float kIconSize = 64;
}  // namespace

GameObject* Centred(GameObject* parent, const std::string& name, float cx, float cy, float w, float h) {
  GameObject* go = Rect(parent, name, {cx - w / 2, cy - h / 2, w, h});
  auto* rt = RectTransform::Of(go);
  // Moving the pivot changes what anchoredPosition refers to, so both are set together. For a
  // centre of (100, 50) and a size of 40 by 20, Rect places the corner at (80, 40); the position
  // then becomes (100, -50) and the rectangle stays put.
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {cx, -cy};
  return go;
}

GameObject* AroundCentre(GameObject* parent, const std::string& name, engine::Vector2 offset, engine::Vector2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent->transform());
  RectTransform::Of(go)->Place({0.5f, 0.5f}, offset, size);
  return go;
}

GameObject* PopupRoot(engine::Transform* parent, const std::string& name) {
  GameObject* root = Fill(parent ? parent->gameObject() : nullptr, name);
  auto* dim = root->AddComponent<engine::ui::Image>();
  dim->color = engine::Color::Hex(0x2E3560, 0.55f);
  return root;
}

GameObject* PopupFrame(GameObject* root, float top, float height, const std::string& ribbonIcon) {
  // The frame's ribbon and corners keep their size; only the plain middle stretches to the content.
  auto* frame = Sliced(root, "Frame", "art/ui/popup_frame", {(720 - kFrameWidth) / 2, top, kFrameWidth, height},
                              60, 60, 120, 70);
  // The icon's left edge is 300 - 32 = 268, which centres it across the frame, and its top is 50 -
  // 32 - 2 = 16.
  if (!ribbonIcon.empty()) Picture(frame->gameObject(), "RibbonIcon", ribbonIcon, {300 - kIconSize / 2, 50 - kIconSize / 2 - 2, kIconSize, kIconSize});
  return frame->gameObject();
}

engine::ui::Button* IconButton(GameObject* parent, const std::string& name, const std::string& buttonSprite,
                               const std::string& icon, Box box, std::function<void()> onClick) {
  engine::ui::Button* b = Button(parent, name, buttonSprite, box, std::move(onClick));
  // The face sits above an 8 px lip: centre the icon on the face.
  const float size = std::min(box.h * 0.62f, 64.0f);
  // The lowest 12 pixels are left out of the centring. A 100 by 100 button gets a 62 pixel icon at
  // (19, 13); the 64 cap takes over at heights above about 103.
  Picture(b->gameObject(), "Icon", icon, {(box.w - size) / 2, (box.h - 12 - size) / 2, size, size});
  return b;
}

engine::ui::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Box box) {
  engine::ui::Image* img = Image(parent, name, sprite, box);
  img->raycastTarget = false;
  img->preserveAspect = true;
  return img;
}

}  // namespace petnook::build
