#pragma once

#include "engine/core/component.h"
#include "engine/ui/box.h"

namespace engine {

class Brush;

/// A component that takes part in drawing a canvas or in finding what a pointer is on.
class UiElement : public Component {
 public:
  /// Changes how this object and all below it are drawn.
  virtual void Prepare(Brush& /*brush*/) const {}
  virtual void Paint(const Brush& /*brush*/) {}
  /// Whether a pointer inside the object's rectangle lands on the object.
  virtual bool TakesHits() const { return false; }
  /// Whether a pointer at that point of the object's own space may land on the object or below it.
  virtual bool AdmitsPointer(Vec2 /*point*/) const { return true; }
};

/// Has a size of its own, to which a SizeFitter can fit the rectangle.
class Measurable {
 public:
  /// `width` is what the rectangle offers, or infinity.
  virtual Vec2 NaturalSize(float width) = 0;

 protected:
  ~Measurable() = default;
};

/// Fades, disables or makes untouchable everything on and below its object.
class CanvasGroup : public UiElement {
 public:
  float alpha = 1;
  bool interactable = true;  ///< false disables the controls, which still stop the pointer
  bool takesHits = true;     ///< false lets the pointer through

  void Prepare(Brush& brush) const override;
  bool AdmitsPointer(Vec2) const override { return takesHits; }
};

/// Shows, and lets the pointer reach, only what lies inside the object's rectangle.
class Mask : public UiElement {
 public:
  float corner = 0;  ///< radius; half the side makes a circle

  void Prepare(Brush& brush) const override;
  bool AdmitsPointer(Vec2 point) const override;
};

/// Calls `action` on the object's enabled elements. The action must not add or remove components.
template <class Action>
void ForEachElement(const Object& object, Action&& action) {
  for (Component* component : object.ComponentList()) {
    if (!component->IsEnabled()) continue;
    if (auto* element = Cast<UiElement>(component)) action(*element);
  }
}

}  // namespace engine
