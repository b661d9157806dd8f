#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/events.h"

namespace engine {

struct WindowSettings {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool vsync = true;
  /// Draws only frames that look different, and no more of them than the display shows. Off, every frame is
  /// drawn as soon as it can be, to measure how fast that is.
  bool paced = true;
};

/// What became of the window since it was last asked.
struct WindowNews {
  bool quit = false;
  bool focused = true;
  bool hidden = false;   // minimised, or the app is in the background
  bool exposed = false;  // what was shown has been lost, and is to be drawn again
};

/// A window with an OpenGL ES 3 context. F11 and Alt+Enter switch to and from full screen.
class Window {
 public:
  /// Throws, with a message of one line, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowSettings& settings);
  /// A context with no display, for drawing off the screen.
  static std::unique_ptr<Window> Offscreen(glm::ivec2 size = {16, 16});
  ~Window();

  /// Hands over the input that has come in, in the order in which it came.
  WindowNews Poll(const std::function<void(InputEvent)>& onInput);
  /// In real pixels, also on a dense display.
  glm::ivec2 PixelSize() const;
  /// Shows what was drawn, in step with the display where it can.
  void Swap();
  /// In hertz; 0 when the display does not say.
  int RefreshRate() const;

 private:
  struct Native;
  Window(const WindowSettings& settings, bool offscreen);

  std::unique_ptr<Native> native_;
  WindowNews news_;
};

}  // namespace engine
