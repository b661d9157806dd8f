#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// A running routine, with the routines that it has entered and the wait that it is in.
struct RoutineTask {
  RoutineTask(Component& runner, Routine routine);

  /// Runs up to the next wait, through as many nested routines as begin and end on the way.
  void Resume();
  void Stop();
  bool IsDue(Wait::For moment) const;

  Ref<Component> owner;
  std::optional<Routine> root;        ///< gone once it has ended
  std::vector<Routine::Frame> stack;  ///< the innermost routine is last
  Wait::For waitingFor = Wait::For::NextFrame;
  double wakeTime = 0;
  std::int64_t waitFrame = 0;
  std::function<bool()> condition;
  bool waiting = false;
  bool resuming = false;
  bool stopped = false;
};

/// Runs the routines and delayed calls of all components. For the core alone.
class Scheduler {
 public:
  struct Call {
    Ref<Component> owner;  ///< emptied to cancel the call
    std::string method;
    std::function<void()> action;
    double due = 0;
    float every = 0;
  };

  /// The caller resumes the task for the first time.
  std::shared_ptr<RoutineTask> Add(Component& owner, Routine routine);
  /// `moment` is NextFrame (which serves the timed waits too) or EndOfFrame.
  void ResumeRoutines(Wait::For moment);
  void RunDueCalls();

  std::list<Call> calls;

 private:
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

Scheduler& TheScheduler();

}  // namespace engine
