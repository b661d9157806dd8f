/*
 * Implements what a component can do for itself: cached casts, routines, delayed calls and calls
 * by method name. Changes of state and removal go to the stage; routines and delayed calls are
 * queued with the scheduler, tied to this component as their owner. Calls by name go through the
 * class's registered methods and are guarded, so an exception ends as a logged fault.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scheduler.h"
#include "engine/core/stage.h"

namespace engine {

RECORD(Component, METHODS(SetEnabled));

Component::~Component() = default;

namespace detail {

int NewCastSlot() {
  static int slots = 0;
  return slots++;
}

// The distance from a component to another of its base types is the same for all instances of one
// class, so it is searched once per class and slot. kUnknown marks a slot not yet searched, as
// distinct from kNoCast, which records that the cast fails.
std::ptrdiff_t CastOffset(const Component& component, int slot, const void* (*find)(Component*)) {
  constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;
  auto* self = const_cast<Component*>(&component);
  const auto offsetOf = [&] {
    const void* found = find(self);
    return found ? static_cast<const char*>(found) - reinterpret_cast<const char*>(self) : kNoCast;
  };
  // Without a class there is no table to remember the answer in, so the search is done afresh.
  if (!component.class_) return offsetOf();
  std::vector<std::ptrdiff_t>& casts = component.class_->casts;
  if (slot >= std::ssize(casts)) casts.resize(slot + 1, kUnknown);
  if (casts[slot] == kUnknown) casts[slot] = offsetOf();
  return casts[slot];
}

}  // namespace detail

void Component::SetEnabled(bool enabled) { TheStage().SetEnabled(*this, enabled); }
void Component::Remove() { TheStage().RemoveLater(*this); }
void Component::RemoveNow() { TheStage().Remove(*this); }

RoutineHandle Component::Run(Routine routine) {
  if (!object->IsActive() || dying_) return {};
  const std::shared_ptr<RoutineTask> task = TheScheduler().Add(*this, std::move(routine));
  std::erase_if(routines_, std::not_fn(&RoutineHandle::IsRunning));
  // Listed before it is resumed, so that StopRoutines called from the routine's first stretch
  // reaches it too. Finished handles are dropped just above, which keeps the list from growing.
  routines_.emplace_back(task);
  task->Resume();
  return RoutineHandle(task);
}

void Component::StopRoutines() {
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::CallLater(std::string_view method, float seconds) { CallRepeating(method, seconds, 0); }

void Component::CallLater(float seconds, std::function<void()> action) {
  // The empty name keeps this call out of reach of a cancel by method name; CancelCalls without a
  // name still finds it.
  TheScheduler().calls.push_back({this, "", std::move(action), Time().game + seconds});
}

void Component::CallRepeating(std::string_view method, float firstSeconds, float everySeconds) {
  if (method.empty()) return;
  const MethodInfo* found = Class().Method(method);
  if (!found) throw std::logic_error(fmt::format("{} lists no method \"{}\"", Class().name, method));
  // Stores the registered name instead of `method`, whose characters may be gone by the time the
  // call is due.
  TheScheduler().calls.push_back(
      {this, found->name, [this, found] { Call(found->name); }, Time().game + firstSeconds, everySeconds});
}

bool Component::IsCallPending(std::string_view method) const {
  return std::ranges::any_of(TheScheduler().calls, [&](const Scheduler::Call& call) {
    return call.owner.Target() == this && call.method == method;
  });
}

void Component::CancelCalls(std::string_view method) {
  for (Scheduler::Call& call : TheScheduler().calls) {
    // Clearing the owner leaves the entry in place, so the list does not shift under a loop that
    // is going through it.
    if (call.owner == this && call.method == method) call.owner = nullptr;
  }
}

void Component::CancelCalls() {
  for (Scheduler::Call& call : TheScheduler().calls) {
    if (call.owner == this) call.owner = nullptr;
  }
}

// A method that throws still counts as found, since `found` keeps its initial true.
bool Component::Call(std::string_view method, Argument argument) {
  bool found = true;
  Guarded(this, [&] { found = Class().Call(Self(), method, argument); });
  return found;
}

// Must be called from inside a catch block: the bare `throw` raises the current exception again to
// learn its type, and without one it would terminate the program.
void ReportFault(const Component* culprit) {
  const std::string where =
      culprit ? fmt::format(" in {} of {}", culprit->Class().name, culprit->object->Path()) : "";
  try {
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Fault, fmt::format("Fault{}: {}", where, error.what()));
  } catch (...) {
    Log(LogLevel::Fault, fmt::format("Fault{}", where));
  }
}

}  // namespace engine
