#pragma once

#include <chrono>
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/shown_frame.h"
#include "engine/render/view_planner.h"
#include "engine/render/window.h"

namespace engine {

class Camera;
namespace gl {
class Device;
}

/// Where pictures go: the game's window or, without one, memory. OpenGL starts with the first picture, or as
/// it is prepared.
class Display {
 public:
  Display();
  ~Display();

  /// From now on every frame is drawn into the window. Throws when there is no display.
  void OpenWindow(const WindowSettings& settings);
  /// Call before each frame: passes on the window's input, size, focus and wish to close.
  void PollWindow();
  /// Minimised or in the background, so that nothing is drawn.
  bool IsHidden() const { return state_.hidden; }

  /// Starts OpenGL if it has not started, and draws a scene of a few pixels with every usual program, which
  /// a software renderer would otherwise compile during the first level. Call it while a splash shows.
  void Prepare();
  /// Draws what the player would see now, off the screen.
  void DrawOffscreen();
  Bitmap Screenshot();
  /// The scene as it stands, without the UI, from anywhere.
  Bitmap Photograph(ViewRequest request);
  /// How many frames have been drawn, into the window or off the screen.
  int FramesDrawn() const { return framesDrawn_; }
  /// How many frames the window has shown; a frame that would look as the last one did is not shown.
  int FramesShown() const { return framesShown_; }
  /// When the frame after one that started at `start` is to start, so as to keep pace with the display.
  std::chrono::steady_clock::time_point NextFrame(std::chrono::steady_clock::time_point start) const;

 private:
  struct Frame {
    std::vector<ViewPlan> views;
    DrawList screen;
  };

  gl::Device& Device();
  void ShowFrame();
  /// The main camera while the world that it alone shows moves only by itself and it asks for fewer pictures
  /// a second than the display shows; frames then keep its pace, and let slight moves add up for longer.
  Ref<Camera> AmbientCamera(FramePacer::Clock::time_point now);
  /// Shows the frame that was drawn last, if it waits to be shown.
  void Swap();
  Frame PlanFrame();
  ViewPlan PlanView(const Camera& camera);
  ViewPlan PlanScene(ViewRequest request);
  void TakePortraits(const DrawList& list);

  std::unique_ptr<Window> window_;
  std::unique_ptr<gl::Device> device_;
  std::optional<FramePacer> pacer_;  // with a window that paces itself
  ShownFrame shown_;
  WindowNews state_;
  Ref<Camera> mainCamera_;  // as the last frame found it
  FramePacer::Clock::time_point shownAt_;
  FramePacer::Clock::time_point
      stirred_;  // when the player did other than point, or the window lost its picture
  int framesDrawn_ = 0;
  int framesShown_ = 0;
  bool shownWhole_ = false;  // the last frame shown was drawn whole
  bool swapDue_ = false;     // the last frame drawn is still being finished, and waits for its swap
};

Display& TheDisplay();

}  // namespace engine
