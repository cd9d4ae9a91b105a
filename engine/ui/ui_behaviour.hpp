#pragma once
// Base of the UI components: a component on an object with a rectangle transform.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class UiBehaviour : public Component {
 public:
  // Null when the object was created with a plain transform (use GameObject::CreateWith<RectTransform>).
  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
  void Awake() override;

 protected:
  // Takes the object's slot for this kind of part while enabled; on release another enabled part of the
  // same kind on the object (if any) takes it over.
  template <typename T>
  void ClaimSlot(T* UiParts::*slot, T* self) {
    if (RectTransform* rt = rectTransform(); rt && !(rt->parts().*slot)) rt->parts().*slot = self;
  }
  template <typename T>
  void ReleaseSlot(T* UiParts::*slot, T* self) {
    RectTransform* rt = rectTransform();
    if (!rt || rt->parts().*slot != self) return;
    rt->parts().*slot = nullptr;
    for (T* other : gameObject()->GetComponents<T>())
      if (other != self && other->isActiveAndEnabled()) { rt->parts().*slot = other; break; }
  }
};

}  // namespace engine::ui
