/*
 * Forwards touches, activation and UI messages to the audio manager as sound names, staying silent
 * while the component is not enabled.
 */
#include "engine/audio/event_sounds.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"

namespace engine {

COMPONENT(EventSounds, Component, FIELDS(press, enable, show, hide), METHODS(KAVOUIShow, KAVOUIHide, Play));

void EventSounds::Play(const std::string& name) {
  if (IsEnabled()) Sounds().Play(name);
}

void EventSounds::OnPointerDown(const PointerEvent&) {
  if (IsInteractable(*object)) Play(press);
}

}  // namespace engine
