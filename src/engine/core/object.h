#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Data;
struct ClassInfo;

namespace detail {
constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
int NewCastSlot();
template <class T>
int CastSlot() {
  static const int slot = NewCastSlot();
  return slot;
}
/// How far the `T` of the slot lies from a component of this one's class, found by `find` on the class's
/// first visit; kNoCast when the class is no `T`.
std::ptrdiff_t CastOffset(const Component& component, int slot, const void* (*find)(Component*));
}  // namespace detail

/// `dynamic_cast<T*>(component)` at the price of a look-up: a class's bases never change.
template <class T>
T* Cast(Component* component) {
  if (!component) return nullptr;
  const std::ptrdiff_t offset = detail::CastOffset(*component, detail::CastSlot<T>(), [](Component* any) {
    return static_cast<const void*>(dynamic_cast<T*>(any));
  });
  if (offset == detail::kNoCast) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

/// Gives an object's position an origin other than its parent's: a UI rectangle's anchors. Whoever
/// implements it calls `Object::MarkMoved` when the origin changes.
class Anchoring {
 public:
  virtual Vec3 Origin() const = 0;

 protected:
  ~Anchoring() = default;
};

/// Told when its object's world pose, parent or layer changes; see `Object::Watch`. After one call for a
/// move there is no other until the pose has been read again. It must not read the pose inside the call.
class MoveWatcher {
 public:
  enum class Change { Pose, Parent, Layer };
  virtual void OnMoved(Change change) = 0;

 protected:
  ~MoveWatcher() = default;
};

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search sees inactive objects.
enum class Search { Active, All };

/// A node of the scene: a name, a pose, children and components.
class Object final : public Entity {
 public:
  std::string name;
  std::string tag;
  /// The `use` and `with` that the content made this object from, if any.
  std::shared_ptr<const Data> origin;

  ~Object() override;

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// The names from the root down, joined by "/".
  std::string Path() const;

  /// Active itself, below active parents, and in the scene rather than in a template.
  bool IsActive() const { return active_; }
  bool IsActiveItself() const { return activeItself_; }
  void SetActive(bool active);
  bool IsTemplate() const;
  /// Lets this object's root outlive scene changes.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const;
  /// At the frame's end. Repeating it is harmless.
  void Destroy();
  void DestroyNow();
  bool IsBeingDestroyed() const { return doomed_; }

  Ref<Object> Parent() const { return parent_; }
  Ref<Object> Root() const;
  void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
  /// True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Empty when there is no such child.
  Ref<Object> Child(int index) const;
  /// By name, or by names joined with "/". Inactive children count.
  Ref<Object> Child(std::string_view path) const;
  /// The nearest descendant of that name, inactive ones included.
  Ref<Object> Descendant(std::string_view descendantName) const;
  /// A copy, which may be walked while the tree changes.
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  /// The index is clamped; the last sibling is drawn on top.
  void SetSiblingIndex(int index);

  Vec3 LocalPosition() const { return anchoring_ ? offset_ + anchoring_->Origin() : offset_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalAngles() const { return ToAngles(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  /// The position from the anchoring's origin; the local position when there is no anchoring.
  Vec3 Offset() const { return offset_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 angles) { SetLocalRotation(FromAngles(angles)); }
  void SetLocalScale(Vec3 scale);
  void SetOffset(Vec3 offset);

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Angles() const { return ToAngles(Rotation()); }
  /// The product of the scales above; exact unless a turned child hangs under an uneven scale.
  Vec3 Scale() const { return WorldPose().scale; }
  const Mat4& Matrix() const { return WorldPose().matrix; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 angles) { SetRotation(FromAngles(angles)); }
  void SetPose(Vec3 position, Quat rotation);
  /// A zero direction changes nothing.
  void Face(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 point, Vec3 up = kUp) { Face(point - Position(), up); }
  /// Both work along the object's own axes.
  void MoveLocally(Vec3 distance) { SetPosition(Position() + Rotation() * distance); }
  void TurnLocally(Vec3 angles) { SetLocalRotation(localRotation_ * FromAngles(angles)); }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

  /// Runs the new component's created and enabled hooks at once when the object is active.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(typeid(T)));
  }
  Component& Add(const std::type_info& type);
  /// The first component that is a `T`, or empty.
  template <class T>
  Ref<T> Get() const {
    return Find<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    T* found = Find<T>();
    return found ? Ref<T>(found) : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Collect<T>(components_);
  }
  /// On this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    T* found = Find<T>();
    return found || !parent_ ? Ref<T>(found) : parent_->GetInParents<T>();
  }
  /// On this object or below it, parents first. Inactive descendants count only with Search::All.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    return First<T>(ComponentsBelow(search));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    return Collect<T>(ComponentsBelow(search));
  }
  /// Like Get, but `T` may be an interface. The pointer is good until the frame's end.
  template <class T>
  T* Find() const {
    return First<T>(components_);
  }

  /// Calls the method of that name on every created component that has one. No receiver is fine.
  void Send(std::string_view method, Argument argument = {});

  // For the engine's own systems. The two lists must not change while they are walked.
  const std::vector<Object*>& ChildList() const { return children_; }
  const std::vector<Component*>& ComponentList() const { return components_; }
  Object* ParentPointer() const { return parent_; }
  std::vector<Component*> ComponentsBelow(Search search) const;
  /// Changes whenever the world pose may have.
  std::uint32_t PoseVersion() const { return WorldPose().version; }
  void MarkMoved();
  void SetAnchoring(const Anchoring* anchoring);
  void Watch(MoveWatcher* watcher) { watchers_.push_back(watcher); }
  void Unwatch(MoveWatcher* watcher) { std::erase(watchers_, watcher); }

  template <class T>
  static T* First(const std::vector<Component*>& components) {
    for (Component* component : components) {
      if (T* match = Cast<T>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> Collect(const std::vector<Component*>& components) {
    std::vector<Ref<T>> matches;
    for (Component* component : components) {
      if (T* match = Cast<T>(component)) matches.emplace_back(match);
    }
    return matches;
  }

 private:
  friend class Stage;
  struct Pose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::uint32_t version = 0;
  };

  Object() = default;
  const Pose& WorldPose() const {
    if (stale_) RefreshPose();
    return pose_;
  }
  void RefreshPose() const;
  void TellWatchers(MoveWatcher::Change change, bool below);

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  std::vector<MoveWatcher*> watchers_;
  const Anchoring* anchoring_ = nullptr;
  Vec3 offset_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Pose pose_;
  mutable bool stale_ = true;
  int layer_ = 0;
  bool activeItself_ = true;
  bool active_ = false;
  bool dormant_ = false;  ///< on a root: a template, or a tree still being built
  bool kept_ = false;
  bool doomed_ = false;
  bool dying_ = false;
};

/// Where a new object goes. Its hooks run after it has been placed.
struct Placement {
  Ref<Object> parent;
  std::optional<Vec3> position;  ///< in the world; without it the local position is kept
  std::optional<Quat> rotation;
};

Ref<Object> NewObject(std::string name, const Ref<Object>& parent = {});
/// Copies a template or a live object with its registered fields. References that lead inside it are
/// remapped to the copy.
Ref<Object> Instantiate(const Ref<Object>& original, const Placement& placement = {});

/// The top objects of the scene, persistent ones too.
const std::vector<Object*>& RootObjects();
std::vector<Component*> AllComponents(Search search = Search::Active);
/// The first active object with that name (or "Parent/Child" path) or tag.
Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

template <class T>
Ref<T> FindByType(Search search = Search::Active) {
  return Object::First<T>(AllComponents(search));
}
template <class T>
std::vector<Ref<T>> FindAllByType(Search search = Search::Active) {
  return Object::Collect<T>(AllComponents(search));
}

}  // namespace engine
