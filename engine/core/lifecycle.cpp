/*
 * Takes components through their callbacks, from Awake and OnEnable through Start and the frame
 * updates to OnDisable and OnDestroy. Waking puts a component into one shared list, and the Run
 * passes walk that list in wake order. Destroy requests only mark and queue their target;
 * ProcessDestroys carries them out later, so an object stays usable for the code that asked. Flags
 * on each component record which steps have been done, which lets a tree be walked again without
 * repeating Awake or OnEnable.
 */
#include "engine/core/lifecycle.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

namespace engine {

int Lifecycle::constructionDepth = 0;

namespace {
struct DelayedDestroy {
  Ref<GameObject> target;
  double due;
};
struct State {
  std::vector<Component*> behaviours;  // woken components, in wake order; freed slots are null
  // Number of null slots in `behaviours`; ProcessDestroys uses it to decide when to compact.
  size_t nulls = 0;
  std::vector<Ref<GameObject>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;
  std::vector<DelayedDestroy> delayed;
};
State& st() {
  static State s;
  return s;
}


template <typename F>
void forEachBehaviour(F f) {
  auto& b = st().behaviours;
  const size_t n = b.size();  // components woken during this pass wait for the next one
  // Uses an index, since a callback that wakes a component appends to this vector and may
  // reallocate it.
  for (size_t i = 0; i < n; ++i) {
    Component* c = b[i];
    if (c && c->isActiveAndEnabled()) f(c);
  }
}
}  // namespace

// Refuses during a template, outside a loaded scene and under an inactive ancestor. What is
// refused stays asleep until a later Activate reaches it.
bool Lifecycle::CanWake(const GameObject* go) {
  if (constructionDepth > 0) return false;
  Scene* s = go->scene();
  return s && s->isLoaded() && go->activeInHierarchy();
}

void Lifecycle::WakeComponent(Component* c) {
  if (c->awoken_ || c->destroyPending_) return;
  // Set before Awake, so an Activate triggered from inside it doesn't wake the component twice.
  // Registering first also puts it ahead of components that its Awake adds.
  c->awoken_ = true;
  st().behaviours.push_back(c);
  c->registered_ = true;
  c->Awake();
}

// enabledCalled_ pairs the callbacks: OnEnable runs only after waking, and OnDisable only if
// OnEnable was called.
void Lifecycle::EnableComponent(Component* c) {
  if (c->enabledCalled_ || !c->enabled_ || !c->awoken_ || c->destroyPending_) return;
  c->enabledCalled_ = true;
  c->OnEnable();
}

void Lifecycle::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  c->OnDisable();
}

void Lifecycle::Activate(GameObject* go) {
  if (!CanWake(go)) return;
  // Components may add components or children while waking; walk by index.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!go->activeInHierarchy()) return;  // a component deactivated its own object
    WakeComponent(c);
    EnableComponent(c);
  }
  for (int i = 0; i < go->transform()->childCount(); ++i) {
    GameObject* child = go->transform()->GetChild(i)->gameObject();
    // A child switched off itself is skipped with its subtree, which wakes when that child is set
    // active.
    if (child->activeSelf()) Activate(child);
  }
}

void Lifecycle::Deactivate(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    c->StopAllSequences();
    DisableComponent(c);
  }
  for (int i = 0; i < go->transform()->childCount(); ++i) {
    GameObject* child = go->transform()->GetChild(i)->gameObject();
    if (child->activeSelf()) Deactivate(child);
  }
}

void Lifecycle::QueueDestroy(GameObject* go) {
  if (!go || go->destroyPending_) return;
  // Marked at once, so IsDestroyed is true and repeated requests are ignored, though the object
  // stays in the tree until ProcessDestroys.
  go->destroyPending_ = true;
  st().destroyObjects.emplace_back(go);
}

void Lifecycle::QueueDestroy(Component* c) {
  if (!c || c->destroyPending_) return;
  c->destroyPending_ = true;
  st().destroyComponents.emplace_back(c);
}

void Lifecycle::QueueDelayedDestroy(GameObject* go, float delay) {
  // Not marked as pending yet. A delay of 2 asked at time 10 is due at 12, and the first
  // ProcessDestroys from then on queues it.
  st().delayed.push_back({Ref<GameObject>(go), Time::time() + delay});
}

static void tearDownComponent(Component* c) {
  c->StopAllSequences();
  Lifecycle::DisableComponent(c);
}

// The tree from the top down, as deactivation walks it.
static std::vector<GameObject*> topDown(GameObject* go) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    order.push_back(g);
    // Pushed last to first so that the first child is popped first: a root with children A
    // (holding A1) and B gives root, A, A1, B.
    for (int i = g->transform()->childCount() - 1; i >= 0; --i) stack.push_back(g->transform()->GetChild(i)->gameObject());
  }
  return order;
}

// Safe to repeat on the same tree, because DisableComponent returns early once OnDisable has run.
void Lifecycle::DisableTreeNow(GameObject* go) {
  for (GameObject* g : topDown(go)) {
    g->destroyPending_ = true;
    for (auto& c : g->components_) tearDownComponent(c.get());
  }
}

void Lifecycle::DestroyTreeNow(GameObject* go) {
  // Children first get OnDisable from the top down (as deactivation would), then OnDestroy bottom up.
  const std::vector<GameObject*> order = topDown(go);
  DisableTreeNow(go);
  // The objects are still allocated during this whole loop, so an OnDestroy can reach its parent
  // and children. Components that were not woken get no OnDestroy.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      c->destroyPending_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
  for (GameObject* g : order)
    for (auto& c : g->components_)
      if (c->registered_) {
        auto& b = st().behaviours;
        auto f = std::find(b.begin(), b.end(), c.get());
        // The slot is nulled, not erased, because erasing would shift the indices under a pass
        // that is walking the list.
        if (f != b.end()) { *f = nullptr; ++st().nulls; }
        c->registered_ = false;
      }
  // Detach from the owner and free.
  std::unique_ptr<GameObject> owned;
  if (Transform* p = go->transform()->parent()) {
    auto& ch = p->children_;
    auto f = std::find_if(ch.begin(), ch.end(), [&](auto& u) { return u.get() == go; });
    // Moved out before the erase, so the destructors run at the reset below, when the sibling list
    // is already in order.
    if (f != ch.end()) { owned = std::move(*f); ch.erase(f); }
  } else if (Scene* s = go->rootScene_) {
    auto& r = s->roots_;
    auto f = std::find_if(r.begin(), r.end(), [&](auto& u) { return u.get() == go; });
    if (f != r.end()) { owned = std::move(*f); r.erase(f); }
  }
  owned.reset();
}

void Lifecycle::ProcessDestroys() {
  auto& s = st();
  // Delayed destroys that are due join this frame's list.
  for (size_t i = 0; i < s.delayed.size();) {
    // The index stays put after an erase, as the next entry slides into this place.
    if (!s.delayed[i].target) { s.delayed.erase(s.delayed.begin() + static_cast<long>(i)); continue; }
    if (s.delayed[i].due <= Time::time()) {
      QueueDestroy(s.delayed[i].target.get());
      s.delayed.erase(s.delayed.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; keep going until the lists are empty.
  while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
    // Taken out of the shared state because callbacks may queue more while this batch runs; those
    // land in the emptied list and are handled in the next round.
    auto comps = std::move(s.destroyComponents);
    s.destroyComponents.clear();
    for (auto& r : comps) {
      Component* c = r.get();
      // The component may have gone already, for instance with an object destroyed in an earlier
      // round.
      if (!c) continue;
      tearDownComponent(c);
      if (c->awoken_) c->OnDestroy();
      if (c->registered_) {
        auto f = std::find(s.behaviours.begin(), s.behaviours.end(), c);
        if (f != s.behaviours.end()) { *f = nullptr; ++s.nulls; }
        c->registered_ = false;
      }
      auto& list = c->gameObject_->components_;
      auto f = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; });
      // Erasing the unique_ptr frees the component, so `c` must not be used after this.
      if (f != list.end()) list.erase(f);
    }
    auto objs = std::move(s.destroyObjects);
    s.destroyObjects.clear();
    for (auto& r : objs)
      if (GameObject* g = r.get()) DestroyTreeNow(g);
  }
  // Compacts only when it pays: over 64 nulls that make up more than a quarter of the list. 80
  // nulls among 300 slots are removed (320 > 300), among 400 they stay. The wake order is kept.
  if (s.nulls > 64 && s.nulls * 4 > s.behaviours.size()) {
    std::erase(s.behaviours, nullptr);
    s.nulls = 0;
  }
}

void Lifecycle::WakeScene(Scene* scene) {
  // A root may leave while waking (marked to survive scene changes in its Awake): wake the roots the scene
  // was built with from a copy, so none is skipped. Roots added meanwhile follow; waking twice does nothing.
  std::vector<GameObject*> built;
  built.reserve(scene->roots_.size());
  for (auto& r : scene->roots_) built.push_back(r.get());
  for (GameObject* g : built)
    if (g->activeSelf()) Activate(g);
  for (size_t i = 0; i < scene->roots_.size(); ++i) {
    GameObject* g = scene->roots_[i].get();
    if (g->activeSelf()) Activate(g);
  }
}

void Lifecycle::RunStarts() {
  auto& b = st().behaviours;
  const size_t n = b.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = b[i];
    // A component that is inactive now stays unstarted and is picked up by a later pass.
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
}

void Lifecycle::RunFixedUpdates() {
  forEachBehaviour([](Component* c) {
    // Skips components without a Start so far, so FixedUpdate doesn't come before it.
    if (c->started_) c->FixedUpdate();
  });
}

void Lifecycle::RunUpdates() {
  forEachBehaviour([](Component* c) {
    // Catches components that RunStarts didn't start, such as those woken since, so Start comes
    // before the first Update.
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have switched off the component or its object; then there is no Update this
      // time.
      if (!c->isActiveAndEnabled()) return;
    }
    c->Update();
  });
}

void Lifecycle::RunLateUpdates() {
  forEachBehaviour([](Component* c) {
    // A component woken during the update pass waits here until a later pass has called its Start.
    if (c->started_) c->LateUpdate();
  });
}

void Lifecycle::Reset() {
  // Only forgets the lists: no callbacks run and no components are freed, as the list holds plain
  // pointers and the objects belong to their scenes or parents.
  st() = State{};
  constructionDepth = 0;
}

}  // namespace engine
