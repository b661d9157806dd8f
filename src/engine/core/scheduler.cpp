/*
 * Carries routines and delayed calls across frames. A task holds its nested routines as a stack of
 * coroutine frames: awaiting a routine pushes its frame, and the loop in Resume goes on with the
 * top one until a wait is set, the task is stopped or the stack is empty. ResumeRoutines picks the
 * tasks whose wait is over, and RunDueCalls runs timed calls in order of due time.
 */
#include "engine/core/scheduler.h"

#include "engine/core/stage.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round numbers, which must not cost a frame.
constexpr double kSlack = 1e-6;

double ClockOf(Wait::For wait) {
  switch (wait) {
    case Wait::For::GameTime: return Time().game;
    case Wait::For::UnscaledTime: return Time().unscaled;
    default: return Time().real;
  }
}

}  // namespace

void Routine::await_suspend(Frame caller) {
  frame_.promise().task = caller.promise().task;
  frame_.promise().task->stack.push_back(frame_);
}

// Runs in the caller once the awaited routine has ended, so a failure climbs through nested
// routines like an ordinary exception.
void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineTask& task = *frame.promise().task;
  task.waiting = true;
  task.waitingFor = what;
  task.wakeTime = ClockOf(what) + seconds;
  task.waitFrame = Time().frame;
  task.condition = nullptr;
}

void detail::WaitUntil(Routine::Frame frame, std::function<bool()> condition) {
  // This clears any condition, so the new one must be set after it.
  NextFrame().await_suspend(frame);
  frame.promise().task->condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RoutineTask> task = task_.lock();
  return task && !task->stopped;
}

void RoutineHandle::Stop() {
  if (const std::shared_ptr<RoutineTask> task = task_.lock()) task->Stop();
}

RoutineTask::RoutineTask(Component& runner, Routine routine) : owner(runner), root(std::move(routine)) {
  root->frame_.promise().task = this;
  stack.push_back(root->frame_);
}

void RoutineTask::Resume() {
  const Component* runner = owner.Pointer();
  resuming = true;
  waiting = false;
  while (!waiting && !stopped && !stack.empty()) {
    const Routine::Frame frame = stack.back();
    frame.resume();
    if (frame.done()) stack.pop_back();
  }
  resuming = false;
  if (stack.empty()) Guarded(runner, [&] { root->await_resume(); });
  if (stack.empty() || stopped) Stop();
}

void RoutineTask::Stop() {
  stopped = true;
  // A coroutine must not be destroyed while it runs. A stop from inside only sets the flag, and
  // Resume calls Stop again afterwards.
  if (!resuming) root.reset();
}

bool RoutineTask::IsDue(Wait::For moment) const {
  if (waitingFor == Wait::For::EndOfFrame || moment != Wait::For::NextFrame) return waitingFor == moment;
  // A wait of 0.5 begun at 2.0 ends at 2.5, and a clock of 2.4999995 is enough. The frame test
  // makes even a wait of zero seconds last into a later frame.
  return waitFrame < Time().frame && ClockOf(waitingFor) + kSlack >= wakeTime && (!condition || condition());
}

std::shared_ptr<RoutineTask> Scheduler::Add(Component& owner, Routine routine) {
  return tasks_.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
}

void Scheduler::ResumeRoutines(Wait::For moment) {
  // The count is fixed here, so routines added during the pass are left for a later one.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped || TheStage().IsSuspended(*task.owner)) continue;
    try {
      if (task.IsDue(moment) && !task.stopped) task.Resume();
    } catch (...) {  // the condition has thrown
      ReportFault(task.owner.Pointer());
      task.Stop();
    }
  }
  std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& task) { return task->stopped; });
}

void Scheduler::RunDueCalls() {
  std::vector<Call*> due;
  for (Call& call : calls) {
    if (call.due <= Time().game + kSlack) due.push_back(&call);
  }
  std::ranges::stable_sort(due, {}, &Call::due);
  for (Call* call : due) {
    Component* owner = call->owner.Pointer();
    if (!owner) continue;
    if (call->every > 0) {
      // With `due` 1.0 and `every` 0.5 the next time is 1.5. If the clock already shows 4.0 it is
      // 4.000002, so missed repeats shrink to one.
      call->due = std::max(call->due + call->every, Time().game + 2 * kSlack);
    } else {
      call->owner = nullptr;
    }
    Guarded(owner, call->action);
  }
  calls.remove_if([](const Call& call) { return !call.owner; });
}

}  // namespace engine
