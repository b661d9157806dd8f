/*
 * Queues scene requests and carries them out in the scene-change phase of the frame. A request
 * looks its file up at once and becomes a job, which is then expanded to a blueprint, constructed
 * as a tree and entered on the stage. Background jobs advance one stage per step, the others run
 * through in a single step. The SceneLoad shared with the caller carries progress out and the hold
 * in.
 */
#include "engine/content/scenes.h"

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/content/blueprint.h"
#include "engine/core/event.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Scenes/";

/// The scenes that have an index. The game starts in the first.
struct SceneOrder : Asset {
  std::vector<std::string> scenes;
};

RECORD(SceneOrder, FIELDS(scenes));
ASSET(SceneOrder, LoadRecord<SceneOrder>, ".scenes.yaml");

const std::vector<std::string>& Order() { return Load<SceneOrder>("Scenes/order")->scenes; }

/// Carries out the requested scene changes at the end of a frame.
class SceneLoader {
 public:
  SceneLoader() {
    EveryFrame(Phase::SceneChange, [this] { Step(); });
  }

  std::shared_ptr<SceneLoad> Request(std::string_view name, SceneMode mode, bool inBackground) {
    const ContentFile& file =
        TheContent().Require(fmt::format("{}{}", kFolder, name), {std::string(kSceneEnding)}, "scene");
    jobs_.push_back({std::make_shared<SceneLoad>(SceneLoad{std::string(name)}), &file, mode, inBackground});
    return jobs_.back().load;
  }

  std::string sceneName;
  Event<> entered;

 private:
  struct Job {
    std::shared_ptr<SceneLoad> load;
    const ContentFile* file;
    SceneMode mode;
    bool inBackground;
    std::optional<Blueprint> blueprint;
    Ref<Object> tree;
  };

  void Step() {
    // The queue is emptied before the loop, so a request made by a job's own work lands in the
    // fresh list and waits for the next step instead of disturbing this iteration.
    for (Job& job : std::exchange(jobs_, {})) {
      // A job that throws is not queued again, and the jobs after it still run.
      Guarded(nullptr, [&] {
        bool working = Advance(job);
        while (working && !job.inBackground) working = Advance(job);
        if (working) jobs_.push_back(std::move(job));
      });
    }
  }

  /// Does one stage of the work, which is a frame's share of a background load. False after the last.
  bool Advance(Job& job) {
    if (!job.blueprint) {
      job.blueprint = Expand(*job.file);
      job.load->progress = 0.45f;
    } else if (!job.tree) {
      job.tree = Construct(*job.blueprint);
      job.load->progress = 0.9f;
    } else if (!job.load->held) {
      Enter(job);
    }
    return !job.load->done;
  }

  void Enter(const Job& job) {
    if (job.mode == SceneMode::Replace) {
      // The old scene goes before the new children enter, and the name changes before them too, so
      // code that runs on their entry already reads the new name. With SceneMode::Add both stay.
      TheStage().ClearScene();
      sceneName = job.load->scene;
      ForgetUnusedAssets();
    }
    job.load->progress = 1;
    job.load->done = true;
    TheStage().EnterChildren(*job.tree);
    entered.Raise();
  }

  std::vector<Job> jobs_;
};

}  // namespace

const std::string& SceneName() { return RunState<SceneLoader>().sceneName; }

int SceneCount() { return static_cast<int>(Order().size()); }

std::string SceneAt(int index) {
  // With three scenes in the order, 0 to 2 pass and -1 and 3 throw.
  if (index < 0 || index >= SceneCount())
    throw DataError(fmt::format("there is no scene with the index {}", index));
  return Order()[index];
}

void LoadScene(std::string_view name, SceneMode mode) { RunState<SceneLoader>().Request(name, mode, false); }

std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name, SceneMode mode) {
  return RunState<SceneLoader>().Request(name, mode, true);
}

void AfterEachSceneLoad(const Component* owner, std::function<void()> action) {
  RunState<SceneLoader>().entered.Listen(owner, std::move(action));
}

}  // namespace engine
