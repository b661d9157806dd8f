#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/events.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns each frame's touches and mouse moves into the events of the pointer listeners.
class PointerRouter {
 public:
  void RouteFrame();

 private:
  struct Pointer {
    PointerEvent event;
    std::vector<Ref<Object>> hovered;  // the object that was hit, and all above it
    Ref<Object> pressed, clickable, draggable;
  };

  void Route(const TouchEvent& touch);
  void RouteMouse();
  static void MoveTo(Pointer& pointer, Vec2 position);
  static void Hover(Pointer& pointer, const Ref<Object>& hit);
  static void Press(Pointer& pointer);
  static void Drag(Pointer& pointer);
  static void Release(Pointer& pointer, bool cancelled);

  std::map<int, Pointer> pointers_;
  std::optional<Vec2> mouse_;
};

}  // namespace engine
