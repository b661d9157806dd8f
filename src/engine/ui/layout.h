#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/rect.h"

namespace engine {

/// Sizes or places rectangles late in every frame.
class LayoutRule : public Component {
 public:
  /// Applies the rule now; true when that changed a size.
  virtual bool Apply() = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Applies all layout rules now, for code that cannot wait for the frame's end.
void SettleLayouts();

/// Tells the parent's layout group how to treat this object.
class LayoutElement : public Component {
 public:
  float minWidth = 0;  ///< the size in a line, when above 0; otherwise the Rect keeps its own
  float minHeight = 0;
  float grow = 0;  ///< its weight when the line's spare length is shared out
  bool ignoreLayout = false;
};

/// Places the active children that have a Rect.
class LayoutGroup : public LayoutRule, public Measurable {
 public:
  Padding padding;
  Align align = Align::Center;

 protected:
  struct Item {
    Rect* rect;
    Vec2 size;
    float grow;
  };

  const std::vector<Item>& Items();
  /// The rectangle less its padding.
  Box2 Room() const;
  /// True when the size changed.
  static bool Place(Rect& rect, Vec2 topLeft, Vec2 size);

 private:
  std::vector<Item> items_;
};

/// A row from left to right, or a column from the top down.
class LineLayout : public LayoutGroup {
 public:
  UiAxis axis = UiAxis::Horizontal;
  float spacing = 0;
  bool stretch = false;  ///< makes the children as broad as the line

  bool Apply() override;
  Vec2 NaturalSize(float) override { return Extent(Items()) + padding.Total(); }

 private:
  Vec2 Extent(const std::vector<Item>& items) const;
};

/// Equal cells, filled line by line from the upper left.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  UiAxis axis = UiAxis::Horizontal;  ///< Horizontal fills rows, Vertical columns
  int perLine = 0;                   ///< 0 for as many as fit

  bool Apply() override;
  Vec2 NaturalSize(float) override { return Extent(Items().size()) + padding.Total(); }

 private:
  int CellsPerLine() const;
  Vec2 Extent(size_t count) const;
};

/// Gives the rectangle the natural size of the text, image or layout group on its object.
class SizeFitter : public LayoutRule {
 public:
  bool width = false;
  bool height = false;

  bool Apply() override;
};

}  // namespace engine
