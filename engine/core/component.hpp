#pragma once
// A behaviour attached to a game object, with the engine's life-cycle calls, timed sequences,
// scheduled calls by name and methods that can be called by name (animation events, host messages).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/message.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return enabledCalled_; }

  template <typename T>
  T* GetComponent() const;

  // ---- life cycle (override what you need) ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // ---- timed sequences ----
  SequenceHandle StartSequence(Sequence seq);
  void StopSequence(SequenceHandle h);
  void StopAllSequences();
  bool IsRunning(SequenceHandle h) const;

  // ---- scheduled calls by name, on game time; they fire even while the object is inactive ----
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float repeatRate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // ---- methods callable by name ----
  void Expose(const std::string& name, std::function<void()> fn);
  void ExposeWithArg(const std::string& name, std::function<void(const MessageArg&)> fn);
  template <typename T>
  void Expose(const std::string& name, void (T::*fn)()) {
    Expose(name, [this, fn] { (static_cast<T*>(this)->*fn)(); });
  }
  bool HasMethod(std::string_view name) const;
  std::vector<SequenceState*>& sequencesForRunner();
  // False when no method of this name was exposed.
  bool CallMethod(std::string_view name, const MessageArg& arg = {});

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class SequenceRunner;
  friend class Scheduler;
  friend void Destroy(Component*);

  struct InvokeInfo {
    int pending = 0;
    uint32_t generation = 0;
  };

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  bool registered_ = false;
  std::vector<SequenceState*> sequences_;
  // Text keys looked up by string_view without building a string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, InvokeInfo, NameHash, std::equal_to<>> invokes_;
  std::unordered_map<std::string, std::function<void(const MessageArg&)>, NameHash, std::equal_to<>> methods_;
};

}  // namespace engine
