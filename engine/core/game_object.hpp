#pragma once
// A named node of the scene tree: a transform, an active switch and a list of components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // Creates an object under `parent`, or at the root of the scene being built (else the active scene).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same, with a transform of a derived type (the UI's rectangle transform).
  template <typename TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

  // The first active object with this name in the loaded scenes (like a player would see it).
  static GameObject* Find(std::string_view name);
  // Also finds inactive objects; for tests, tools and the scenario runner.
  static GameObject* FindIncludingInactive(std::string_view name);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_.get(); }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyPending_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method exposed under this name on every component that has one; false if none had it.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});

 private:
  friend class Transform;
  friend class Scene;
  friend class Lifecycle;
  friend void Destroy(GameObject*, float);
  friend void DontDestroyOnLoad(GameObject*);
  explicit GameObject(std::string n);
  void Attach(std::unique_ptr<Transform> t) { transform_ = std::move(t); }
  static GameObject* Place(std::unique_ptr<GameObject> go, Transform* parent);
  Component* AddComponentInternal(std::unique_ptr<Component> c);

  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* rootScene_ = nullptr;  // set on roots only
  bool activeSelf_ = true;
  bool destroyPending_ = false;
};

// A template builds an object tree; Instantiate runs it and wakes the result as one piece.
using Template = std::function<GameObject*(Transform* parent)>;
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

// Destruction happens at the end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject* go, float delay = 0);
void Destroy(Component* c);
// Moves the object's root to the scene that survives scene changes.
void DontDestroyOnLoad(GameObject* go);

// ---- templates ----

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  go->Attach(std::make_unique<TTransform>(go.get()));
  return Place(std::move(go), parent);
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AddComponentInternal(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (int i = 0; i < transform_->childCount(); ++i)
    if (auto* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* g) {
    if (!includeInactive && !g->activeInHierarchy()) return;
    for (auto* t : g->GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < g->transform_->childCount(); ++i) walk(g->transform_->GetChild(i)->gameObject());
  };
  walk(this);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_.get(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
