#pragma once
// Position, rotation and scale relative to the parent, and the ordered list of children.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  virtual ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  Transform* root();

  Vector3 localPosition{};
  Quaternion localRotation{};
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void Translate(Vector3 delta) { localPosition += delta; }
  void Rotate(Vector3 eulerDeg) { localRotation = localRotation * Quaternion::Euler(eulerDeg); }

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  // A direct child by name, or a path "a/b/c"; inactive children are found too.
  Transform* Find(std::string_view nameOrPath) const;
  bool IsChildOf(const Transform* other) const;

  // Null parent moves the object to the root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class Scene;
  friend class Lifecycle;
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;  // a parent owns its children
};

}  // namespace engine
