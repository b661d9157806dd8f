#pragma once

#include "engine/core/component.h"
#include "engine/render/view.h"

namespace engine {

class ViewPlanner;

/// A component that wants to know when a renderer on its object comes into or leaves the view of the cameras.
class VisibilityListener {
 public:
  virtual void OnVisibilityChanged(bool visible) = 0;

 protected:
  ~VisibilityListener() = default;
};

/// The base of all that shows in the world.
class Renderer : public Component {
 public:
  virtual Extent WorldExtent() const = 0;
  /// Whether a camera on the screen sees it now, or comes within `margin` of it. Nothing needs to be drawn.
  bool IsInView(float margin = 0) const;

  /// Adds itself to a view that takes its layer.
  virtual void AddTo(ViewPlanner& planner) const = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Graphics;
  void NoteVisible(bool visible);

  size_t listedAt_ = 0;
  bool visible_ = false;
};

}  // namespace engine
