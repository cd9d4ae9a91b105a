/*
 * Counts the touching fixture pairs of each collider pair, so that listeners hear one enter and
 * one exit however many shapes the colliders have. Begin and End keep pairs_ up to date and queue
 * an event when a count leaves or returns to zero; Deliver sends the queued events and then the
 * stays. Handlers may cause further Begin and End calls while Deliver runs, so its batch and its
 * list of stays are fixed before the first handler is called. Events carry Refs and copied contact
 * data, since colliders and contacts may be gone by then.
 */
#include "engine/physics2d/contact_tracker2d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }

namespace physics2d_detail {

namespace {
struct ContactData {
  int pointCount = 0;
  Vector2 points[2];
  float separations[2] = {0, 0};
  Vector2 normal;  // from a to b
  Vector2 velocityA, velocityB;
};

// Reads a touching contact as seen from `a` (fixtureOfA belongs to a).
ContactData Read(b2Contact* contact, const b2Fixture* fixtureOfA) {
  ContactData d;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  // Box2D chooses its own order of A and B, so the normal is turned over when a's fixture is its
  // B.
  const bool flip = contact->GetFixtureA() != fixtureOfA;
  d.pointCount = contact->GetManifold()->pointCount;
  d.normal = FromB2(flip ? -wm.normal : wm.normal);
  for (int i = 0; i < d.pointCount; ++i) {
    d.points[i] = FromB2(wm.points[i]);
    d.separations[i] = wm.separations[i];
  }
  const b2Fixture* fixtureOfB = flip ? contact->GetFixtureA() : contact->GetFixtureB();
  // Without contact points wm.points holds nothing usable, so both velocities are taken at the
  // centre of mass of a's body.
  b2Vec2 at = d.pointCount > 0 ? wm.points[0] : fixtureOfA->GetBody()->GetWorldCenter();
  d.velocityA = FromB2(fixtureOfA->GetBody()->GetLinearVelocityFromWorldPoint(at));
  d.velocityB = FromB2(fixtureOfB->GetBody()->GetLinearVelocityFromWorldPoint(at));
  return d;
}

// If a moves at (3, 0) into a resting b on its right, the stored normal is (1, 0). As receiver, a
// is told normal (-1, 0) and relative velocity (3, 0); b is told (1, 0) and (-3, 0).
Collision2D MakeCollision(Collider2D* receiver, Collider2D* other, bool receiverIsA, const ContactData& d) {
  Collision2D c;
  c.collider = other;
  c.otherCollider = receiver;
  c.rigidbody = other->attachedRigidbody();
  c.otherRigidbody = receiver->attachedRigidbody();
  // The stored normal runs from a to b; the receiver wants it pointing at itself.
  const Vector2 n = receiverIsA ? -d.normal : d.normal;
  for (int i = 0; i < d.pointCount; ++i) c.AddContact({d.points[i], n, d.separations[i]});
  c.relativeVelocity = receiverIsA ? d.velocityA - d.velocityB : d.velocityB - d.velocityA;
  return c;
}
}  // namespace

const std::vector<Collider2D::Listener>& ContactTracker::ListenersOf(Collider2D* receiver) {
  // Deliver raises the stamp before it sends anything, so a list is gathered at most once per
  // delivery. A component added after that is first heard in the next delivery.
  if (receiver->listenersStamp_ == deliveryStamp_) return receiver->listeners_;
  receiver->listenersStamp_ = deliveryStamp_;
  auto& out = receiver->listeners_;
  out.clear();
  auto gather = [&](GameObject* g) {
    for (const auto& c : g->components())
      if (auto* l = dynamic_cast<Collision2DListener*>(c.get())) out.push_back({g, l});
  };
  GameObject* own = receiver->gameObject();
  gather(own);
  Rigidbody2D* rb = receiver->attachedRigidbody();
  // A body on the collider's own object is skipped, or its listeners would be called twice.
  if (rb && rb->gameObject() != own) gather(rb->gameObject());
  return out;
}

// Calls `fn` on every listener of the receiving collider's object and, if its body sits on another object,
// on that object's listeners too, skipping objects that are inactive by now.
template <typename List, typename F>
void SendTo(const List& listeners, F fn) {
  for (size_t i = 0; i < listeners.size(); ++i)
    if (listeners[i].object->activeInHierarchy()) fn(listeners[i].listener);
}

ContactTracker::Key ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
  // The order of the arguments does not matter: ids 7 and 3 give {3, 7} either way.
  return a->id() < b->id() ? Key{a->id(), b->id()} : Key{b->id(), a->id()};
}

void ContactTracker::Begin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  // The fixtures are swapped with their colliders, because Read below relies on fa belonging to a.
  if (a->id() > b->id()) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  const Key key{a->id(), b->id()};
  Pair& p = pairs_[key];  // may revive a pair that ended during this delivery
  if (contact) p.contacts.push_back(contact);
  // Only the first fixture pair makes an enter. A collider of three shapes landing on a floor may
  // count 1, 2, 3 but queues one event, and its exit waits until the count is back at 0.
  if (p.count++ > 0) return;
  p.a = a;
  p.b = b;
  p.trigger = fa->IsSensor() || fb->IsSensor();
  Event ev;
  ev.kind = Kind::Enter;
  ev.key = key;
  ev.trigger = p.trigger;
  ev.a = a;
  ev.b = b;
  if (!p.trigger && contact) {
    ContactData d = Read(contact, fa);
    ev.pointCount = d.pointCount;
    for (int i = 0; i < d.pointCount; ++i) {
      ev.points[i] = d.points[i];
      ev.separations[i] = d.separations[i];
    }
    ev.normal = d.normal;
    ev.velocityA = d.velocityA;
    ev.velocityB = d.velocityB;
  }
  // When Queue cancels a waiting exit instead, the pair is not fresh and goes on getting stays as
  // if it had never parted.
  p.fresh = Queue(std::move(ev));
}

void ContactTracker::End(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  auto it = pairs_.find(KeyOf(a, b));
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  // Dropped before any early return, so that DeliverStay never reads a contact that has ended.
  if (contact) std::erase(p.contacts, contact);
  // A count of 0 belongs to a pair that has ended but is still kept for the running delivery; it
  // must not drop below zero.
  if (p.count == 0 || --p.count > 0) return;
  Event ev;
  ev.kind = Kind::Exit;
  ev.key = it->first;
  ev.trigger = p.trigger;
  ev.a = p.a;
  ev.b = p.b;
  // The event is filled first, because p goes with the erased entry. During a delivery the entry
  // stays, as stays_ may point to it.
  if (!delivering_) pairs_.erase(it);
  Queue(std::move(ev));
}

bool ContactTracker::Queue(Event ev) {
  if (ev.kind == Kind::Enter) {
    // Ended and began again before anyone heard of it (a rebuilt shape, a body type change): still touching.
    auto exit = std::find_if(pending_.begin(), pending_.end(), [&](const Event& e) {
      // The trigger flag has to match too: a collider switched from solid to trigger gets both its
      // collision exit and its trigger enter.
      return e.kind == Kind::Exit && e.key == ev.key && e.trigger == ev.trigger;
    });
    if (exit != pending_.end()) {
      pending_.erase(exit);
      return false;
    }
  }
  pending_.push_back(std::move(ev));
  return true;
}

bool ContactTracker::Touching(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return false;
  auto it = pairs_.find(KeyOf(a, b));
  // An ended pair can remain in the map with count 0 until the next delivery sweeps it out.
  return it != pairs_.end() && it->second.count > 0;
}

void ContactTracker::Clear() {
  pairs_.clear();
  pending_.clear();
  stays_.clear();
}

void ContactTracker::Deliver() {
  if (delivering_) return;  // a handler ran a step by hand: its events wait for this delivery's end
  delivering_ = true;
  ++deliveryStamp_;
  std::vector<Event> batch;
  // Events that handlers cause from here on collect in the emptied pending_ and go out with the
  // next delivery.
  batch.swap(pending_);
  // Pairs already touching before this batch get a stay; the ones it enters start next time.
  stays_.clear();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.count == 0) {
      it = pairs_.erase(it);  // ended during the last delivery
      continue;
    }
    if (p.fresh) p.fresh = false;
    else stays_.push_back(&p);
    ++it;
  }
  for (const Event& ev : batch) DeliverEvent(ev);
  for (Pair* p : stays_) DeliverStay(*p);
  delivering_ = false;
}

void ContactTracker::DeliverEvent(const Event& ev) {
  const bool enter = ev.kind == Kind::Enter;
  if (ev.trigger) {
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = (side == 0 ? ev.a : ev.b).get();
      Collider2D* other = (side == 0 ? ev.b : ev.a).get();
      if (!self || !other) return;  // the other side was freed meanwhile
      SendTo(ListenersOf(self),
             [&](Collision2DListener* l) { enter ? l->OnTriggerEnter2D(other) : l->OnTriggerExit2D(other); });
    }
    return;
  }
  ContactData d;
  // An exit has a count of 0, as has a solid pair begun without a b2Contact, so the collision
  // passed on then lists no contacts.
  d.pointCount = ev.pointCount;
  for (int i = 0; i < ev.pointCount; ++i) {
    d.points[i] = ev.points[i];
    d.separations[i] = ev.separations[i];
  }
  d.normal = ev.normal;
  d.velocityA = ev.velocityA;
  d.velocityB = ev.velocityB;
  for (int side = 0; side < 2; ++side) {
    // Both Refs are read again for the second side, as the first side's handlers have run in
    // between.
    Collider2D* self = (side == 0 ? ev.a : ev.b).get();
    Collider2D* other = (side == 0 ? ev.b : ev.a).get();
    if (!self || !other) return;
    const auto& listeners = ListenersOf(self);
    if (listeners.empty()) continue;
    const Collision2D c = MakeCollision(self, other, side == 0, d);
    SendTo(listeners, [&](Collision2DListener* l) { enter ? l->OnCollisionEnter2D(c) : l->OnCollisionExit2D(c); });
  }
}

void ContactTracker::DeliverStay(Pair& p) {
  Collider2D* a = p.a.get();
  Collider2D* b = p.b.get();
  // An event or stay handler earlier in this delivery may have ended the pair or freed a side.
  if (p.count == 0 || !a || !b) return;
  // Each list lives in its own collider, so gathering b's leaves the reference to a's valid.
  const auto& toA = ListenersOf(a);
  const auto& toB = ListenersOf(b);
  if (toA.empty() && toB.empty()) return;
  // The first side's handler may end the pair or switch either side off; check again before the second.
  auto stillOn = [&] { return p.count > 0 && p.a.get() && p.b.get(); };
  if (p.trigger) {
    if (!toA.empty()) SendTo(toA, [&](Collision2DListener* l) { l->OnTriggerStay2D(b); });
    if (!toB.empty() && stillOn()) SendTo(toB, [&](Collision2DListener* l) { l->OnTriggerStay2D(a); });
    return;
  }
  ContactData d;
  // The first contact that has points speaks for the whole pair. It is copied before any handler
  // runs, so the second side does not depend on contacts that the first side's handler may have
  // destroyed.
  for (b2Contact* contact : p.contacts) {
    if (contact->GetManifold()->pointCount == 0) continue;
    const b2Fixture* fa = ColliderOf(contact->GetFixtureA()) == a ? contact->GetFixtureA() : contact->GetFixtureB();
    d = Read(contact, fa);
    break;
  }
  if (!toA.empty()) {
    const Collision2D c = MakeCollision(a, b, true, d);
    SendTo(toA, [&](Collision2DListener* l) { l->OnCollisionStay2D(c); });
  }
  if (!toB.empty() && stillOn()) {
    const Collision2D c = MakeCollision(b, a, false, d);
    SendTo(toB, [&](Collision2DListener* l) { l->OnCollisionStay2D(c); });
  }
}

}  // namespace physics2d_detail
}  // namespace engine
