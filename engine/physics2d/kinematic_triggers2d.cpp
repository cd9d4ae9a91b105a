/*
 * After a step, finds overlapping fixture pairs that involve an enabled kinematic body, no dynamic
 * body and at least one sensor, and reports the changes to the tracker. A broad box query gives
 * candidates, a shape test confirms them, and the sorted result is compared with the pairs kept
 * from the previous call. New pairs send Begin, vanished ones End, and pairs found in both lists
 * send nothing.
 */
#include "engine/physics2d/kinematic_triggers2d.hpp"

#include <algorithm>

#include "engine/physics2d/contact_tracker2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine::physics2d_detail {

namespace {
struct Query final : b2QueryCallback {
  b2Fixture* fixture = nullptr;
  std::vector<KinematicTriggersPair>* out = nullptr;
  bool ReportFixture(b2Fixture* other) override {
    b2Body* own = fixture->GetBody();
    b2Body* body = other->GetBody();
    if (body == own || body->GetType() == b2_dynamicBody) return true;  // Box2D pairs these itself
    if (!fixture->IsSensor() && !other->IsSensor()) return true;         // solid pairs need a dynamic body
    if (!ColliderOf(other)) return true;
    const b2Shape* a = fixture->GetShape();
    const b2Shape* b = other->GetShape();
    for (int32 i = 0; i < a->GetChildCount(); ++i)
      for (int32 j = 0; j < b->GetChildCount(); ++j)
        if (b2TestOverlap(a, i, b, j, own->GetTransform(), body->GetTransform())) {
          // The lower pointer goes first, so two kinematic bodies that find each other yield the
          // same pair twice and unique() can drop one.
          out->push_back(fixture < other ? KinematicTriggersPair{fixture, other} : KinematicTriggersPair{other, fixture});
          return true;
        }
    return true;
  }
};
}  // namespace

void KinematicTriggers::Update(b2World& world, const std::vector<Rigidbody2D*>& bodies, ContactTracker& tracker) {
  scratch_.clear();
  Query q;
  q.out = &scratch_;
  for (Rigidbody2D* rb : bodies) {
    b2Body* body = rb->body_;
    if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      q.fixture = f;
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) world.QueryAABB(&q, f->GetAABB(child));
    }
  }
  if (scratch_.empty() && pairs_.empty()) return;
  std::sort(scratch_.begin(), scratch_.end());
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());

  // Both lists are sorted: walk them together for the pairs that started and stopped.
  size_t i = 0, j = 0;
  while (i < scratch_.size() || j < pairs_.size()) {
    // With A, C found now and A, B kept, A is skipped, B sends End and C sends Begin.
    if (j == pairs_.size() || (i < scratch_.size() && scratch_[i] < pairs_[j])) {
      tracker.Begin(scratch_[i].a, scratch_[i].b, nullptr);
      ++i;
    } else if (i == scratch_.size() || pairs_[j] < scratch_[i]) {
      tracker.End(pairs_[j].a, pairs_[j].b, nullptr);
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  pairs_.swap(scratch_);
}

void KinematicTriggers::Forget(b2Fixture* f, ContactTracker& tracker) {
  for (size_t i = 0; i < pairs_.size();) {
    if (pairs_[i].a == f || pairs_[i].b == f) {
      auto p = pairs_[i];
      // Erasing shifts the next pair into slot i, so i stays put, and the sorted order Update
      // relies on is kept.
      pairs_.erase(pairs_.begin() + static_cast<long>(i));
      tracker.End(p.a, p.b, nullptr);
    } else {
      ++i;
    }
  }
}

}  // namespace engine::physics2d_detail
