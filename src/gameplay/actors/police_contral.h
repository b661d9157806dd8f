#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
struct AnimationSet;
}

namespace gameplay {

/// Two police figures: one of them aims, and the other stands until it is told to walk.
class PoliceContral : public engine::Component {
 public:
  engine::Ref<engine::Object> police1;
  engine::Ref<engine::Object> police2;
  std::shared_ptr<const engine::AnimationSet> gunController;
  std::shared_ptr<const engine::AnimationSet> standController;
  engine::Ref<engine::Object> gun1;
  engine::Ref<engine::Object> gun2;
  int policenum = 1;  ///< the figure that aims

  void movePosition();

 private:
  void OnFirstFrame() override;
  void GiveRole(engine::Object& figure, engine::Object& gun, bool aims) const;
};

}  // namespace gameplay
