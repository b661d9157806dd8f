#pragma once

#include "engine/render/gl/screen_layer.h"
#include "engine/render/gl/world_painter.h"
#include "engine/render/quality.h"

namespace engine::gl {

/// Turns plans into pixels. It is made, used and destroyed with its OpenGL context current.
class Device {
 public:
  explicit Device(Quality quality);

  /// Draws what the views need before anything is drawn into the window, which can be drawn while the last
  /// frame is still being finished: the first view's shadow map.
  void DrawAhead(std::span<const ViewPlan> views);
  /// Draws the views, then the list over them, into the window. With `keep`, the whole picture is kept too,
  /// so that what follows need draw it again only where it changes. With `later`, a software renderer's copy
  /// of the views into the window is left for `FinishFrame`: the copy waits until the views are drawn, and
  /// the renderer's threads can draw them while the next frame is simulated and planned.
  void Show(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size, bool keep = false,
            bool later = false);
  /// Copies into the window what `Show` left for later, if anything. Whatever else draws does so first.
  void FinishFrame();
  /// Draws a new list over the views that were shown last, which have been kept, into the window: within
  /// `areas` alone where the whole picture was kept, and the list must then differ from the last one only
  /// there. False when the views have not been kept, as a frame without smoothing draws them straight into
  /// the window.
  bool DrawOverLastViews(const DrawList& screen, std::span<const ScreenArea> areas, glm::ivec2 size);
  /// Draws a view again within `parts`, and its sky wherever it shows if `sky`, over what was shown last,
  /// and the list over it, into the window, as above. False when what was shown has not been kept.
  bool DrawPartOverLastViews(const ViewPlan& view, std::span<const ScreenArea> parts, bool sky,
                             const DrawList& screen, std::span<const ScreenArea> areas, glm::ivec2 size);
  /// The same picture, off the screen; it has been drawn when this returns.
  void DrawOffscreen(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size);
  Bitmap ReadOffscreen() { return offscreen_->Read(); }
  /// One view at its own size, smooth at any quality; a clear background stays clear.
  Bitmap Photograph(ViewPlan plan);
  /// Draws a rehearsal, so that the programs of the first real frames are ready.
  void Prepare();
  /// Hands over the rest of what was drawn into the window, and tells whether the renderer then finishes it
  /// on threads of its own, as a software renderer does, so that the next frame may be prepared meanwhile.
  /// The swap, which waits for all that was drawn, is then best put off until the next frame draws.
  bool FinishesLater();

 private:
  enum class Smoothing { None, Filter, Multisample };

  void Compose(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size, uint32_t framebuffer,
               bool later = false);
  /// Copies the scene into `framebuffer`, and with `layered` lays the screen's layer over it.
  void CopyScene(uint32_t framebuffer, bool layered = false);
  void DrawScreen(const DrawList& screen, glm::ivec2 size);
  /// Composes the kept picture again within each area, from the kept views and the list, and shows it.
  void ComposeAgain(std::span<const ScreenArea> areas, const DrawList& screen, glm::ivec2 size);
  /// Copies the kept picture into the window.
  void Present(glm::ivec2 size);

  Smoothing smoothing_;
  Programs programs_;
  Resources resources_;
  ListPainter lists_{programs_, resources_};
  HandOver handOver_;
  WorldPainter world_{programs_, resources_, lists_, handOver_};
  ScreenLayer layer_{lists_};
  Handle noVertices_{Kind::VertexArray};
  std::optional<Target> scene_;
  std::optional<Target> offscreen_;
  std::optional<Target> picture_;      // what the window shows, views and list, where it is kept
  bool sceneShown_ = false;            // the scene's target holds the views that the window shows
  bool pictureShown_ = false;          // the kept picture is what the window shows
  std::optional<glm::ivec2> copyDue_;  // the size of the views that are still to be copied into the window
};

}  // namespace engine::gl
