/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into input events and
 * news of the window. The private constructor does the shared work in a fixed order: video,
 * context attributes, window, context. The public one then adds what only a visible window needs,
 * namely swap timing, a smallest size and the accelerometer. Poll drains the queue and keeps the
 * window's lasting state in news_ from one call to the next.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/window_input.h"

namespace engine {
namespace {

// Reads SDL's last error, so it has to be called before another SDL call can replace that message.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL's video running.
struct Video {
  explicit Video(bool offscreen) {
    if (offscreen) {
      // The override priority makes this win over a driver named in the environment. Hints about
      // the driver count only if set before the video subsystem starts.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
      // Wayland cannot work then, and trying it prints a complaint of its own.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    // Otherwise a finger would arrive twice, once as itself and once as a made-up mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  }
  // A copy would shut the video subsystem down a second time.
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// With no display SDL falls back by itself on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  // The video subsystem must be running, for SDL names no driver before that. A hint that is set
  // means the driver was chosen on purpose, so it is not taken for a fallback.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// These attributes act on windows and contexts created afterwards, so they must be set before
// SDL_CreateWindow.
void AskForOpenGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

SDL_Sensor* OpenAccelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

bool AsksForFullscreen(const SDL_Event& event) {
  // Repeats are ignored, or holding the key down would flip the window back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keysym& key = event.key.keysym;
  return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && key.mod & KMOD_ALT);
}

void ToggleFullscreen(SDL_Window* window) {
  // The flag for desktop full screen contains this bit, so the test holds for both kinds of full
  // screen.
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Sets `quit` and `exposed` but never clears them, which is left to Poll; `focused` and `hidden`
// follow the latest event.
void Note(const SDL_Event& event, WindowNews& news) {
  if (event.type == SDL_QUIT) news.quit = true;
  if (event.type == SDL_APP_WILLENTERBACKGROUND) news.hidden = true;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) news.hidden = false;
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: news.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: news.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: news.hidden = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: news.hidden = false; break;
    case SDL_WINDOWEVENT_EXPOSED: news.exposed = true; break;
    default: break;
  }
}

}  // namespace

// Members are destroyed from last to first, so the context goes before its window and video stops
// after both. Keep `video` first.
struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer{nullptr, SDL_SensorClose};
};

Window::Window(const WindowSettings& settings) : Window(settings, false) {
  // -1 asks for adaptive sync, which lets a late frame through at once; where the driver refuses
  // the setting, plain sync is tried. This acts on the current context, which the delegated
  // constructor has just created.
  if (SDL_GL_SetSwapInterval(settings.vsync ? -1 : 0) != 0) SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(native_->window.get(), 320, 240);
  // A device without sensors is no error: the pointer stays null.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) native_->accelerometer.reset(OpenAccelerometer());
}

Window::Window(const WindowSettings& settings, bool offscreen)
    : native_(std::make_unique<Native>(offscreen)) {
  // Checked only for a visible window, as an offscreen one asks for such a driver itself.
  if (!offscreen && FellBackOnNoDisplay()) throw std::runtime_error("no display to open a window on");
  AskForOpenGlEs3();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  native_->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags));
  if (!native_->window) Fail("cannot open a window");
  native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context) Fail("OpenGL ES 3.0 is not available");
}

std::unique_ptr<Window> Window::Offscreen(glm::ivec2 size) {
  // std::make_unique cannot reach the private constructor.
  return std::unique_ptr<Window>(new Window({"", size}, true));
}

// Defined here because destroying native_ needs the complete type Native, which the header only
// declares.
Window::~Window() = default;

WindowNews Window::Poll(const std::function<void(InputEvent)>& onInput) {
  SDL_Window* window = native_->window.get();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Note(event, news_);
    glm::ivec2 points;
    // Asked anew for each event, since a resize or a switch of full screen within the same loop
    // changes the scale of the positions that follow.
    SDL_GetWindowSize(window, &points.x, &points.y);
    if (AsksForFullscreen(event)) {
      ToggleFullscreen(window);
    } else if (std::optional<InputEvent> input = TranslateInput(event, points, PixelSize())) {
      onInput(std::move(*input));
    }
  }
  const WindowNews news = news_;
  // One-time news is cleared once it has been handed over, while focus and hiding last until an
  // event changes them.
  news_.quit = false;
  news_.exposed = false;
  return news;
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
  // At least 1 each way, so that callers can divide by it.
  return glm::max(size, 1);
}

void Window::Swap() { SDL_GL_SwapWindow(native_->window.get()); }

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetWindowDisplayMode(native_->window.get(), &mode) == 0 ? std::max(mode.refresh_rate, 0) : 0;
}

}  // namespace engine
