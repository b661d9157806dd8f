/*
 * Keeps the object trees, those in the scene under `roots_` and those of templates or unfinished
 * trees under `outside_`, and brings each component's hooks into line with its state. Changes of
 * activity first set the flags of a whole tree, then settle the components that changed.
 * Destruction goes in steps: an object may be doomed until the frame's end, is then marked dying
 * while its hooks run, is buried in `destroyed_`, and is freed by FreeDestroyed. Raw pointers to
 * buried entities therefore stay valid until that last step.
 */
#include "engine/core/stage.h"

#include <unordered_map>

#include "engine/core/class_info.h"

namespace engine {
namespace {

/// Cleaning up may make new objects; this many rounds is a loop that would never end.
constexpr int kMaxRounds = 100;

void CollectTree(Object& root, std::vector<Object*>& tree) {
  tree.push_back(&root);
  for (Object* child : root.ChildList()) CollectTree(*child, tree);
}

// Parents come before their children, which Copy relies on to find the copy of a parent.
std::vector<Object*> TreeOf(Object& root) {
  std::vector<Object*> tree;
  CollectTree(root, tree);
  return tree;
}

}  // namespace

Stage::~Stage() {
  ClearAll();
  FreeDestroyed();
}

Object& Stage::MakeObject(Object* parent) {
  auto* object = new Object();
  object->parent_ = parent;
  // This flag must be set before Siblings is called, which uses it to choose between `outside_`
  // and `roots_`.
  object->dormant_ = !parent;
  Siblings(*object).push_back(object);
  return *object;
}

Component& Stage::Attach(Object& object, const ClassInfo& type) {
  if (!type.create) throw std::logic_error(type.name + " is not a component that can be made");
  Component* component = type.create();
  component->object = &object;
  component->class_ = &type;
  object.components_.push_back(component);
  component->OnAttached();
  return *component;
}

void Stage::FinishLoading(Object& root) {
  for (Component* component : root.ComponentsBelow(Search::All)) component->OnLoaded();
}

// Works in two passes, since a field may refer to an object that is copied later. The first pass
// makes all objects and components and records which copy belongs to which original; the second
// fills the fields. The result stays outside the scene until it is given to Enter.
Object& Stage::Copy(const Object& original) {
  std::unordered_map<const Entity*, Entity*> copies;
  std::vector<std::pair<Component*, Component*>> components;
  for (const Object* from : TreeOf(const_cast<Object&>(original))) {
    Object& to = MakeObject(from == &original ? nullptr : static_cast<Object*>(copies[from->parent_]));
    copies[from] = &to;
    to.name = from->name;
    to.tag = from->tag;
    to.origin = from->origin;
    to.layer_ = from->layer_;
    to.activeItself_ = from->activeItself_;
    to.offset_ = from->offset_;
    to.localRotation_ = from->localRotation_;
    to.localScale_ = from->localScale_;
    for (Component* component : from->components_) {
      Component& copy = Attach(to, component->Class());
      copy.enabled_ = component->enabled_;
      copies[component] = &copy;
      components.emplace_back(component, &copy);
    }
  }
  const HandleVisitor remap = [&](Handle& handle) {
    // A handle to something inside the copied tree moves to its counterpart. One that points
    // elsewhere, or nowhere, is not in the map and stays as it is.
    if (const auto copy = copies.find(handle.Target()); copy != copies.end()) handle = copy->second;
  };
  for (const auto& [from, to] : components) {
    const std::vector<BoundField> sources = from->Class().Fields(from->Self());
    const std::vector<BoundField> targets = to->Class().Fields(to->Self());
    for (size_t i = 0; i < sources.size(); ++i) {
      targets[i].type->Assign(targets[i].value, sources[i].value);
      targets[i].type->VisitHandles(targets[i].value, remap);
    }
  }
  Object& root = *static_cast<Object*>(copies[&original]);
  FinishLoading(root);
  return root;
}

void Stage::Enter(Object& root, const Placement& placement) {
  // Unlinking comes first, because the parent and the dormant flag decide which list is searched.
  // The pose is set before RefreshActivity, so that the hooks already see it.
  Unlink(root);
  root.dormant_ = false;
  root.parent_ = placement.parent.Pointer();
  Siblings(root).push_back(&root);
  root.MarkMoved();
  root.TellWatchers(MoveWatcher::Change::Parent, true);
  if (placement.position) root.SetPosition(*placement.position);
  if (placement.rotation) root.SetRotation(*placement.rotation);
  RefreshActivity(root);
}

void Stage::EnterChildren(Object& holder) {
  std::vector<Component*> changed;
  // The children are taken out first, or destroying the holder would destroy them too. Their hooks
  // wait until all of them are active, so the first root's hooks can find the last root.
  for (Object* root : std::exchange(holder.children_, {})) {
    root->parent_ = nullptr;
    roots_.push_back(root);
    root->MarkMoved();
    root->TellWatchers(MoveWatcher::Change::Parent, true);
    SpreadActivity(*root, changed);
  }
  Destroy(holder);
  Settle(changed);
}

Component& Stage::Add(Object& object, const ClassInfo& type) {
  Component& component = Attach(object, type);
  component.OnLoaded();
  if (editing_) Guarded(&component, [&] { component.OnReset(); });
  Settle(component);
  return component;
}

void Stage::SetActive(Object& object, bool active) {
  if (object.activeItself_ == active) return;
  object.activeItself_ = active;
  RefreshActivity(object);
}

void Stage::SetEnabled(Component& component, bool enabled) {
  component.enabled_ = enabled;
  // Before creation the flag is only recorded; Settle reads it once the object becomes active.
  if (component.created_) Settle(component);
}

void Stage::Reparent(Object& object, Object* parent, Keep keep) {
  if (parent == object.parent_ || object.dying_) return;
  if (parent && parent->IsWithin(object)) throw std::logic_error(object.Path() + " cannot go below itself");
  const Vec3 position = object.Position();
  const Quat rotation = object.Rotation();
  const Vec3 scale = object.Scale();
  // These answers can depend on the present ancestors, so they are read before the object is
  // unlinked. An object taken to the top level keeps what its old tree gave it: it stays kept
  // across scenes, or stays a template.
  const bool kept = object.IsKeptAcrossScenes();
  const bool inTemplate = object.IsTemplate();
  Unlink(object);
  object.parent_ = parent;
  object.kept_ = !parent && kept;
  object.dormant_ = !parent && inTemplate;
  Siblings(object).push_back(&object);
  object.MarkMoved();
  object.TellWatchers(MoveWatcher::Change::Parent, true);
  if (keep == Keep::WorldPose) {
    const Vec3 above = parent ? parent->Scale() : Vec3(1);
    // Worked out for each axis: a world scale of 6 below a parent of scale 2 becomes a local scale
    // of 3. Where the parent's scale is 0 the old local scale stays, as the division has no usable
    // result.
    object.SetLocalScale(glm::mix(scale / above, object.localScale_, glm::equal(above, Vec3(0))));
    object.SetPose(position, rotation);
  }
  RefreshActivity(object);
}

std::vector<Object*>& Stage::Siblings(const Object& object) {
  return object.parent_ ? object.parent_->children_ : (object.dormant_ ? outside_ : roots_);
}

void Stage::Unlink(Object& object) { std::erase(Siblings(object), &object); }

// The flags of the whole tree change before any hook runs, so that a hook sees a consistent scene.
void Stage::RefreshActivity(Object& object) {
  std::vector<Component*> changed;
  SpreadActivity(object, changed);
  Settle(changed);
}

void Stage::Settle(const std::vector<Component*>& changed) {
  for (Component* component : changed) {
    // Routines end when the object goes inactive. Disabling the component alone does not stop them
    // here.
    if (!component->object->active_) component->StopRoutines();
    Settle(*component);
  }
}

void Stage::SpreadActivity(Object& object, std::vector<Component*>& changed) {
  const bool above = object.parent_ ? object.parent_->active_ : !object.dormant_;
  const bool active = above && object.activeItself_ && !object.dying_;
  // A child depends on what lies above only through this flag, so if it is unchanged the whole
  // subtree can be skipped.
  if (object.active_ == active) return;
  object.active_ = active;
  changed.insert(changed.end(), object.components_.begin(), object.components_.end());
  for (Object* child : object.children_) SpreadActivity(*child, changed);
}

// Runs whichever hooks the component is behind on. A hook may change the state again and come back here.
void Stage::Settle(Component& component) {
  if (editing_) return;
  const auto isPresent = [&] { return component.object->active_ && !component.dying_; };
  if (isPresent() && !component.created_) {
    component.created_ = true;
    // The component joins all four lists, whatever hooks it has; RunHooks later drops it from
    // those that it does not need.
    for (std::vector<Component*>& list : hooked_) list.push_back(&component);
    Guarded(&component, [&] { component.OnCreated(); });
  }
  // Presence is tested anew, because OnCreated may have deactivated or destroyed the object.
  const bool running = isPresent() && component.enabled_;
  if (component.running_ == running) return;
  // Set before the hook runs, so that an OnEnabled that disables its own component comes back
  // here, finds it running and calls OnDisabled.
  component.running_ = running;
  if (running && !component.started_) unstarted_.emplace_back(component);
  Guarded(&component, [&] { running ? component.OnEnabled() : component.OnDisabled(); });
}

void Stage::DestroyLater(Object& object) {
  if (editing_) return Destroy(object);
  if (!std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(object);
}

void Stage::RemoveLater(Component& component) {
  if (editing_) return Remove(component);
  // A component may be listed twice. That does no harm, as Remove does nothing for one that is
  // already dying.
  doomedComponents_.emplace_back(component);
}

void Stage::Destroy(Object& object) {
  if (object.dying_) return;
  // The whole tree is marked before any hook runs, so a hook that destroys a member of it returns
  // at once.
  for (Object* member : TreeOf(object)) member->doomed_ = member->dying_ = true;
  RefreshActivity(object);
  for (Component* component : object.ComponentsBelow(Search::All)) Retire(*component);
  if (!object.IsAlive()) return;  // a hook has destroyed an ancestor
  Unlink(object);
  Bury(object);
}

void Stage::Remove(Component& component) {
  if (component.dying_) return;
  Retire(component);
  if (!component.IsAlive()) return;
  std::erase(component.object->components_, &component);
  Bury(component);
}

// Gives the closing hooks in order: OnDisabled if the component was running, then OnDestroyed if
// it had been created. The dying flag makes sure that this happens once.
void Stage::Retire(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  component.StopRoutines();
  Settle(component);
  if (component.created_) Guarded(&component, [&] { component.OnDestroyed(); });
}

void Stage::Bury(Component& component) {
  component.dying_ = true;
  // RunHooks may be in the middle of a list that holds this component. Clearing `running_` makes
  // it skip the entry, and clearing `hooks_` makes it drop the entry at the end.
  component.running_ = false;
  component.hooks_ = 0;
  Guarded(&component, [&] { component.OnDetached(); });
  component.Expire();
  destroyed_.emplace_back(&component);
}

void Stage::Bury(Object& object) {
  for (Object* child : std::exchange(object.children_, {})) Bury(*child);
  for (Component* component : std::vector(object.components_)) Bury(*component);
  object.components_.clear();
  object.watchers_.clear();
  object.doomed_ = object.dying_ = true;
  object.Expire();
  destroyed_.emplace_back(&object);
}

void Stage::ClearScene() {
  for (int round = 0; round < kMaxRounds && !std::ranges::all_of(roots_, &Object::kept_); ++round) {
    // Destroy changes `roots_`, so the loop goes over a copy. Hooks may add new roots, which the
    // next round takes.
    for (Object* root : std::vector(roots_)) {
      if (!root->IsKeptAcrossScenes()) Destroy(*root);
    }
  }
}

void Stage::ClearAll() {
  ClearScene();
  for (int round = 0; round < kMaxRounds && !roots_.empty(); ++round) {
    for (Object* root : std::vector(roots_)) Destroy(*root);
  }
  // Templates go last, so that hooks run by the scene's end can still copy them.
  for (Object* root : std::vector(outside_)) Destroy(*root);
}

void Stage::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The list is emptied before the work starts, so whatever the hooks doom meanwhile goes into a
    // new list for the next round.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) Remove(*component);
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
      if (object) Destroy(*object);
    }
  }
}

void Stage::FreeDestroyed() {
  if (destroyed_.empty()) return;
  // The lists hold plain pointers, and the test reads the entity, so this must come before the
  // memory is freed.
  for (std::vector<Component*>& list : hooked_) std::erase_if(list, std::not_fn(&Entity::IsAlive));
  // In the order of burial: a component's destructor may still look at its object.
  for (std::unique_ptr<Entity>& entity : std::exchange(destroyed_, {})) entity.reset();
}

void Stage::RunFirstFrameHooks() {
  std::vector<Ref<Component>> waiting;
  for (size_t i = 0; i < unstarted_.size(); ++i) {  // hooks may add to the list
    Component* component = unstarted_[i].Pointer();
    // A disabled component is dropped here without being started. Settle lists it again when it is
    // next enabled.
    if (!component || !component->running_ || component->started_) continue;
    if (IsSuspended(*component)) {
      waiting.emplace_back(component);
    } else {
      component->started_ = true;
      Guarded(component, [&] { component->OnFirstFrame(); });
    }
  }
  unstarted_ = std::move(waiting);
}

// Suspension is not looked at, so suspended components are told as well.
template <class Action>
void Stage::ForEachRunning(Action action) {
  for (Component* component : AllComponents()) {
    if (component->running_) Guarded(component, [&] { action(*component); });
  }
}

void Stage::TellFocus(bool focused) {
  ForEachRunning([&](Component& component) { component.OnAppFocus(focused); });
}

void Stage::TellPause(bool paused) {
  ForEachRunning([&](Component& component) { component.OnAppPause(paused); });
}

void Stage::TellQuit() {
  ForEachRunning([](Component& component) { component.OnAppQuit(); });
}

}  // namespace engine
