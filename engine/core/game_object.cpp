/*
 * Builds the object tree and changes it at run time: who owns an object, whether it counts as
 * active, which components it holds and how it is found by name. A parent's transform owns its
 * child objects and a scene owns its roots, so placing or moving an object means handing over one
 * unique_ptr. Waking and destruction are left to Lifecycle, which decides when the callbacks run.
 * Instantiate holds waking back while a template runs and then wakes the finished tree in one
 * pass.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() {
  // Children go first so that their components can still reach this object while they die.
  transform_->children_.clear();
  // Cleared by hand because members are destroyed only after this body, so the components still
  // find transform_ alive.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  go->Attach(std::make_unique<Transform>(go.get()));
  return Place(std::move(go), parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> go, Transform* parent) {
  GameObject* raw = go.get();
  if (parent) {
    // Only the parent link is set here; a child's rootScene_ stays null and scene() finds it
    // through the root.
    raw->transform_->parent_ = parent;
    parent->children_.push_back(std::move(go));
  } else {
    Scene* s = SceneManager::SceneUnderConstruction();
    if (!s) s = SceneManager::GetActiveScene();
    if (!s) s = SceneManager::PersistentScene();
    raw->rootScene_ = s;
    s->roots_.push_back(std::move(go));
  }
  return raw;
}

Scene* GameObject::scene() const {
  const Transform* t = transform_.get();
  while (t->parent()) t = t->parent();
  return t->gameObject()->rootScene_;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_.get(); t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only the flag changes. The callbacks run later, when the parent's own
  // activation walks down to this object.
  const bool parentActive = !transform_->parent() || transform_->parent()->gameObject()->activeInHierarchy();
  // Must be set before Activate, whose CanWake check reads it through activeInHierarchy.
  activeSelf_ = active;
  if (!parentActive) return;
  if (active) {
    Lifecycle::Activate(this);
  } else {
    activeSelf_ = true;  // OnDisable sees the object as it was, then it turns off
    Lifecycle::Deactivate(this);
    activeSelf_ = false;
  }
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  // In a template or under an inactive object the component just joins the list, and a later
  // Activate wakes it. Otherwise Awake has run before the caller gets the pointer.
  if (Lifecycle::CanWake(this)) {
    Lifecycle::WakeComponent(raw);
    Lifecycle::EnableComponent(raw);
  }
  return raw;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  bool any = false;
  // Walks by index and rereads the size, so a called method may add components even if the vector
  // reallocates.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->CallMethod(method, arg)) any = true;
  return any;
}

// Depth first, an object before its children. Testing activeSelf is enough because the ancestors
// were tested on the way down.
static GameObject* findIn(Transform* t, std::string_view name, bool includeInactive) {
  GameObject* g = t->gameObject();
  if (!includeInactive && !g->activeSelf()) return nullptr;
  if (g->name == name) return g;
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* f = findIn(t->GetChild(i), name, includeInactive)) return f;
  return nullptr;
}

static GameObject* findAll(std::string_view name, bool includeInactive) {
  for (Scene* s : SceneManager::LoadedScenes())
    for (int i = 0; i < s->rootCount(); ++i)
      if (auto* f = findIn(s->GetRoot(i)->transform(), name, includeInactive)) return f;
  return nullptr;
}

GameObject* GameObject::Find(std::string_view name) { return findAll(name, false); }
GameObject* GameObject::FindIncludingInactive(std::string_view name) { return findAll(name, true); }

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
  if (!tmpl) {
    Debug::Log("Instantiate: empty template");
    return nullptr;
  }
  // A counter, not a flag, because templates may instantiate others: when the inner call drops it
  // from 2 to 1, its Activate still does nothing, and the outermost call wakes the whole tree.
  ++Lifecycle::constructionDepth;
  GameObject* go = nullptr;
  try {
    go = tmpl(parent);
  } catch (...) {
    // Without this, one throwing template would leave the depth above zero and CanWake would
    // refuse from then on.
    --Lifecycle::constructionDepth;
    throw;
  }
  --Lifecycle::constructionDepth;
  if (go) {
    if (parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    Lifecycle::Activate(go);
  }
  return go;
}

void Destroy(GameObject* go, float delay) {
  if (!go) return;
  if (delay > 0) Lifecycle::QueueDelayedDestroy(go, delay);
  else Lifecycle::QueueDestroy(go);
}

void Destroy(Component* c) { Lifecycle::QueueDestroy(c); }

void DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Transform* root = go->transform()->root();
  GameObject* r = root->gameObject();
  Scene* from = r->rootScene_;
  Scene* to = SceneManager::PersistentScene();
  if (from == to || !from) return;
  auto& roots = from->roots_;
  auto f = std::find_if(roots.begin(), roots.end(), [&](auto& u) { return u.get() == r; });
  if (f == roots.end()) return;
  // Ownership is taken out before the erase; erasing the slot while it still held the object would
  // free it.
  std::unique_ptr<GameObject> owned = std::move(*f);
  roots.erase(f);
  r->rootScene_ = to;
  to->roots_.push_back(std::move(owned));
}

}  // namespace engine
