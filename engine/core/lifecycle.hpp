#pragma once
// Engine-internal: waking, enabling, disabling and destroying components in the order the engine promises.
#include <cstddef>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

class Lifecycle {
 public:
  // Calls Awake/OnEnable on the tree when it is active in a loaded scene and not under construction.
  static void Activate(GameObject* go);
  // Calls OnDisable and stops sequences on the tree's enabled components.
  static void Deactivate(GameObject* go);
  static void WakeComponent(Component* c);
  static void EnableComponent(Component* c);
  static void DisableComponent(Component* c);
  static bool CanWake(const GameObject* go);

  static void QueueDestroy(GameObject* go);
  static void QueueDestroy(Component* c);
  static void QueueDelayedDestroy(GameObject* go, float delay);
  static void ProcessDestroys();
  // Tears a whole tree down now (scene unload): OnDisable, OnDestroy, free.
  static void DestroyTreeNow(GameObject* go);
  // The first half of that: OnDisable on the tree and its sequences stopped; the objects stay.
  static void DisableTreeNow(GameObject* go);
  static void WakeScene(Scene* s);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();

  // Nesting of template construction: while above 0 nothing wakes.
  static int constructionDepth;
  static void Reset();
};

}  // namespace engine
