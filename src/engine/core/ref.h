#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

class Component;
class Object;

/// What objects and components share: a life that weak handles can watch.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// False from its destruction on. Its memory stays until the frame's end.
  bool IsAlive() const { return link_->target != nullptr; }

 protected:
  void Expire() { link_->target = nullptr; }

 private:
  friend class Handle;
  struct Link {
    Entity* target;
    int holders;
  };
  Link* link_;
};

/// A weak handle on any object or component; the untyped half of Ref.
class Handle {
 public:
  Handle() = default;
  Handle(const Entity* target) : link_(target ? target->link_ : nullptr) { Hold(); }
  Handle(const Handle& other) : link_(other.link_) { Hold(); }
  Handle(Handle&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(link_, other.link_);
    return *this;
  }
  ~Handle() {
    if (link_) Release(link_);
  }

  Entity* Target() const { return link_ ? link_->target : nullptr; }
  explicit operator bool() const { return Target() != nullptr; }

 protected:
  [[noreturn]] void ThrowEmpty(const std::type_info& type) const;

 private:
  friend class Entity;
  static void Release(Entity::Link* link);
  void Hold() {
    if (link_) ++link_->holders;
  }

  Entity::Link* link_ = nullptr;
};

/// A weak handle that is empty once its target is destroyed. Using an empty one throws; the engine logs
/// that as a fault and goes on. A header may declare a Ref to a class that it has only announced.
template <class T>
class Ref : public Handle {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Handle(target) {}
  Ref(T& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Handle(other) {}

  /// The target or null, good until the frame's end.
  T* Pointer() const { return static_cast<T*>(Target()); }
  T* operator->() const {
    if (!Target()) ThrowEmpty(typeid(T));
    return Pointer();
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a derived type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }
};

}  // namespace engine
