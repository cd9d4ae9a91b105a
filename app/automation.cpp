/*
 * Turns object names into game objects, then clicks them, finds the pixel where a player would
 * touch them, or saves a picture of the window. The functions that take a name resolve it through
 * FindNamed, so they share one path syntax and one message for a missing object. A failure comes
 * back as false with the reason in whyNot, and no state is kept here between calls.
 */
#include "app/automation.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/player_click.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook::automation {

engine::GameObject* FindNamed(const std::string& name) {
  const size_t slash = name.find('/');
  // Inactive objects are searched too, so ScreenPointOf can report a hidden one as hidden and not
  // as missing. For "plateHolder/2/2" this finds plateHolder and leaves "2/2" to its transform;
  // without a slash, substr(0, npos) is the whole name.
  engine::GameObject* first = engine::GameObject::FindIncludingInactive(name.substr(0, slash));
  if (!first || slash == std::string::npos) return first;
  engine::Transform* rest = first->transform()->Find(name.substr(slash + 1));
  return rest ? rest->gameObject() : nullptr;
}

bool Click(const std::string& name, std::string& whyNot) {
  engine::GameObject* go = FindNamed(name);
  if (!go) {
    whyNot = "no object named " + name;
    return false;
  }
  return engine::ui::ClickAsPlayer(go, &whyNot);
}

bool ScreenPointOf(const std::string& name, engine::Vector2& point, std::string& whyNot) {
  engine::GameObject* go = FindNamed(name);
  if (!go) {
    whyNot = "no object named " + name;
    return false;
  }
  return ScreenPointOf(go, point, whyNot);
}

// go must not be null: its name is read at once. The overload by name has checked that before it
// calls this one.
bool ScreenPointOf(engine::GameObject* go, engine::Vector2& point, std::string& whyNot) {
  const std::string& name = go->name;
  if (!go->activeInHierarchy()) {
    whyNot = name + " is hidden";
    return false;
  }
  if (engine::ui::RectTransform::Of(go)) {
    point = engine::ui::ScreenCenterOf(go);
    return true;
  }
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    whyNot = "no camera shows " + name;
    return false;
  }
  // The middle of what a player taps: the collider's, else the picture's, else the object's position.
  engine::Vector3 world = go->transform()->position();
  // A 3D collider's center is in the object's own space and must go through its transform; the
  // bounds below are used as they are.
  if (auto* box = go->GetComponent<engine::BoxCollider>()) world = go->transform()->TransformPoint(box->center);
  else if (auto* sphere = go->GetComponent<engine::SphereCollider>()) world = go->transform()->TransformPoint(sphere->center);
  else if (auto* shape = go->GetComponent<engine::Collider2D>()) world = shape->bounds().center;
  else if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) world = sr->bounds().center;
  const engine::Vector3 s = cam->WorldToScreenPoint(world);
  point = {s.x, s.y};
  return true;
}

bool Screenshot(const std::string& file, std::string& whyNot) {
  // A headless window is opened when none is there yet, and it is left open afterwards.
  if (!engine::Window::isOpen()) engine::Window::Open({.headless = true});
  if (!engine::Window::SaveScreenshot(file)) {
    whyNot = "could not write " + file;
    return false;
  }
  return true;
}

}  // namespace petnook::automation
