#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Light;
class Overlay;
class Renderer;
class Sky;

/// A system that draws for itself, as the UI does. It is asked only in frames that are drawn.
class Painter {
 public:
  /// Once for each camera on the screen, in world space, after all else in the world.
  virtual void PaintWorld(DrawList& /*list*/, const View& /*view*/) {}
  /// Over all cameras, in pixels from the lower left.
  virtual void PaintScreen(DrawList& /*list*/) {}

 protected:
  ~Painter() = default;
};

/// Everything in the scene that takes part in drawing. It needs no window and no graphics card.
class Graphics {
 public:
  Graphics();

  /// The painter must last as long as the run.
  void AddPainter(Painter* painter) { painters.push_back(painter); }

  // Running components list themselves here.
  std::vector<Renderer*> renderers;
  std::vector<Renderer*> watchedRenderers;  // those whose object listens for visibility
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Sky*> skies;
  std::vector<Overlay*> overlays;
  std::vector<Painter*> painters;

  const Material plainMaterial;
  const std::shared_ptr<Texture> softDisc;
  const std::shared_ptr<Texture> solidDisc;

 private:
  void ReportVisibility();
};

Graphics& TheGraphics();

}  // namespace engine
