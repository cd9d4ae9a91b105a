/*
 * Works out world position, rotation and scale from the local values by going up the parents, and
 * moves objects about in the hierarchy. World values aren't stored, so they are right straight
 * after a change but cost a walk to the root at each read. The list an object sits in, its
 * parent's children or its scene's roots, also owns it, so changing parent or order means moving
 * that unique_ptr.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"

namespace engine {

Transform::~Transform() = default;

Transform* Transform::GetChild(int i) const { return children_.at(static_cast<size_t>(i))->transform(); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quaternion world) {
  // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
  // keeps rounding errors from building up.
  localRotation = parent_ ? (parent_->rotation().Inverse() * world).normalized() : world;
}

// Multiplies axis by axis and leaves rotation out, so it is only approximate for a rotated child
// of an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// Scale, then rotation, then offset: with scale 2 and position (10, 0, 0), unrotated, the point
// (1, 0, 0) becomes (12, 0, 0). InverseTransformPoint undoes these steps in reverse order.
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 v = localRotation * Vector3::Scale(p, localScale) + localPosition;
  return parent_ ? parent_->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
  v = localRotation.Inverse() * (v - localPosition);
  // An axis scaled to 0 has lost its coordinate, so it comes back as 0 instead of a division by
  // zero.
  auto safe = [](float a, float s) { return s != 0 ? a / s : 0.0f; };
  return {safe(v.x, localScale.x), safe(v.y, localScale.y), safe(v.z, localScale.z)};
}

// Takes the first child of each name and doesn't go back: with two children "A", "A/B" looks only
// in the first. An empty path finds nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == part) { next = c->transform(); break; }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A transform counts as its own child here, which lets SetParent refuse the object itself as well
// as its descendants.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
  GameObject* go = gameObject_;
  // Activity, world values and scene are read before the move, since they all depend on the old
  // parent.
  const bool wasActive = go->activeInHierarchy();
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Scene* oldScene = go->scene();

  std::unique_ptr<GameObject> owned;
  if (parent_) {
    auto& ch = parent_->children_;
    auto f = std::find_if(ch.begin(), ch.end(), [&](auto& u) { return u.get() == go; });
    // Taken out before the erase, which would otherwise destroy the object.
    owned = std::move(*f);
    ch.erase(f);
  } else {
    auto& r = go->rootScene_->roots_;
    auto f = std::find_if(r.begin(), r.end(), [&](auto& u) { return u.get() == go; });
    owned = std::move(*f);
    r.erase(f);
  }
  parent_ = newParent;
  if (newParent) {
    // Only roots carry a scene pointer of their own.
    go->rootScene_ = nullptr;
    newParent->children_.push_back(std::move(owned));
  } else {
    go->rootScene_ = oldScene;
    oldScene->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under a parent of 2 gives local 3; under a parent scaled to 0 the world value
    // is kept as it is.
    auto safe = [](float a, float s) { return s != 0 ? a / s : a; };
    localScale = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
  }
  // Lifecycle is called only if the move changed whether the object is active in the hierarchy.
  const bool nowActive = go->activeInHierarchy();
  if (wasActive && !nowActive) {
    go->activeSelf_ = true;
    // The parent's inactivity is what turns it off; Deactivate walks only this subtree.
    Lifecycle::Deactivate(go);
  } else if (!wasActive && nowActive) {
    Lifecycle::Activate(go);
  }
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& ch = parent_->children_;
    for (size_t i = 0; i < ch.size(); ++i)
      if (ch[i].get() == gameObject_) return static_cast<int>(i);
  } else if (Scene* s = gameObject_->rootScene_) {
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (s->roots_[i].get() == gameObject_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) list = &parent_->children_;
  else if (gameObject_->rootScene_) list = &gameObject_->rootScene_->roots_;
  if (!list) return;
  int cur = GetSiblingIndex();
  auto owned = std::move((*list)[static_cast<size_t>(cur)]);
  list->erase(list->begin() + cur);
  // Clamped to the list without the object, so the index is its final place: moving A to 2 in A,
  // B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
  size_t n = parent_ ? parent_->children_.size() : (gameObject_->rootScene_ ? gameObject_->rootScene_->roots_.size() : 1);
  SetSiblingIndex(static_cast<int>(n) - 1);
}

}  // namespace engine
