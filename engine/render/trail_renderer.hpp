#pragma once
// A trail behind a moving object: the positions it passed in the last `time` seconds (game time), drawn
// as a strip from startWidth at the object to endWidth at the tail, coloured by colorGradient (0 = the
// object, 1 = the tail).
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine {

class TrailRenderer : public WorldRenderer {
 public:
  float time = 5;                 // seconds a point lives; 0 hides the trail
  float startWidth = 1;
  float endWidth = 0;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  Gradient colorGradient;

  void Clear() { points_.clear(); }
  // Points in order from the oldest to the newest (without the object's current position).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int i) const { return points_.at(static_cast<size_t>(i)).position; }
  void AddPosition(Vector3 p);
  // Ages the points by `seconds` and records the object's position (the engine calls it each frame).
  void Advance(float seconds);

  void OnEnable() override;
  void LateUpdate() override;
  Bounds bounds() const override;
  void Draw(Renderer& r, const CameraProjection& camera) override;

 private:
  struct Point {
    Vector3 position;
    float age;
  };
  std::vector<Point> points_;
};

}  // namespace engine
