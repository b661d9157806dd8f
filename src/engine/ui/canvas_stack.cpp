/*
 * Keeps the enabled canvases and turns them into layers, sorted from back to front, that painting
 * and hit testing share. Painting walks the layers forwards, and each branch parent first;
 * ObjectAt walks both the other way, so the first hit is what was painted last. A nested canvas
 * with a sort order of its own is cut out of its parent's branch and becomes a layer, yet still
 * takes on the effects of the objects above it. Canvases are fitted before each sort and before
 * pointers are routed.
 */
#include "engine/ui/canvas_stack.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/brush.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_ray.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

/// The resolution at which a canvas in the world is prepared, however near it is.
constexpr float kWorldPixelsPerUnit = 1.5f;

/// Whether a child is drawn and hit with its parent, rather than in a layer of its own or not at all.
bool StaysInLayer(const Object& child) {
  if (!child.IsActive()) return false;
  const Canvas* canvas = child.Find<Canvas>();
  // A nested canvas with a sort order is left to its own layer, or it would be painted twice. A
  // disabled one takes its whole branch out of sight.
  return !canvas || (canvas->IsEnabled() && canvas->sortOrder == 0);
}

void Prepare(const Object& object, Brush& brush) {
  brush.MoveTo(object.Matrix());
  ForEachElement(object, [&](const UiElement& element) { element.Prepare(brush); });
}

void PrepareFromTop(const Object* object, Brush& brush) {
  if (!object) return;
  // Goes up before it prepares anything, so that the outermost object's changes reach the brush
  // first.
  PrepareFromTop(object->ParentPointer(), brush);
  Prepare(*object, brush);
}

// The brush is taken by value: what an object changes holds for its own branch and does not leak
// to its siblings.
void PaintBranch(const Object& object, Brush brush) {
  if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  Prepare(object, brush);
  if (brush.IsInvisible()) return;
  ForEachElement(object, [&](UiElement& element) { Guarded(&element, [&] { element.Paint(brush); }); });
  for (const Object* child : object.ChildList()) {
    if (StaysInLayer(*child)) PaintBranch(*child, brush);
  }
}

/// Whether the object and all above it let the pointer in.
bool Admits(const Object& object, const PointerRay& ray) {
  bool admits = true;
  // Climbs past the top of the layer, so a mask or group above a nested canvas still counts.
  for (const Object* holder = &object; holder && admits; holder = holder->ParentPointer()) {
    ForEachElement(*holder, [&](const UiElement& element) {
      const std::optional<Vec2> point = ray.PointOn(*holder);
      admits = admits && point && element.AdmitsPointer(*point);
    });
  }
  return admits;
}

bool IsHit(const Object& object, const PointerRay& ray) {
  bool takesHits = false;
  ForEachElement(object, [&](const UiElement& element) { takesHits |= element.TakesHits(); });
  // The ray is cast only if some enabled element wants hits; the climb through the parents comes
  // last, once the rectangle is known to contain the point.
  const std::optional<Vec2> point = takesHits ? ray.PointOn(object) : std::nullopt;
  return point && BoundsOf(object).Contains(*point) && Admits(object, ray);
}

Object* TopmostHit(Object& object, const PointerRay& ray) {
  // Children are tried from last to first and before their parent, the reverse of painting. They
  // need not lie inside the parent's rectangle to be hit.
  for (auto child = object.ChildList().rbegin(); child != object.ChildList().rend(); ++child) {
    if (Object* hit = StaysInLayer(**child) ? TopmostHit(**child, ray) : nullptr) return hit;
  }
  return IsHit(object, ray) ? &object : nullptr;
}

}  // namespace

CanvasStack::CanvasStack() {
  TheGraphics().AddPainter(this);
  EveryFrame(Phase::Pointer, [this] {
    // Fitted first, so that pointers are routed against the layout for the current screen.
    FitAll();
    router_.RouteFrame();
  });
}

void CanvasStack::FitAll() {
  for (Canvas* canvas : canvases_) canvas->FitToScreen();
}

std::vector<CanvasStack::Layer> CanvasStack::LayersBackToFront() {
  FitAll();
  std::vector<Layer> layers;
  for (const Canvas* canvas : canvases_) {
    const Canvas* root = Canvas::RootOf(*canvas->object).Pointer();
    // With sort order 0 a nested canvas is painted within its parent's branch. With one of its own
    // it still depends on the root being enabled.
    if (root != canvas && (canvas->sortOrder == 0 || !root->IsEnabled())) continue;
    const Ref<Camera> viewer = root->ViewingCamera();
    if (!viewer && root->space != CanvasSpace::Overlay) continue;
    const float distance = viewer ? Distance(viewer->object->Position(), root->object->Position()) : 0;
    layers.push_back({canvas->object, root, canvas->sortOrder, distance});
  }
  std::ranges::stable_sort(layers, {}, [](const Layer& layer) {
    // False sorts before true, so overlays come last and end up in front. The negated distance
    // puts a canvas 10 away (-10) before one 4 away (-4). Full ties keep the order of `canvases_`,
    // which is why the sort must be stable.
    return std::tuple(layer.root->space == CanvasSpace::Overlay, layer.sortOrder, -layer.distance);
  });
  return layers;
}

Ref<Object> CanvasStack::ObjectAt(Vec2 screenPoint) {
  const std::vector<Layer> layers = LayersBackToFront();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (Object* hit = TopmostHit(*layer->top, PointerRay(layer->root, screenPoint))) {
      return hit;
    }
  }
  return {};
}

void CanvasStack::PaintWorld(DrawList& list, const View& view) {
  for (const Layer& layer : LayersBackToFront()) {
    const Ref<Camera> viewer = layer.root->ViewingCamera();
    // A layer is painted only into a view whose clip matrix equals that of its own root's camera.
    if (viewer && viewer->CurrentView().ToClip() == view.ToClip()) PaintLayer(list, layer);
  }
}

void CanvasStack::PaintScreen(DrawList& list) {
  for (const Layer& layer : LayersBackToFront()) {
    if (layer.root->space == CanvasSpace::Overlay) PaintLayer(list, layer);
  }
}

void CanvasStack::PaintLayer(DrawList& list, const Layer& layer) {
  const Canvas& root = *layer.root;
  const float scale = std::abs(root.object->Scale().y);
  if (scale == 0) return;
  Brush brush(list, root.space == CanvasSpace::World ? kWorldPixelsPerUnit : root.ScaleFactor(), scale,
              root.onTop, root.space == CanvasSpace::Overlay);
  // The branch starts at `top`, so the fades and clips of the objects above it are applied here.
  PrepareFromTop(layer.top->ParentPointer(), brush);
  PaintBranch(*layer.top, brush);
  RunState<GlyphAtlas>().Flush();
}

}  // namespace engine
