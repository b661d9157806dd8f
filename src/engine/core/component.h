#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/run_state.h"

namespace engine {

/// The base of all behaviour. Override the hooks that you need, and register the class with COMPONENT.
class Component : public Entity {
 public:
  /// The object that carries this component.
  Object* object = nullptr;

  ~Component() override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between its enabled hook and its disabled hook: enabled, and on an active object.
  bool IsRunning() const { return running_; }
  bool IsCreated() const { return created_; }
  /// Removes this component alone, at the frame's end or at once.
  void Remove();
  void RemoveNow();

  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }

  /// Runs a routine up to its first wait. It ends when the object is deactivated; on an inactive object
  /// it does not start.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  /// Delayed calls run on game time, survive deactivation and die with this component.
  void CallLater(std::string_view method, float seconds);
  void CallLater(float seconds, std::function<void()> action);
  void CallRepeating(std::string_view method, float firstSeconds, float everySeconds);
  bool IsCallPending(std::string_view method) const;
  void CancelCalls(std::string_view method);
  void CancelCalls();

  /// Wraps a callback so that it does nothing once this component is destroyed.
  template <class Action>
  auto WhileAlive(Action action) const {
    return [self = Handle(this), action = std::move(action)](auto&&... values) {
      if (self) action(std::forward<decltype(values)>(values)...);
    };
  }

  const ClassInfo& Class() const { return *class_; }
  /// This component as the `self` that its ClassInfo expects.
  void* Self() { return dynamic_cast<void*>(this); }
  /// Calls a registered method of this component alone; false when there is none.
  bool Call(std::string_view method, Argument argument = {});

 protected:
  Component() = default;

 private:
  friend class Stage;
  friend std::ptrdiff_t detail::CastOffset(const Component&, int, const void* (*)(Component*));
  enum Hook : std::uint8_t { kOnFrame = 1, kOnAfterFrame = 2, kOnPhysicsStep = 4, kOnBeforeDraw = 8 };

  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first OnFrame.
  virtual void OnFirstFrame() {}
  // A hook that is not overridden takes its component off the list, so it costs nothing afterwards.
  virtual void OnPhysicsStep() { hooks_ &= ~kOnPhysicsStep; }
  virtual void OnFrame() { hooks_ &= ~kOnFrame; }
  virtual void OnAfterFrame() { hooks_ &= ~kOnAfterFrame; }
  /// Only when a picture is drawn. For looks alone: the game's course must not depend on it.
  virtual void OnBeforeDraw() { hooks_ &= ~kOnBeforeDraw; }
  virtual void OnDisabled() {}
  /// Only after OnCreated.
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}
  /// In edit mode, when a designer adds the component.
  virtual void OnReset() {}
  /// For engine components: on joining and leaving the object, also an inactive one or a template, and in
  /// edit mode. The fields are not filled yet in OnAttached; they are in OnLoaded, which follows the
  /// reading or copying of a whole tree.
  virtual void OnAttached() {}
  virtual void OnLoaded() {}
  virtual void OnDetached() {}

  const ClassInfo* class_ = nullptr;
  std::vector<RoutineHandle> routines_;
  std::uint8_t hooks_ = kOnFrame | kOnAfterFrame | kOnPhysicsStep | kOnBeforeDraw;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

/// Logs the exception being handled as a fault of `culprit`, which may be null.
void ReportFault(const Component* culprit);

/// How the engine calls game code: what the action throws is logged as a fault, and the caller goes on.
template <class Action>
void Guarded(const Component* culprit, Action&& action) {
  try {
    action();
  } catch (...) {
    ReportFault(culprit);
  }
}

/// Calls `action` on each created component of the object that implements `Listener`.
template <class Listener, class Action>
void ForEachListener(const Object& target, Action&& action) {
  if (!target.Find<Listener>()) return;
  for (Component* component : std::vector(target.ComponentList())) {
    auto* listener = Cast<Listener>(component);
    if (listener && component->IsAlive() && component->IsCreated())
      Guarded(component, [&] { action(*listener); });
  }
}

/// The run's remembered instance of a component class, in place of a static pointer.
template <class T>
Ref<T>& Remembered() {
  return RunState<Ref<T>>();
}

/// Instantiates the component's object and gives the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
  return Instantiate(Ref<Object>(original->object), placement)->template Get<T>();
}

}  // namespace engine
