#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

class Camera;
class Rect;

enum class CanvasSpace {
  Overlay,  ///< over everything; world x and y are screen pixels
  Camera,   ///< fills a camera's view, behind whatever is nearer than `distance`
  World,    ///< stands where its object does, at its Rect's size
};

/// The root of some UI. Below it, sibling order is draw order and hit order. A canvas inside another only
/// gives its branch a sort order of its own.
class Canvas : public Component {
 public:
  CanvasSpace space = CanvasSpace::Overlay;
  int sortOrder = 0;   ///< higher is on top; among equals, the one enabled last. Inside another, 0 is none
  Ref<Camera> camera;  ///< by default the main one
  float distance = 10;
  bool onTop = false;  ///< outside the overlay: shows through whatever stands before it

  /// The outermost canvas on or above the object; empty when there is none.
  static Ref<Canvas> RootOf(const Object& object);
  /// The camera that shows this canvas; empty on the overlay.
  Ref<Camera> ViewingCamera() const;
  /// Screen pixels in one unit.
  float ScaleFactor() const;
  /// Sizes and places a root canvas for the screen as it is now. The engine does so in every frame.
  void FitToScreen();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Rect> rect_;
  std::optional<std::uint32_t> fittedPose_;
  float fittedFactor_ = 0;
};

/// Scales the canvas on its object with the screen.
class CanvasScaler : public Component {
 public:
  /// Which side of the reference the screen matches. Under `Whole` all of it is in view, at any shape.
  enum class Match { Whole, Width, Height };

  Vec2 referenceResolution{1280, 720};
  Match match = Match::Whole;

  float FactorFor(Vec2 screen) const;
};

// Between the screen (pixels from the lower left) and the own space of an object on any kind of canvas.

/// Nothing when the object is scaled to 0, seen edge-on or behind the camera.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);
Vec2 LocalToScreen(const Object& object, Vec2 localPoint);
/// The middle of the object's rectangle on the screen.
Vec2 ScreenCenterOf(const Object& object);

}  // namespace engine
