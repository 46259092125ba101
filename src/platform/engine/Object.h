#pragma once
// Base of everything the engine can destroy. A Ref<T> to a destroyed object reads
// as missing (null) instead of dangling: the life token outlives the object.
#include <memory>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  // True from Destroy() until the object is gone; such objects skip their updates.
  bool IsDestroying() const { return destroying_; }

 protected:
  friend class World;
  bool destroying_ = false;

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Pointed at something once, and that something has been destroyed.
  bool IsMissing() const { return ptr_ != nullptr && Get() == nullptr; }
  // Identity, not liveness: a list can still find and remove a missing entry.
  bool operator==(const Ref& o) const { return ptr_ == o.ptr_; }
  bool operator==(const T* p) const { return ptr_ == p; }
  const T* Address() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
