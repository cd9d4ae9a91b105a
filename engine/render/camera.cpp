/*
 * Keeps a list of live cameras and converts points between world, screen and viewport space. The
 * constructor and destructor maintain that list, which the two lookups scan for enabled cameras.
 * The conversions are built on CameraProjection, which copies a camera's placement and lens once
 * and goes from world to view to pixels or back. Camera's own methods build a new projection from
 * the current Screen size on each call, so they follow changes at once, while a projection held by
 * a caller stays as it was when built.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"

namespace engine {
namespace {
std::vector<Camera*>& registry() {
  // Never destroyed: scenes held in other statics may free their components after this file's statics.
  static auto* list = new std::vector<Camera*>;
  return *list;
}
uint64_t nextCreation = 1;
}  // namespace

Camera::Camera() : creation_(nextCreation++) { registry().push_back(this); }
Camera::~Camera() { std::erase(registry(), this); }

// A half-width rect {0, 0, 0.5, 1} on a 1920x1080 screen gives 960 / 1080, about 0.89. A rect
// without height gives 1 instead of dividing by zero.
float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  CameraProjection p(*this, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  const Vector3 v = p.ToView(world);
  Vector2 s;
  if (!p.ViewToScreen(v, s) && !orthographic) {
    // Behind the camera: mirror like a pinhole would, so callers still see the sign of z.
    const float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    p.ViewToScreen({v.x, v.y, z}, s);
  }
  // The z handed back is the unmodified view distance, so it is negative for a point behind the
  // camera.
  return {s.x, s.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return CameraProjection(*this, static_cast<float>(Screen::width), static_cast<float>(Screen::height)).ScreenToWorld(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect r = pixelRect();
  // An empty rect has no inverse mapping, so its axis yields 0 instead of a division by zero.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  CameraProjection p(*this, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  // The caller's z is replaced by the near distance. In perspective that distance must not be 0:
  // the origin would then be the camera position itself and the subtraction below would leave no
  // direction.
  const Vector3 origin = p.ScreenToWorld({screen.x, screen.y, nearClipPlane});
  // Orthographic rays are all parallel and differ only in origin; perspective rays fan out from
  // the camera position.
  if (orthographic) return {origin, p.forward()};
  return {origin, (origin - p.position()).normalized()};
}

Ray Camera::ViewportPointToRay(Vector3 v) const { return ScreenPointToRay(ViewportToScreenPoint(v)); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : registry())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Equal depths fall back to the creation number, so the drawing order stays the same from call
  // to call.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->creation_ < b->creation_;
  });
  return out;
}

Camera* Camera::main() {
  // The registry is in creation order.
  Camera* any = nullptr;
  // A tagged camera ends the search at once, even after an untagged one was noted as the fallback.
  // Depth plays no part in the choice.
  for (Camera* c : registry()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!any) any = c;
  }
  return any;
}

// ---- projection ----

CameraProjection::CameraProjection(const Camera& cam, float screenW, float screenH) {
  const Transform* t = cam.transform();
  position_ = t->position();
  // Unit length makes the rotation keep distances, so view z is a true world distance.
  rotation_ = t->rotation().normalized();
  inverse_ = rotation_.Inverse();
  forward_ = rotation_ * Vector3::forward();
  // Uses the size passed in, not Screen, so a frame of another size gets its own pixel rect and
  // aspect.
  pixelRect_ = {cam.rect.x * screenW, cam.rect.y * screenH, cam.rect.width * screenW, cam.rect.height * screenH};
  ortho_ = cam.orthographic;
  // In perspective this is the half height seen at distance 1: a field of view of 60 gives
  // tan(30°), about 0.577, and the half height at distance 10 is then 5.77.
  halfHeight_ = ortho_ ? cam.orthographicSize : std::tan(cam.fieldOfView * 0.5f * kDeg2Rad);
  // A set aspect wins; else the frame being drawn decides.
  aspect_ = cam.aspect_ > 0 ? cam.aspect_ : (pixelRect_.height > 0 ? pixelRect_.width / pixelRect_.height : 1.0f);
  near_ = cam.nearClipPlane;
}

Vector3 CameraProjection::ToView(Vector3 world) const { return inverse_ * (world - position_); }
Vector3 CameraProjection::FromView(Vector3 view) const { return position_ + rotation_ * view; }

// Scales the view point to -1..1 across the rect, then to pixels. With an orthographic size of 5
// on a full 1080-pixel height, y = 2.5 gives ny = 0.5 and lands at 810. The screen point is
// written even when the result is false. The test is against 1e-6 and not near_, so a caller that
// cares about the near plane checks it separately, as MeshRenderer::Draw does.
bool CameraProjection::ViewToScreen(Vector3 v, Vector2& s) const {
  float nx, ny;
  bool ok = true;
  if (ortho_) {
    nx = v.x / (halfHeight_ * aspect_);
    ny = v.y / halfHeight_;
  } else {
    ok = v.z > 1e-6f;
    const float z = ok ? v.z : 1e-6f;
    nx = v.x / (z * halfHeight_ * aspect_);
    ny = v.y / (z * halfHeight_);
  }
  s = {pixelRect_.x + (nx + 1) * 0.5f * pixelRect_.width, pixelRect_.y + (ny + 1) * 0.5f * pixelRect_.height};
  return ok;
}

bool CameraProjection::WorldToScreen(Vector3 world, Vector2& s, float& depth) const {
  const Vector3 v = ToView(world);
  depth = v.z;
  return ViewToScreen(v, s);
}

// Runs ViewToScreen backwards, with s.z as the view distance. On a 1920-wide rect starting at 0, x
// = 1440 becomes 0.75 * 2 - 1 = 0.5.
Vector3 CameraProjection::ScreenToWorld(Vector3 s) const {
  const float nx = pixelRect_.width > 0 ? (s.x - pixelRect_.x) / pixelRect_.width * 2 - 1 : 0;
  const float ny = pixelRect_.height > 0 ? (s.y - pixelRect_.y) / pixelRect_.height * 2 - 1 : 0;
  Vector3 v;
  if (ortho_) {
    v = {nx * halfHeight_ * aspect_, ny * halfHeight_, s.z};
  } else {
    // The visible width and height grow with distance, hence the factor s.z. At s.z = 0 every
    // pixel maps to the camera position.
    v = {nx * s.z * halfHeight_ * aspect_, ny * s.z * halfHeight_, s.z};
  }
  return FromView(v);
}

// Orthographic size 5 on 1080 pixels gives 1080 / 10 = 108 at any distance. In perspective the
// value halves when the distance doubles, and the floor of 1e-6 avoids dividing by zero at or
// behind the camera.
float CameraProjection::PixelsPerUnit(float distance) const {
  if (ortho_) return pixelRect_.height / (2 * halfHeight_);
  return pixelRect_.height / (2 * std::max(1e-6f, distance) * halfHeight_);
}

}  // namespace engine
