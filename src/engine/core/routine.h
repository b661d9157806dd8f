#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineTask;

/// A function that goes on in later frames. `Component::Run` starts one; `co_await` runs one inside another.
/// Take parameters by value, and never write a routine as a capturing lambda. g++ 12 frees temporaries
/// inside a `co_await` expression twice: name anything that owns memory in a local first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Watches and stops a running routine. Dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// Destroys the routine's locals at once, or at its next wait when it is called from inside.
  void Stop();

 private:
  std::weak_ptr<RoutineTask> task_;
};

/// A wait for a moment of the frame loop. It always gives up the present step.
struct Wait {
  enum class For { NextFrame, EndOfFrame, GameTime, UnscaledTime, RealTime };
  For what = For::NextFrame;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::For::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
inline Wait GameSeconds(float seconds) { return {Wait::For::GameTime, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::For::UnscaledTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }

namespace detail {
void WaitUntil(Routine::Frame frame, std::function<bool()> condition);
}

/// Waits until the condition holds, testing it at once and then each frame.
template <class Condition>
struct Until {
  static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference: see the note on Routine");
  Condition condition;

  explicit Until(Condition test) : condition(test) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Frame frame) const { detail::WaitUntil(frame, condition); }
  void await_resume() const {}
};

}  // namespace engine
