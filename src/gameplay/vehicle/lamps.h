#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {
class CarController;
}

namespace gameplay {

/// A sprite that lights under braking, and while the vehicle drives steering to its side.
class BackLight : public engine::Component {
 public:
  engine::Ref<engine::CarController> targetCar;
  bool isRight = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::SpriteRenderer> sprender;
};

/// A hazard button that lights its images in turn.
class WarningLight : public engine::Component {
 public:
  bool isWarningOn = false;
  std::vector<engine::Ref<engine::Image>> warningLights;

 private:
  void OnFirstFrame() override;
  void Switch();
  engine::Routine Blink();
};

/// A flare that throbs red.
class AlarmLamp : public engine::Component {
 public:
  engine::Ref<engine::Flare> light;

 private:
  void OnFirstFrame() override;
};

/// Runs its own light through red, green and blue.
class LightChange : public engine::Component {
  void OnFirstFrame() override;
};

/// Switches a light of the scene, and remembers it in the preferences.
class LightButton : public engine::Component {
 public:
  engine::Ref<engine::Object> freash;  ///< the button's "on" bar
  bool isOpen = true;
  engine::Ref<engine::Object> light;

  void Init();
  void Click();

 private:
  void OnFirstFrame() override { CallLater("Init", 0.5f); }
  void ShowState();
};

/// Lets a projected lamp shine only while its object is in view.
class LampCull : public engine::Component, public engine::VisibilityListener {
 public:
  engine::Ref<engine::ProjectedMark> light;

  void OnVisibilityChanged(bool visible) override { light->SetEnabled(visible); }

 private:
  void OnFirstFrame() override { light->SetEnabled(false); }
};

}  // namespace gameplay
