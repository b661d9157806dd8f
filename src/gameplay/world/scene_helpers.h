#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
struct Material;
}

namespace gameplay {

/// Keeps to a target's position and forward direction.
class FixToTarget : public engine::Component {
 public:
  engine::Ref<engine::Object> target;

 private:
  void OnAfterFrame() override;
};

/// Copies a target's pitch.
class RotateFollow : public engine::Component {
 public:
  engine::Ref<engine::Object> target;

 private:
  void OnFrame() override { object->SetLocalAngles({target->Angles().x, 0, 0}); }
};

/// Moves its object to the top level of the scene.
class SetParent : public engine::Component {
 public:
  void Init() { object->SetParent(nullptr); }

 private:
  void OnFirstFrame() override { Init(); }
};

/// Keeps its object across scene changes.
class Dontde : public engine::Component {
 public:
  /// Destroys every object named "Tree".
  void sas();

 private:
  void OnFirstFrame() override { object->KeepAcrossScenes(); }
};

/// Makes its object pulse.
class Pai : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mat;

 private:
  void OnFirstFrame() override;
};

/// Cycles its object through translucent red, green and yellow.
class ColorDoor : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mat;

 private:
  void OnFirstFrame() override;
};

/// A vehicle part that swings a little with the steering.
class TLJHear : public engine::Component {
 public:
  float nowangel = 0;

 private:
  void OnFrame() override;
};

/// Keeps a snowfall just in front of the camera.
class SnowCtrl : public engine::Component {
 public:
  float distanc = 0.5f;
  float height = 0.5f;
  engine::Vec3 dir{0};

 private:
  void OnFrame() override;
};

}  // namespace gameplay
