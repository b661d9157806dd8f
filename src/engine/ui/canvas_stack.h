#pragma once

#include <vector>

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// The run's enabled canvases: keeps them fitted, paints them and finds what lies under a pointer.
class CanvasStack final : private Painter {
 public:
  CanvasStack();

  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  Ref<Object> ObjectAt(Vec2 screenPoint);

 private:
  /// A branch that is sorted as a whole.
  struct Layer {
    Object* top;
    const Canvas* root;
    int sortOrder;
    float distance;  // from its camera
  };

  void FitAll();
  std::vector<Layer> LayersBackToFront();
  void PaintWorld(DrawList& list, const View& view) override;
  void PaintScreen(DrawList& list) override;
  static void PaintLayer(DrawList& list, const Layer& layer);

  std::vector<Canvas*> canvases_;
  PointerRouter router_;
};

}  // namespace engine
