#pragma once
// A camera component: orthographic or perspective, looking along its transform's forward (+z) with its
// up (+y) up the screen. Screen points are logical frame pixels, origin bottom left, y up; their z is the
// distance in front of the camera along its forward axis. Viewport points are 0..1 across the camera's rect.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  bool orthographic = true;
  float orthographicSize = 5;     // half the view's height in world units
  float fieldOfView = 60;         // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Hex(0x19191E);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;                // cameras draw from low to high depth
  int cullingMask = ~0;           // bit (1 << layer) of the objects it draws
  Rect rect{0, 0, 1, 1};          // viewport part of the screen, 0..1

  // Width / height; follows the screen unless set.
  float aspect() const;
  void SetAspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0; }

  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the screen point (z ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();
  // Enabled cameras in drawing order (depth, then creation).
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  uint64_t creationIndex() const { return creation_; }

 private:
  friend class CameraProjection;
  float aspect_ = 0;
  uint64_t creation_ = 0;
};

// A camera's projection frozen for one frame and a given screen size: world -> frame pixels.
class CameraProjection {
 public:
  CameraProjection(const Camera& cam, float screenWidth, float screenHeight);

  // Camera space: x right, y up, z forward (distance).
  Vector3 ToView(Vector3 world) const;
  Vector3 FromView(Vector3 view) const;
  // View -> screen pixels; z stays the distance. False when the point is behind the near plane (perspective).
  bool ViewToScreen(Vector3 view, Vector2& screen) const;
  bool WorldToScreen(Vector3 world, Vector2& screen, float& depth) const;
  Vector3 ScreenToWorld(Vector3 screen) const;
  // Screen pixels per world unit at this distance.
  float PixelsPerUnit(float distance) const;

  const Rect& pixelRect() const { return pixelRect_; }
  bool orthographic() const { return ortho_; }
  float nearPlane() const { return near_; }
  Vector3 position() const { return position_; }
  Vector3 forward() const { return forward_; }

 private:
  Vector3 position_;
  Quaternion rotation_, inverse_;
  Vector3 forward_;
  Rect pixelRect_;
  bool ortho_;
  float halfHeight_;  // ortho: world units; perspective: tan(fov / 2)
  float aspect_;
  float near_;
};

}  // namespace engine
