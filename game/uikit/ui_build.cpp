/*
 * Creates interface objects from boxes measured from the parent's top-left corner. Each builder
 * makes a child, places it and adds its component, and the richer ones build on Image or Rect.
 * Translated is applied to a finished label, since it reads the label's text, font size and
 * rectangle.
 */
#include "game/uikit/ui_build.hpp"

#include <algorithm>

#include "engine/render/sprite.hpp"
#include "game/shell/tx_LOC.hpp"

namespace petnook::build {
using engine::GameObject;
using engine::ui::RectTransform;

namespace {
RectTransform* place(GameObject* go, Box b) {
  auto* rt = RectTransform::Of(go);
  // Boxes count y downwards and anchored positions count it upwards, hence the sign: a box at (18,
  // 8) is anchored at (18, -8) from the top-left corner.
  rt->Place({0, 1}, {b.x, -b.y}, {b.w, b.h});
  return rt;
}
GameObject* child(GameObject* parent, const std::string& name) {
  // Without a parent the object is created at the top level.
  return GameObject::CreateWith<RectTransform>(name, parent ? parent->transform() : nullptr);
}
}  // namespace

GameObject* Canvas(const std::string& name, int sortingOrder) {
  auto* go = GameObject::CreateWith<RectTransform>(name);
  auto* c = go->AddComponent<engine::ui::Canvas>();
  c->sortingOrder = sortingOrder;
  return go;
}

GameObject* Rect(GameObject* parent, const std::string& name, Box box) {
  auto* go = child(parent, name);
  place(go, box);
  return go;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
  auto* go = child(parent, name);
  RectTransform::Of(go)->Stretch();
  return go;
}

engine::ui::Image* Image(GameObject* parent, const std::string& name, const std::string& sprite, Box box) {
  auto* go = Rect(parent, name, box);
  auto* img = go->AddComponent<engine::ui::Image>();
  // An empty name leaves the picture unset, which the builders below use to set their own sprite
  // or a plain color.
  if (!sprite.empty()) img->sprite = engine::Sprite::Load(sprite);
  return img;
}

engine::ui::Image* ImageAt(GameObject* parent, const std::string& name, const std::string& sprite, float x, float y) {
  auto s = engine::Sprite::Load(sprite);
  // A sprite that fails to load gives a box of zero size.
  const engine::Rect r = s ? s->rect : engine::Rect{};
  auto* img = Image(parent, name, "", {x, y, r.width, r.height});
  img->sprite = s;
  return img;
}

engine::ui::Image* Sliced(GameObject* parent, const std::string& name, const std::string& sprite, Box box, float left,
                          float right, float top, float bottom) {
  auto* img = Image(parent, name, "", box);
  auto base = engine::Sprite::Load(sprite);
  // The borders go on a new sprite over the same texture, so the loaded one keeps its own. Mind
  // the order: margins arrive as left, right, top, bottom but are stored as left, bottom, right,
  // top, so 60, 60, 120, 70 becomes {60, 70, 60, 120}.
  img->sprite = engine::Sprite::Create(base->texture, base->rect, base->pivot, base->pixelsPerUnit,
                                       engine::SpriteBorder{left, bottom, right, top});
  img->type = engine::ui::ImageType::Sliced;
  return img;
}

engine::ui::Image* ColorPanel(GameObject* parent, const std::string& name, engine::Color color, Box box) {
  auto* img = Image(parent, name, "", box);
  img->color = color;
  return img;
}

engine::ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Box box, int size,
                        engine::Color color, engine::TextAnchor align, bool bold) {
  auto* go = Rect(parent, name, box);
  auto* t = go->AddComponent<engine::ui::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->SetBold(bold);
  return t;
}

namespace {
// Keeps a label placed by its top-left corner clear of the rim of the picture it sits on (a button's
// outline, a panel's frame): its rectangle is trimmed to the picture's inside.
void keepClearOfRim(engine::ui::Text* label) {
  auto* rt = label->rectTransform();
  RectTransform* parent = rt ? rt->parentRect() : nullptr;
  // Only a label sitting directly on a picture is trimmed.
  if (!parent || !parent->gameObject()->GetComponent<engine::ui::Image>()) return;
  const engine::Vector2 topLeft{0, 1};
  // The sums below hold only when anchors and pivot are all at the top-left corner; labels placed
  // otherwise are left alone.
  if (rt->anchorMin != topLeft || rt->anchorMax != topLeft || rt->pivot != topLeft) return;
  const engine::Vector2 inside = parent->rect().size();
  // Edges are worked out with y downwards and turned back at the end. On a 200 by 80 picture, a
  // label covering all of it gets edges 6, 4, 194 and 76, so it ends at (6, -4) with a size of 188
  // by 72.
  const float x0 = std::max(rt->anchoredPosition.x, kTextRim.x);
  const float y0 = std::max(-rt->anchoredPosition.y, kTextRim.y);
  const float x1 = std::min(rt->anchoredPosition.x + rt->sizeDelta.x, inside.x - kTextRim.x);
  const float y1 = std::min(-rt->anchoredPosition.y + rt->sizeDelta.y, inside.y - kTextRim.y);
  // A label with nothing left inside the rim keeps its rectangle rather than getting a zero or
  // negative size.
  if (x1 <= x0 || y1 <= y0) return;
  rt->anchoredPosition = {x0, -y0};
  rt->sizeDelta = {x1 - x0, y1 - y0};
}
}  // namespace

engine::ui::Text* Translated(engine::ui::Text* label) {
  // The text at this moment becomes the key, so it must be set before the call.
  label->gameObject()->AddComponent<tx_LOC>(label->text);
  // Translations run longer (and shorter) than the English: every language, English too, is fitted to the
  // label, never larger than it was laid out for (unless the caller fitted it already).
  if (!label->resizeTextForBestFit) {
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = label->fontSize;
    // A label laid out at 12 gets 12 as its minimum, not 14, so the minimum never exceeds the
    // maximum.
    label->resizeTextMinSize = std::min(label->fontSize, kSmallestText);
  }
  // Uses the parent's current size, so the parent has to be sized first.
  keepClearOfRim(label);
  return label;
}

engine::ui::Button* Button(GameObject* parent, const std::string& name, const std::string& sprite, Box box,
                           std::function<void()> onClick) {
  auto* img = Image(parent, name, sprite, box);
  auto* b = img->gameObject()->AddComponent<engine::ui::Button>();
  // An empty function is not added, so a button may be built without an action.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

engine::ui::Image* Bar(GameObject* parent, const std::string& name, const std::string& frameSprite,
                       const std::string& fillSprite, Box frame, Box fillInFrame) {
  auto* f = Image(parent, name + "Frame", frameSprite, frame);
  auto* fill = Image(f->gameObject(), name, fillSprite, fillInFrame);
  fill->type = engine::ui::ImageType::Filled;
  fill->fillMethod = engine::ui::FillMethod::Horizontal;
  fill->fillOrigin = 0;
  // The fill is returned, not the frame, because its fillAmount is what callers change; the frame
  // is its parent, and fillInFrame is measured from the frame's corner.
  return fill;
}

}  // namespace petnook::build
