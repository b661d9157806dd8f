#pragma once

#include "engine/physics/listeners.h"
#include "engine/render/material.h"
#include "gameplay/missions/mission_node.h"

namespace gameplay {

/// The level's present targets, and the record of how it is being driven.
class InGameMission : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> mainTarget, othertarget;
  bool isInCanNotHitTrigger = false;  ///< collisions count only while it is set
  int totalHitTimes = 0, npcHitTimes = 0;
  // Seconds of game time.
  float openLeftFlashTime = 0, openRightFlashTime = 0, doubleFlashKeepTime = 0, swperKeepTime = 0;
  float maxSpeedKeepTime = 0;
  float arrowCtrlKeeptime = 0, wheelCtrlKeepTime = 0, gravityCtrlKeepTime = 0;
  float totalRunDistance = 0;
  float nowCarspeed = 0;
  std::vector<std::string> missionInfos;

  /// Empty when the list is.
  engine::Ref<engine::Object> GetNearestTarget(const engine::Object& own, bool isother) const;
  /// Over the ground.
  static float GetTwoTargetDistance(const engine::Object& a, const engine::Object& b);
  void AddHit() { totalHitTimes += isInCanNotHitTrigger; }
  void AddNpcHit() { npcHitTimes += isInCanNotHitTrigger; }
  /// `index` counts from 1.
  std::string FailInfo(int index) const;
  std::string SucceedInfo(int index) const { return FailInfo(index); }
};

/// Floats at `target` and points towards `lookTarget`, while that is far away.
class MissionArrow : public engine::Component {
 public:
  engine::Ref<engine::Object> target, lookTarget;
  engine::Vec3 angleOffset{0};
  float value1 = 15;  ///< degrees of tilt when it points along the target's heading
  float value2 = 20;  ///< and when it points across
  bool show = true;
  std::shared_ptr<engine::Material> arrowMat;

  void ChangeColor(engine::Color color) { arrowMat->color = color; }

 private:
  void OnAfterFrame() override;
};

/// A checkpoint, completed by driving into it.
class GuidePointNode : public MissionNode, public engine::TriggerListener {
 public:
  engine::Ref<engine::Object> view;
  bool isOther = false;  ///< a secondary target

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void OnEntered(engine::Collider& other) override;

 private:
  void OnCreated() override;
  std::vector<engine::Ref<engine::Object>>& Targets() const;
};

}  // namespace gameplay
