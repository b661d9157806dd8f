#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class CharacterController;
class ClipPlayer;
class DebugLabel;
class Text;
}  // namespace engine

namespace gameplay {

/// Shows the frame rate over everything.
class ShowFPS : public engine::Component {
 public:
  float updateInterval = 0.5f;
  double lastInterval = 0;
  int frames = 0;
  float currFPS = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::DebugLabel> label_;
};

/// Writes the frame rate into a text.
class ShowTestInfo : public engine::Component {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;
  static constexpr std::string_view display = "{0} FPS";

  engine::Ref<engine::Text> info;
  int m_FpsAccumulator = 0;
  double m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;

 private:
  void OnFirstFrame() override { m_FpsNextPeriod = engine::Time().real + fpsMeasurePeriod; }
  void OnFrame() override;
};

/// Moves its object along an arc, like a sun from rise to set.
class SlerpTest : public engine::Component {
 public:
  engine::Ref<engine::Object> rise, set, mid;
  float times = 10;
  double startime = 0;

 private:
  void OnFirstFrame() override { startime = engine::Time().game; }
  void OnFrame() override;
};

/// Walks a character with the keys and the mouse, to try its clips.
class MoveCharactor : public engine::Component {
 public:
  engine::Ref<engine::CharacterController> cc;
  float xspeed = 1;
  engine::Ref<engine::ClipPlayer> ani;
  float rotateSpeed = 1;
  engine::Ref<engine::Object> tripleFire;  ///< where the shot's effect goes
  engine::Ref<engine::Object> triplefire;  ///< the effect, once made

 private:
  void OnPhysicsStep() override;
  void Walk(engine::Vec3 direction, std::string_view clip);
  void Shoot();
};

/// Writes a colour as the game data does.
class GetColorData : public engine::Component {
 public:
  engine::Color nowColor;
  std::string colordata;

  void GetColor();
};

/// Three markers without behaviour, which scenes may carry.
class TestButton : public engine::Component {};
class SetScreen : public engine::Component {};
class SetTerrain : public engine::Component {};

}  // namespace gameplay
