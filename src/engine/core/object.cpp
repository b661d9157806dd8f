/*
 * Implements the nodes of the scene tree. Creation, reparenting, activation and destruction are
 * passed to the Stage, while poses and searches are worked out here. Setters store local values
 * and mark the object and its descendants stale; the world pose is computed only when it is read,
 * from the parent's pose down. The free functions at the end create objects through the Stage or
 * search from its roots.
 */
#include "engine/core/object.h"

#include "engine/core/class_info.h"
#include "engine/core/stage.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// The starting object's own activity is not tested, so a search from an inactive object still
// returns its components. Asking children for IsActiveItself rather than IsActive lets the search
// work inside a template or below an inactive parent.
void CollectComponents(const Object& object, Search search, std::vector<Component*>& found) {
  found.insert(found.end(), object.ComponentList().begin(), object.ComponentList().end());
  for (const Object* child : object.ChildList()) {
    if (search == Search::All || child->IsActiveItself()) CollectComponents(*child, search, found);
  }
}

/// Walks the active objects, parents first, until `visit` answers true.
template <class Visit>
bool WalkActive(const std::vector<Object*>& objects, const Visit& visit) {
  // An inactive object closes its whole branch to the walk. The lists are walked in place, so
  // `visit` must not add, remove or reorder objects.
  return std::ranges::any_of(objects, [&](Object* object) {
    return object->IsActive() && (visit(*object) || WalkActive(object->ChildList(), visit));
  });
}

/// An axis scaled to nothing has no inverse: everything on it maps to 0.
Vec3 DivideOrZero(Vec3 value, Vec3 by) { return glm::mix(value / by, Vec3(0), glm::equal(by, Vec3(0))); }

}  // namespace

Object::~Object() = default;

void Object::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) TellWatchers(MoveWatcher::Change::Layer, false);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }
void Object::SetActive(bool active) { TheStage().SetActive(*this, active); }
bool Object::IsTemplate() const { return parent_ ? parent_->IsTemplate() : dormant_; }
// The flag goes on the root because IsKeptAcrossScenes reads it there. A flag on an object that
// later gains a parent is no longer consulted.
void Object::KeepAcrossScenes() { Root()->kept_ = true; }
bool Object::IsKeptAcrossScenes() const { return parent_ ? parent_->IsKeptAcrossScenes() : kept_; }
void Object::Destroy() { TheStage().DestroyLater(*this); }
void Object::DestroyNow() { TheStage().Destroy(*this); }

Ref<Object> Object::Root() const { return parent_ ? parent_->Root() : const_cast<Object*>(this); }
void Object::SetParent(const Ref<Object>& parent, Keep keep) {
  TheStage().Reparent(*this, parent.Pointer(), keep);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

Ref<Object> Object::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    // Siblings that share a name are tried in turn: for "a/b", a first "a" without a "b" does not
    // end the search. Without a slash, substr yields the whole path.
    if (child->name != path.substr(0, slash)) continue;
    if (Ref<Object> found = slash == path.npos ? child : child->Child(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Object> Object::Descendant(std::string_view descendantName) const {
  std::vector<Object*> queue = children_;
  // Breadth first, so the first match is a nearest one. The queue grows while it is read, hence
  // the index; `next` refers to the object, not to the queue's storage, and survives a
  // reallocation.
  for (size_t i = 0; i < queue.size(); ++i) {
    const Object& next = *queue[i];
    if (next.name == descendantName) return queue[i];
    queue.insert(queue.end(), next.children_.begin(), next.children_.end());
  }
  return {};
}

std::vector<Ref<Object>> Object::Children() const { return {children_.begin(), children_.end()}; }

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = TheStage().Siblings(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = TheStage().Siblings(*this);
  if (std::erase(siblings, this) == 0) return;
  // The object is already out of the list, so size() is the last slot it can take: among four
  // siblings, index 9 becomes 3.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetLocalPosition(Vec3 position) {
  // LocalPosition adds the origin back: with an origin of 100 on x, position 130 is stored as
  // offset 30.
  SetOffset(anchoring_ ? position - anchoring_->Origin() : position);
}

void Object::SetOffset(Vec3 offset) {
  if (std::exchange(offset_, offset) != offset) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::Face(Vec3 direction, Vec3 up) {
  if (Normalized(direction) != Vec3(0)) SetRotation(Facing(direction, up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  // Undoes the pose in reverse order: move, turn, scale. With position 10, no turn and scale 2 on
  // x, 14 in the parent's space becomes (14 - 10) / 2 = 2.
  return DivideOrZero(glm::conjugate(localRotation_) * (inParent - LocalPosition()), localScale_);
}

Component& Object::Add(const std::type_info& type) { return TheStage().Add(*this, ClassOf(type)); }

void Object::Send(std::string_view method, Argument argument) {
  const std::string methodName(method);  // a receiver may change the text that the view points into
  // The copy keeps the loop valid when a receiver adds or removes components. IsAlive is asked at
  // each step because an earlier receiver may have destroyed a later one.
  for (Component* component : std::vector(components_)) {
    if (component->IsAlive() && component->IsCreated()) component->Call(methodName, argument);
  }
}

std::vector<Component*> Object::ComponentsBelow(Search search) const {
  std::vector<Component*> found;
  CollectComponents(*this, search, found);
  return found;
}

// A stale object has only stale descendants, so the walk stops there.
void Object::MarkMoved() {
  if (std::exchange(stale_, true)) return;
  TellWatchers(MoveWatcher::Change::Pose, false);
  for (Object* child : children_) child->MarkMoved();
}

void Object::SetAnchoring(const Anchoring* anchoring) {
  anchoring_ = anchoring;
  MarkMoved();
}

void Object::RefreshPose() const {
  static const Pose kOrigin;
  // Reading the parent's pose refreshes the ancestors first, so a fresh object never has a stale
  // one above it. MarkMoved relies on this when it stops early.
  const Pose& above = parent_ ? parent_->WorldPose() : kOrigin;
  pose_ = {above.matrix * Compose(LocalPosition(), localRotation_, localScale_),
           above.rotation * localRotation_, above.scale * localScale_, pose_.version + 1};
  stale_ = false;
}

void Object::TellWatchers(MoveWatcher::Change change, bool below) {
  for (MoveWatcher* watcher : watchers_) watcher->OnMoved(change);
  if (!below) return;
  for (Object* child : children_) child->TellWatchers(change, true);
}

Ref<Object> NewObject(std::string name, const Ref<Object>& parent) {
  Object& object = TheStage().MakeObject(nullptr);
  object.name = std::move(name);
  TheStage().Enter(object, {parent});
  return object;
}

Ref<Object> Instantiate(const Ref<Object>& original, const Placement& placement) {
  Object& copy = TheStage().Copy(*original);
  TheStage().Enter(copy, placement);
  return copy;
}

const std::vector<Object*>& RootObjects() { return TheStage().Roots(); }

std::vector<Component*> AllComponents(Search search) {
  std::vector<Component*> found;
  for (const Object* root : RootObjects()) {
    if (search == Search::All || root->IsActive()) CollectComponents(*root, search, found);
  }
  return found;
}

Ref<Object> FindByName(std::string_view name) {
  const size_t slash = name.find('/');
  Ref<Object> found;
  WalkActive(RootObjects(), [&](Object& object) {
    if (object.name != name.substr(0, slash)) return false;
    const Ref<Object> match = slash == name.npos ? object : object.Child(name.substr(slash + 1));
    // An inactive match does not count and the walk goes on. For "Door/Handle", Door may lie at
    // any depth, but Handle must be its direct child.
    if (match && match->IsActive()) found = match;
    return bool(found);
  });
  return found;
}

Ref<Object> FindByTag(std::string_view tag) {
  const std::vector<Ref<Object>> found = FindAllByTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  WalkActive(RootObjects(), [&](Object& object) {
    if (object.tag == tag) found.emplace_back(object);
    return false;
  });
  return found;
}

}  // namespace engine
