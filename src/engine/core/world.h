#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// The steps of a frame in which the engine's systems work, in their order.
enum class Phase {
  Input,  ///< after the first-frame hooks
  Pointer,
  Arrivals,      ///< ad events and analytics answers
  PhysicsStep,   ///< once for each step, after the components' OnPhysicsStep
  AfterPhysics,  ///< once a frame, for interpolation; the frame hooks, delayed calls and routines follow
  Tweens,
  Animation,  ///< the after-frame hooks follow
  Layout,
  Sound,
  Draw,  ///< end-of-frame waits and destruction follow
  SceneChange,
  Commit,
  kCount,
};

/// Runs `work` in that phase of every frame until the run ends. A system calls it from its constructor.
void EveryFrame(Phase phase, std::function<void()> work);
/// Runs the OnBeforeDraw hooks. Whoever draws calls it first.
void RunBeforeDrawHooks();

/// Stops the game under a full-screen ad: the game and unscaled clocks, physics, tweens and animation stand,
/// and only components within `exempt` get frames and routines. It lasts while `exempt` is active.
void SuspendAllBut(const Ref<Object>& exempt);
bool IsSuspended();

/// True in `scenetool`: no play hooks run, and destruction is immediate.
bool IsEditing();

/// Tell every component through OnAppFocus and OnAppPause.
void SetAppFocus(bool focused);
void SetAppPaused(bool paused);
/// Ends the run after this frame.
void RequestQuit();

/// One run of the program: the scene, the clocks and all run state. One exists at a time.
class World {
 public:
  enum class Mode { Play, Edit };

  explicit World(Mode mode = Mode::Play);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Runs the quit hooks, destroys every object, commits, and then ends the run state.
  ~World();

  /// Runs one frame that took `seconds` of real time.
  void Frame(double seconds);
  bool WantsToQuit() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
