#pragma once

#include "engine/core/math.h"

// The words in which the content places things on a canvas.
namespace engine {

class Data;

enum class UiAxis { Horizontal, Vertical };

/// The index of the axis in a vector: `size[IndexOf(axis)]`.
constexpr int IndexOf(UiAxis axis) { return static_cast<int>(axis); }

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for BottomLeft to (1, 1) for TopRight.
constexpr Vec2 ShareOf(Align align) {
  const int place = static_cast<int>(align);
  return Vec2(place % 3, 2 - place / 3) * 0.5f;
}

/// The part of its parent that a rectangle holds on to, in shares of the parent's size. Written as an Align
/// name, as Fill, FillWidth, FillHeight, FillTop, FillBottom, FillLeft or FillRight, as a point `[x, y]`,
/// or as `[left, bottom, right, top]`.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static Anchors At(Align align) { return {ShareOf(align), ShareOf(align)}; }
  static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
  static Anchors FromData(const Data& data);
  Data ToData() const;
  bool operator==(const Anchors&) const = default;
};

/// Inner margins. Written as one number, as `[x, y]` or as `[left, bottom, right, top]`.
struct Padding {
  float left = 0, bottom = 0, right = 0, top = 0;

  /// Both margins of each axis together.
  Vec2 Total() const { return {left + right, bottom + top}; }
  static Padding FromData(const Data& data);
  Data ToData() const;
};

}  // namespace engine
