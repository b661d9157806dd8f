#pragma once

#include <array>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Owns the objects of a run, and runs their hooks in the promised order. For the core and the content
/// loader; game code goes through Object and Component.
class Stage {
 public:
  explicit Stage(bool editing) : editing_(editing) {}
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  bool IsEditing() const { return editing_; }
  const std::vector<Object*>& Roots() const { return roots_; }

  // A tree is built outside the scene, where no play hook runs, and then enters it or stays a template.
  Object& MakeObject(Object* parent);
  Component& Attach(Object& object, const ClassInfo& type);
  void FinishLoading(Object& root);
  Object& Copy(const Object& original);
  void Enter(Object& root, const Placement& placement);
  /// The holder's children enter together, as roots; the holder ends.
  void EnterChildren(Object& holder);

  Component& Add(Object& object, const ClassInfo& type);
  void SetActive(Object& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  void Reparent(Object& object, Object* parent, Keep keep);
  std::vector<Object*>& Siblings(const Object& object);

  void DestroyLater(Object& object);
  void RemoveLater(Component& component);
  void Destroy(Object& object);
  void Remove(Component& component);
  /// Destroys every root that is not kept across scenes.
  void ClearScene();
  void ClearAll();
  /// Carries out the destructions that wait for the frame's end.
  void DestroyDoomed();
  /// Only between frames, when no game code is on the stack.
  void FreeDestroyed();

  void RunFirstFrameHooks();
  void RunPhysicsStepHooks() { RunHooks<Component::kOnPhysicsStep, &Component::OnPhysicsStep>(); }
  void RunFrameHooks() { RunHooks<Component::kOnFrame, &Component::OnFrame>(); }
  void RunAfterFrameHooks() { RunHooks<Component::kOnAfterFrame, &Component::OnAfterFrame>(); }
  void RunBeforeDrawHooks() { RunHooks<Component::kOnBeforeDraw, &Component::OnBeforeDraw>(); }
  void TellFocus(bool focused);
  void TellPause(bool paused);
  void TellQuit();

  void SuspendAllBut(const Ref<Object>& exempt) { exempt_ = exempt; }
  bool IsSuspended() const { return exempt_ && exempt_->IsActive(); }
  bool IsSuspended(const Component& component) const {
    return IsSuspended() && !component.object->IsWithin(*exempt_);
  }

 private:
  template <Component::Hook kHook, void (Component::*kMethod)()>
  void RunHooks();
  template <class Action>
  void ForEachRunning(Action action);
  void RefreshActivity(Object& object);
  void SpreadActivity(Object& object, std::vector<Component*>& changed);
  void Settle(const std::vector<Component*>& changed);
  void Settle(Component& component);
  void Unlink(Object& object);
  void Retire(Component& component);
  void Bury(Component& component);
  void Bury(Object& object);

  bool editing_;
  Ref<Object> exempt_;
  std::vector<Object*> roots_;
  std::vector<Object*> outside_;                   ///< the roots of templates and of trees being built
  std::array<std::vector<Component*>, 4> hooked_;  ///< for each recurring hook, in creation order
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Entity>> destroyed_;
};

Stage& TheStage();

template <Component::Hook kHook, void (Component::*kMethod)()>
void Stage::RunHooks() {
  std::vector<Component*>& list = hooked_[std::countr_zero<unsigned>(kHook)];
  const bool suspended = kHook != Component::kOnBeforeDraw && IsSuspended();
  const bool needsStart = kHook != Component::kOnBeforeDraw;
  for (size_t i = 0; i < list.size(); ++i) {  // hooks may add to the list
    Component* component = list[i];
    if (!component->running_ || (needsStart && !component->started_) ||
        (suspended && IsSuspended(*component)))
      continue;
    Guarded(component, [&] { (component->*kMethod)(); });
  }
  std::erase_if(list, [](const Component* component) { return !(component->hooks_ & kHook); });
}

}  // namespace engine
