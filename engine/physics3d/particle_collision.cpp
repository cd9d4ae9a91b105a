/*
 * Tests a particle system's live particles against the solid colliders, changes the particles that
 * hit, then tells the listeners. Live particles are packed into arrays for
 * Physics3D::CollideParticles, and the hit indices are mapped back to the system's own slots.
 * Messages go out only after all particles have been handled, once per collider touched, because
 * listeners may destroy objects.
 */
#include "engine/physics3d/particle_collision.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics3d_listener.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/physics3d/world3d.hpp"
#include "engine/render/particle_system.hpp"

namespace engine {

using namespace physics3d_detail;

namespace {
template <typename F>
void EachListener(GameObject* g, F fn) {
  if (!g->activeInHierarchy()) return;
  const auto& cs = g->components();
  // The size is read again each round, so components that a listener adds during the call are
  // reached as well.
  for (size_t i = 0; i < cs.size(); ++i)
    if (auto* l = dynamic_cast<Physics3DListener*>(cs[i].get())) fn(l);
}
}  // namespace

void ParticleCollision::OnEnable() { World3D::Get().AddEmitter(this); }
void ParticleCollision::OnDisable() {
  // A disabled component reports no hits from its last frame.
  hits_.clear();
  if (World3D* w = World3D::IfExists()) w->RemoveEmitter(this);
}

void ParticleCollision::Evaluate(float dt) {
  hits_.clear();
  ParticleSystem* ps = GetComponent<ParticleSystem>();
  if (!ps) return;
  auto& particles = ps->particles();
  std::vector<Vector3> positions, velocities;
  std::vector<size_t> index;  // live particle -> slot in the system
  positions.reserve(particles.size());
  velocities.reserve(particles.size());
  for (size_t i = 0; i < particles.size(); ++i) {
    if (particles[i].remainingLifetime <= 0) continue;
    positions.push_back(ps->WorldPosition(particles[i]));
    velocities.push_back(ps->WorldVelocity(particles[i]));
    index.push_back(i);
  }
  hits_ = Physics3D::CollideParticles(positions, velocities, dt, collidesWith);
  if (hits_.empty()) return;

  const bool local = ps->simulationSpace == ParticleSimulationSpace::Local;
  std::vector<Ref<Collider>> touched;
  for (ParticleHit& h : hits_) {
    // Looked up before the next line overwrites h.particle with the slot. With live particles in
    // slots 0 and 2, index is {0, 2} and packed hit 1 becomes slot 2.
    Particle& p = particles[index[static_cast<size_t>(h.particle)]];
    h.particle = static_cast<int>(index[static_cast<size_t>(h.particle)]);
    if (std::find(touched.begin(), touched.end(), Ref<Collider>(h.collider)) == touched.end())
      touched.emplace_back(h.collider);
    if (killOnHit) {
      p.remainingLifetime = 0;
      continue;
    }
    const Vector3 v = ps->WorldVelocity(p);
    if (Vector3::Dot(v, h.normal) >= 0) continue;  // already leaving (or inside): leave it be
    // Mirrors the velocity about the surface, then scales all of it, including the part along the
    // surface. With v (3, -4, 0), normal (0, 1, 0) and bounce 0.5, the dot product is -4, the
    // mirror image is (3, 4, 0) and the result (1.5, 2, 0).
    const Vector3 reflected = (v - h.normal * (2 * Vector3::Dot(v, h.normal))) * bounce;
    // Lifted slightly off the surface so the particle does not start its next path exactly on it.
    const Vector3 at = h.point + h.normal * 0.001f;
    p.position = local ? transform()->InverseTransformPoint(at) : at;
    // A velocity has no origin, so only the rotation is undone, not the object's position.
    p.velocity = local ? transform()->rotation().Inverse() * reflected : reflected;
  }
  if (!sendCollisionMessages) return;
  Ref<GameObject> self(gameObject());
  for (const Ref<Collider>& c : touched) {
    if (!c || !self) continue;
    GameObject* other = c->gameObject();
    EachListener(gameObject(), [&](Physics3DListener* l) { l->OnParticleCollision(other); });
    // The first listeners may have destroyed the collider or this object, and other is a plain
    // pointer that would then dangle.
    if (!c || !self) continue;
    EachListener(other, [&](Physics3DListener* l) { l->OnParticleCollision(gameObject()); });
    Rigidbody* rb = c->attachedRigidbody();
    // A Rigidbody higher up is told as well; one on the collider's own object was already reached
    // by the call above.
    if (rb && rb->gameObject() != other)
      EachListener(rb->gameObject(), [&](Physics3DListener* l) { l->OnParticleCollision(gameObject()); });
  }
}

}  // namespace engine
