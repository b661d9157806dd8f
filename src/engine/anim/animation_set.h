#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/value_type.h"

namespace engine {

/// What can be played by name: one clip, or several blended by a parameter and kept in step.
struct Motion {
  struct Stop {
    float at = 0;
    std::shared_ptr<const Clip> clip;
  };

  std::string name;
  std::vector<Stop> stops;  ///< by rising value of the parameter
  std::string parameter;
  std::shared_ptr<const Clip> lean;  ///< added on top, as strongly as `leanParameter` says
  std::string leanParameter;
};

/// A rule of the state machine: when to leave which states for which.
struct Transition {
  enum class Test { Ended, Above, Below };

  std::vector<const Motion*> from;  ///< empty for any state
  const Motion* to = nullptr;
  Test test = Test::Ended;
  std::string parameter;
  float threshold = 0.5f;
  float fadeSeconds = 0.2f;
};

/// The clips, blends and transitions of a figure: a `.anim.yaml` file, described in docs/figures.md.
struct AnimationSet : Asset {
  std::vector<std::string> bones;  ///< the names that the clips' bone numbers stand for
  std::map<std::string, std::shared_ptr<const Motion>, std::less<>> motions;
  std::vector<Transition> transitions;
  std::string start;

  /// Throws std::invalid_argument, naming the nearest motion that there is.
  const Motion& Named(std::string_view motion) const;
};

}  // namespace engine
