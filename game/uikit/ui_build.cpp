#include "game/uikit/ui_build.hpp"

#include "engine/render/sprite.hpp"
#include "game/shell/tx_LOC.hpp"

namespace petnook::build {
using engine::GameObject;
using engine::ui::RectTransform;

namespace {
RectTransform* place(GameObject* go, Box b) {
  auto* rt = RectTransform::Of(go);
  rt->Place({0, 1}, {b.x, -b.y}, {b.w, b.h});
  return rt;
}
GameObject* child(GameObject* parent, const std::string& name) {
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
  if (!sprite.empty()) img->sprite = engine::Sprite::Load(sprite);
  return img;
}

engine::ui::Image* ImageAt(GameObject* parent, const std::string& name, const std::string& sprite, float x, float y) {
  auto s = engine::Sprite::Load(sprite);
  const engine::Rect r = s ? s->rect : engine::Rect{};
  auto* img = Image(parent, name, "", {x, y, r.width, r.height});
  img->sprite = s;
  return img;
}

engine::ui::Image* Sliced(GameObject* parent, const std::string& name, const std::string& sprite, Box box, float left,
                          float right, float top, float bottom) {
  auto* img = Image(parent, name, "", box);
  auto base = engine::Sprite::Load(sprite);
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

engine::ui::Text* Translated(engine::ui::Text* label) {
  label->gameObject()->AddComponent<tx_LOC>(label->text);
  return label;
}

engine::ui::Button* Button(GameObject* parent, const std::string& name, const std::string& sprite, Box box,
                           std::function<void()> onClick) {
  auto* img = Image(parent, name, sprite, box);
  auto* b = img->gameObject()->AddComponent<engine::ui::Button>();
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
  return fill;
}

}  // namespace petnook::build
