#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Plays sounds by name when things happen to its object. An empty name is switched off.
class EventSounds : public Component, public PressListener {
 public:
  std::string press;   ///< a touch lands on it; not on a button that is switched off
  std::string enable;  ///< it becomes active
  std::string show;    ///< a UI tween on it sends one of the two messages below
  std::string hide;

  void KAVOUIShow() { Play(show); }
  void KAVOUIHide() { Play(hide); }
  /// For the content's events: `{target: ., call: Play, with: Coin}`.
  void Play(const std::string& name);

 private:
  void OnEnabled() override { Play(enable); }
  void OnPointerDown(const PointerEvent&) override;
};

}  // namespace engine
