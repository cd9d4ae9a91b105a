/*
 * Builds ready-made UI objects by creating a GameObject with a RectTransform, adding the component
 * and filling in its fields. The helpers build on each other: a button is an image with a Button
 * added, plus an optional text child.
 */
#include "engine/ui/ui_factory.hpp"

namespace engine::ui {

RectTransform* CreateUiObject(std::string name, Transform* parent) {
  return RectTransform::Of(GameObject::CreateWith<RectTransform>(std::move(name), parent));
}

Canvas* CreateCanvas(std::string name, int sortingOrder) {
  GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name));
  auto* c = go->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

Image* CreateImage(std::string name, Transform* parent, SpritePtr sprite, Color color) {
  RectTransform* rt = CreateUiObject(std::move(name), parent);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = color;
  return img;
}

Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize, TextAnchor alignment) {
  RectTransform* rt = CreateUiObject(std::move(name), parent);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = alignment;
  return t;
}

Button* CreateButton(std::string name, Transform* parent, SpritePtr sprite, std::string label, int fontSize) {
  Image* img = CreateImage(std::move(name), parent, std::move(sprite));
  // Reads the sprite back from the image, as the parameter has been moved from. A sprite with a
  // border is drawn sliced, one without keeps the image's default type.
  if (img->sprite && img->sprite->border.any()) img->type = ImageType::Sliced;
  auto* b = img->gameObject()->AddComponent<Button>();
  b->targetGraphic = img;
  // An empty label creates no child at all, so code looking for "Text" must allow for its absence.
  if (!label.empty()) {
    Text* t = CreateText("Text", img->transform(), std::move(label), fontSize, TextAnchor::MiddleCenter);
    t->rectTransform()->Stretch();
  }
  return b;
}

}  // namespace engine::ui
