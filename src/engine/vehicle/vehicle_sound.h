#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

class AudioSource;
class CarController;
struct AudioClip;

/// How `AddVehicleSound` sets up a source.
struct VehicleSound {
  std::string name;
  float minDistance = 20;
  float maxDistance = 100;
  float volume = 1;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playNow = false;
  bool destroyWhenDone = false;  // for a sound that plays now, and once
};

/// A new source on a child of the vehicle, heard from there.
Ref<AudioSource> AddVehicleSound(const Ref<Object>& vehicle, const VehicleSound& sound);

/// The note of the car controller's engine: two loops that follow the revs and blend by the load.
class EngineSound : public Component {
 public:
  std::shared_ptr<AudioClip> idleClip;
  std::shared_ptr<AudioClip> pullClip;
  std::shared_ptr<AudioClip> startClip;
  float volume = 0.6f;
  float pitch = 1;  // lower for a bigger engine

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<CarController> car_;
  Ref<AudioSource> idle_;
  Ref<AudioSource> pull_;
  float load_ = 0;
  bool wasRunning_ = false;
};

}  // namespace engine
