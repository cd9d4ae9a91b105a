#pragma once
// Base of everything that lives in a scene, and a weak reference that turns empty once its target is freed.
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::shared_ptr<char>& life() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

// A non-owning pointer that knows when its object has been freed (after a Destroy takes effect).
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p), life_(p ? p->life() : std::weak_ptr<char>{}) {}  // NOLINT: implicit like a plain pointer
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
