#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
struct AudioClip;
class AudioSource;
class RigidBody;
}  // namespace engine

namespace gameplay {

/// A helicopter flown through the virtual axes: it spins up on the ground, then flies without gravity.
class Helicopter : public engine::Component {
 public:
  enum class HelicoperState { Land, Fly };

  bool isCanUse = false;
  float powerSpeed = 0.1f;  ///< change of the rotor power in a second
  float powerValue = 0;     ///< from 0 to 1
  float changeToFlyStateTime = 1;
  float force = 1000;
  float upAcceleration = 200;
  float sideAcceleration = 200;
  float forwardAcceleration = 200;
  float maxSpeed = 10;
  float stableValue = 0.0001f;
  float landDetectDistance = 1;
  engine::Vec3 bodyAngle{0};
  engine::Ref<engine::RigidBody> rigibody;
  engine::Ref<engine::Object> body;  ///< the visible part, which banks and bobs
  HelicoperState state = HelicoperState::Land;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void SpinUp(bool climbing);
  void Fly(float sink);
  void Stabilise();
  void Land();
};

/// The rotor's sound, which rises with the power.
class HelicopterAudioCtrl : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> audioClip;
  float effect3D = 0.1f;
  engine::Ref<engine::AudioSource> audioSound;
  engine::Ref<Helicopter> helicopter;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// A rotor, which spins about its z axis with the power of the helicopter that it belongs to.
class Airscrew : public engine::Component {
 public:
  float maxSpeed = 2000;  ///< degrees a second
  engine::Ref<Helicopter> helicopter;
  float nowSpeed = 0;

 private:
  void OnFirstFrame() override { helicopter = object->GetInParents<Helicopter>(); }
  void OnFrame() override;
};

}  // namespace gameplay
