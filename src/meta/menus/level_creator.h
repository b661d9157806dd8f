#pragma once

#include <vector>

#include "engine/core/component.h"

namespace meta {

/// A layout aid: keeps some missions and one finish at random, and starts at a mission that was not kept.
class LevelCreator : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> missionlist, finallist;
  engine::Ref<engine::Object> startpoint;
  int number = 4;  ///< missions to keep; `missionlist` needs at least one more

  void CreartLevel();
};

}  // namespace meta
