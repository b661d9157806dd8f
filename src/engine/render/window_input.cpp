/*
 * Translates single SDL events into the engine's own input events, holding no state between calls.
 * Mouse and finger positions both become shares of the window first and then pixels from the lower
 * left, so that they agree on dense displays. The left mouse button acts as a touch with an id of
 * its own, and an event with no counterpart gives an empty result.
 */
#include "engine/render/window_input.h"

#include <SDL.h>

namespace engine {
namespace {

/// Letters go by their place on the keyboard, so that the driving keys lie together on every layout.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
  // On a French layout the key that prints A lies where Q is on a US one, and so gives Key::Q. The
  // sum relies on Key listing its letters without gaps, from A to Z.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (key.scancode - SDL_SCANCODE_A));
  }
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

/// A sensor reports the push against gravity, along the axes of the device held upright.
Vec3 Tilt(const SDL_SensorEvent& sensor) {
  // A device held upright and at rest reports about 9.81 along y, which gives a pull of (0, -1,
  // 0). The cases below turn this from the device's axes to those of the picture as displayed.
  const Vec3 pull = Vec3(sensor.data[0], sensor.data[1], sensor.data[2]) / -SDL_STANDARD_GRAVITY;
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return {-pull.y, pull.x, pull.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {pull.y, -pull.x, pull.z};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-pull.x, -pull.y, pull.z};
    default: return pull;
  }
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels) {
  // SDL counts y downwards from the top, hence the flip.
  const auto onScreen = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * pixels; };
  // Aims at the middle of the point: in a window of 100 by 100 points and 200 by 200 pixels, the
  // mouse at (0, 0) lands on (1, 199).
  const auto mouse = [&](int x, int y) { return onScreen((Vec2(x, y) + 0.5f) / points); };
  const auto finger = [&](TouchPhase phase) {
    // Keeps the low 31 bits, so the id fits an int and is never negative.
    const int id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
    return TouchEvent{id, phase, onScreen({event.tfinger.x, event.tfinger.y})};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return TouchEvent{kMouseTouch, event.button.state ? TouchPhase::Began : TouchPhase::Ended,
                        mouse(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      // Motion without the left button held is no touch, only hovering.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return HoverEvent{mouse(event.motion.x, event.motion.y)};
      return TouchEvent{kMouseTouch, TouchPhase::Moved, mouse(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = KeyOf(event.key.keysym))
        return KeyEvent{*key, event.type == SDL_KEYDOWN};
      break;
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_SENSORUPDATE: return TiltEvent{Tilt(event.sensor)};
    case SDL_WINDOWEVENT:
      // Poll notes the loss of focus as well; sent as input, it also keeps its place in the order
      // of key and touch events.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace engine
