/*
 * Keeps the registered colliders and particle emitters, works out which trigger pairs overlap at
 * each step, and tells the listeners on both sides. The first call to Get creates the world and
 * registers the two engine callbacks that run StepTriggers and RunParticleCollisions. Pairs
 * remembered from one step to the next are what tells an Enter from a Stay and reveals an Exit.
 */
#include "engine/physics3d/world3d.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/particle_collision.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/physics3d/physics3d_listener.hpp"
#include "engine/physics3d/rigidbody.hpp"

namespace engine::physics3d_detail {

uint64_t World3D::rigidbodyGeneration = 1;

namespace {
World3D* g_world = nullptr;
ResetOnRestart g_reset("physics3d", [] {
  World3D::DestroyWorld();
  Physics3D::queriesHitTriggers = true;
});

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

// Listeners of the collider's object and, when its Rigidbody sits higher up, of that object too.
template <typename F>
void SendTo(Collider* receiver, F fn) {
  // An inactive object hears nothing. The loop goes by index and reads the size again each time,
  // so it stays valid if a handler adds a component to the list.
  auto visit = [&](GameObject* g) {
    if (!g->activeInHierarchy()) return;
    const auto& cs = g->components();
    for (size_t i = 0; i < cs.size(); ++i)
      if (auto* l = dynamic_cast<Physics3DListener*>(cs[i].get())) fn(l);
  };
  GameObject* own = receiver->gameObject();
  visit(own);
  Rigidbody* rb = receiver->attachedRigidbody();
  // The comparison keeps an object that holds both the collider and the Rigidbody from being told
  // twice.
  if (rb && rb->gameObject() != own) visit(rb->gameObject());
}
}  // namespace

World3D& World3D::Get() {
  if (!g_world) {
    g_world = new World3D();
    // DestroyWorld does not unregister these callbacks, so each checks that a world exists.
    Engine::AddPhysicsStepper("physics3d", [](float) {
      if (g_world) g_world->StepTriggers();
    });
    Engine::AddLateUpdateHook("physics3d.particles", [] {
      if (g_world) g_world->RunParticleCollisions();
    });
  }
  return *g_world;
}

World3D* World3D::IfExists() { return g_world; }

// Add ignores a collider whose index is not negative, so one left at 3, say, could not join the
// next world.
void World3D::DestroyWorld() {
  if (!g_world) return;
  // Anything still registered keeps a stale index otherwise.
  for (Collider* c : g_world->colliders_) c->registryIndex_ = -1;
  delete g_world;
  g_world = nullptr;
}

// `index` is the collider's own registry slot, -1 while it is unregistered; a second Add does
// nothing.
void World3D::Add(Collider* c, int& index) {
  if (index >= 0) return;
  index = static_cast<int>(colliders_.size());
  colliders_.push_back(c);
}

// Fills the gap with the last collider, so removal takes constant time but changes the order.
// Removing index 1 from A, B, C, D leaves A, D, C, with D now at 1.
void World3D::Remove(Collider*, int& index) {
  if (index < 0) return;
  auto i = static_cast<size_t>(index);
  colliders_[i] = colliders_.back();
  colliders_[i]->registryIndex_ = static_cast<int>(i);
  colliders_.pop_back();
  // Has to come last: when the removed collider is itself the last one, the lines above write its
  // old index back.
  index = -1;
}

void World3D::AddEmitter(ParticleCollision* p) {
  if (std::find(emitters_.begin(), emitters_.end(), p) == emitters_.end()) emitters_.push_back(p);
}
void World3D::RemoveEmitter(ParticleCollision* p) { Erase(emitters_, p); }

void World3D::StepTriggers() {
  ++step_;
  entries_.clear();
  bool anyTrigger = false;
  // One number serves the whole loop because no handler runs until all shapes have been gathered.
  const uint64_t query = NextQuery();
  for (Collider* c : colliders_) {
    WorldShape s = c->WorldShape(query);
    entries_.push_back({c, s, s.Aabb(), c->attachedRigidbody(), c->isTrigger});
    anyTrigger = anyTrigger || c->isTrigger;
  }
  events_.clear();
  // With no trigger the pair search is skipped, but the exit pass below still runs and ends the
  // pairs that remain.
  if (anyTrigger) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& a = entries_[i];
      for (size_t j = i + 1; j < entries_.size(); ++j) {
        const Entry& b = entries_[j];
        // A pair needs at least one trigger and at least one Rigidbody; a trigger without one
        // ignores plain scenery.
        if (!(a.trigger || b.trigger) || !(a.rigidbody || b.rigidbody)) continue;
        // Parts of one thing do not trigger each other.
        if (a.collider->gameObject() == b.collider->gameObject() || (a.rigidbody && a.rigidbody == b.rigidbody))
          continue;
        if (!a.box.Intersects(b.box) || !Overlap(a.shape, b.shape)) continue;
        Collider* lo = a.collider;
        Collider* hi = b.collider;
        // Ordering by id gives a pair one key whatever the list order: ids 9 and 4 are stored as
        // {4, 9}.
        if (lo->id() > hi->id()) std::swap(lo, hi);
        auto [it, added] = pairs_.try_emplace(Key{lo->id(), hi->id()});
        if (added) {
          it->second.a = lo;
          it->second.b = hi;
        }
        it->second.seenStep = step_;
        events_.push_back({added ? Kind::Enter : Kind::Stay, lo, hi});
      }
    }
  }
  // A pair not stamped in this step no longer overlaps or has lost a collider, so it ends here.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seenStep == step_) {
      ++it;
      continue;
    }
    events_.push_back({Kind::Exit, it->second.a, it->second.b});
    it = pairs_.erase(it);
  }
  // Delivered only now, from a copy: handlers may enable, disable, move or destroy colliders.
  std::vector<Event> batch;
  batch.swap(events_);
  for (const Event& ev : batch) {
    for (int side = 0; side < 2; ++side) {
      // Fetched anew for each side, since handlers of the first may have destroyed either
      // collider; the rest of the event is then dropped.
      Collider* self = (side == 0 ? ev.a : ev.b).get();
      Collider* other = (side == 0 ? ev.b : ev.a).get();
      if (!self || !other) break;
      SendTo(self, [&](Physics3DListener* l) {
        switch (ev.kind) {
          case Kind::Enter: l->OnTriggerEnter(other); break;
          case Kind::Stay: l->OnTriggerStay(other); break;
          case Kind::Exit: l->OnTriggerExit(other); break;
        }
      });
    }
  }
}

void World3D::RunParticleCollisions() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;  // nothing moved
  // Membership is checked again before each call, so an emitter removed by a handler is skipped,
  // and one added waits for the next pass.
  const std::vector<ParticleCollision*> emitters = emitters_;  // a handler may switch one off
  for (ParticleCollision* p : emitters)
    if (std::find(emitters_.begin(), emitters_.end(), p) != emitters_.end()) p->Evaluate(dt);
}

}  // namespace engine::physics3d_detail
