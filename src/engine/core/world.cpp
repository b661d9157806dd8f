/*
 * Drives one run of the program: World::Frame moves the clocks, then calls the stage's hooks, the
 * scheduler and the systems of each phase in a fixed order. The run's data sits in World::State,
 * which the free functions reach through one pointer set by the constructor and cleared by the
 * destructor. Most of them throw when no world is running. Run states live in numbered slots and
 * end in the reverse of the order in which they were first stored.
 */
#include "engine/core/world.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/stage.h"

namespace engine {

struct World::State {
  explicit State(Mode mode) : stage(mode == Mode::Edit) {}

  Clocks clocks;
  Stage stage;
  Scheduler scheduler;
  // A deque, because adding at its end leaves the function that is running just then in place; a
  // vector could move it.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::kCount)> systems;
  std::vector<std::shared_ptr<void>> runStates;  ///< by slot
  std::vector<int> creationOrder;
  double physicsDebt = 0;  ///< game time that physics has not stepped yet
  bool quitting = false;
};

namespace {

/// After a stall the game slows down rather than jumps.
constexpr double kLongestStep = 0.1;

World::State* current = nullptr;

World::State& Current() {
  if (!current) throw std::logic_error("no world is running");
  return *current;
}

// The size is read anew on each turn, so a system added by another to this phase still runs in the
// same pass.
void RunPhase(Phase phase) {
  const auto& systems = current->systems[static_cast<size_t>(phase)];
  for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, systems[i]);  // a system may start another
}

// After a stall of 0.5 s at scale 2, the real step is 0.5, the unscaled step 0.1 and the game step
// 0.2. A negative scale counts as 0. While suspended, only real time and the frame count move on.
void AdvanceClocks(double seconds, bool suspended) {
  Clocks& clocks = current->clocks;
  const double unscaled = suspended ? 0 : std::min(seconds, kLongestStep);
  const double game = unscaled * std::max(clocks.scale, 0.f);
  clocks.realStep = static_cast<float>(seconds);
  clocks.unscaledStep = static_cast<float>(unscaled);
  clocks.step = static_cast<float>(game);
  clocks.real += seconds;
  clocks.unscaled += unscaled;
  clocks.game += game;
  ++clocks.frame;
  current->physicsDebt += game;
}

// Pays off the debt in fixed steps: 0.05 s gives two steps and leaves 0.01, a blend of 0.5.
void StepPhysics() {
  constexpr double kStep = 0.02;
  static_assert(static_cast<float>(kStep) == kPhysicsStep);
  Clocks& clocks = current->clocks;
  // Hooks and systems that read the step during physics see the fixed one; the frame's own step is
  // put back after the loop.
  const float frameStep = std::exchange(clocks.step, kPhysicsStep);
  // The small tolerance lets a debt that rounding left just under a full step count as one.
  for (; current->physicsDebt > kStep - 1e-9; current->physicsDebt -= kStep) {
    current->stage.RunFirstFrameHooks();
    current->stage.RunPhysicsStepHooks();
    RunPhase(Phase::PhysicsStep);
  }
  clocks.step = frameStep;
  clocks.physicsBlend = Clamp01(static_cast<float>(current->physicsDebt / kStep));
  RunPhase(Phase::AfterPhysics);
}

// The flag was taken at the start of the frame, so a suspension that begins midway stops physics,
// delayed calls, tweens and animation from the next frame on.
void RunGame(bool suspended) {
  Stage& stage = current->stage;
  if (!suspended) StepPhysics();
  stage.RunFirstFrameHooks();
  stage.RunFrameHooks();
  if (!suspended) current->scheduler.RunDueCalls();
  current->scheduler.ResumeRoutines(Wait::For::NextFrame);
  if (!suspended) {
    for (const Phase phase : {Phase::Tweens, Phase::Animation}) RunPhase(phase);
  }
  stage.RunFirstFrameHooks();  // what this frame made is set up before it is drawn
  stage.RunAfterFrameHooks();
}

void EndRunStates() {
  while (!current->creationOrder.empty()) {
    const int slot = current->creationOrder.back();
    current->creationOrder.pop_back();
    // The slot is emptied before the state's destructor runs, so a lookup from there finds null
    // rather than a dying state. A state stored meanwhile is ended by a later turn of the loop.
    std::exchange(current->runStates[slot], nullptr).reset();
  }
}

}  // namespace

World::World(Mode mode) : state_(std::make_unique<State>(mode)) {
  if (current) throw std::logic_error("a world is running already");
  // Must come before RunState, which needs a current world to store into.
  current = state_.get();
  RunState<LogBook>();  // first, so that it is the last to go
}

// The Commit phase runs while the systems and run states still exist. `current` stays set until
// the end, so destructors of run states can still reach the clocks and the stage.
World::~World() {
  state_->stage.TellQuit();
  state_->stage.ClearAll();
  RunPhase(Phase::Commit);
  state_->scheduler = {};
  state_->stage.FreeDestroyed();
  state_->systems = {};
  EndRunStates();
  state_.reset();
  current = nullptr;
}

void World::Frame(double seconds) {
  const bool suspended = state_->stage.IsSuspended();
  AdvanceClocks(seconds, suspended);
  state_->stage.RunFirstFrameHooks();
  for (const Phase phase : {Phase::Input, Phase::Pointer, Phase::Arrivals}) RunPhase(phase);
  RunGame(suspended);
  for (const Phase phase : {Phase::Layout, Phase::Sound, Phase::Draw}) RunPhase(phase);
  state_->scheduler.ResumeRoutines(Wait::For::EndOfFrame);
  // Destroyed objects are freed only after the SceneChange and Commit phases have run.
  state_->stage.DestroyDoomed();
  RunPhase(Phase::SceneChange);
  RunPhase(Phase::Commit);
  state_->stage.FreeDestroyed();
}

bool World::WantsToQuit() const { return state_->quitting; }

Clocks& Time() { return Current().clocks; }
Stage& TheStage() { return Current().stage; }
Scheduler& TheScheduler() { return Current().scheduler; }

void EveryFrame(Phase phase, std::function<void()> work) {
  Current().systems[static_cast<size_t>(phase)].push_back(std::move(work));
}

void RunBeforeDrawHooks() { TheStage().RunBeforeDrawHooks(); }
void SuspendAllBut(const Ref<Object>& exempt) { TheStage().SuspendAllBut(exempt); }
bool IsSuspended() { return TheStage().IsSuspended(); }
bool IsEditing() { return TheStage().IsEditing(); }
void SetAppFocus(bool focused) { TheStage().TellFocus(focused); }
void SetAppPaused(bool paused) { TheStage().TellPause(paused); }
void RequestQuit() { Current().quitting = true; }

namespace detail {

// The count outlives any one world, so a slot number stays good for the next.
int NewRunStateSlot() {
  static int slots = 0;
  return slots++;
}

void* FindRunState(int slot) {
  return current && slot < std::ssize(current->runStates) ? current->runStates[slot].get() : nullptr;
}

void StoreRunState(int slot, std::shared_ptr<void> state) {
  World::State& world = Current();
  if (slot >= std::ssize(world.runStates)) world.runStates.resize(slot + 1);
  // Only an empty slot is noted, so a replaced state keeps its place in the order and no slot is
  // listed twice.
  if (!world.runStates[slot]) world.creationOrder.push_back(slot);
  // The old state, if any, leaves with the parameter, after the new one is in place.
  world.runStates[slot].swap(state);
}

}  // namespace detail
}  // namespace engine
