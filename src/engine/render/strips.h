#pragma once

#include <deque>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// An unlit band through points, always turned to the camera: a rope, a route.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;  // in the object's space
  float width = 0.1f;
  Color color = kWhite;

  Extent WorldExtent() const override;
  void AddTo(ViewPlanner& planner) const override;
};

/// Tracks laid on the ground point by point, in world space: skid marks, furrows. The oldest fade away.
class GroundStrip : public Renderer {
 public:
  static constexpr int kNewStrip = -1;

  float width = 0.3f;
  Color color{0.1f, 0.1f, 0.12f, 0.7f};
  std::shared_ptr<Texture> texture;  // u runs across the strip; v repeats once in each width of its length
  int capacity = 1024;               // points
  float lift = 0.06f;                // above the ground, to clear road markings

  /// Continues the strip that ends at `previous`, or starts one. Returns the new point's number.
  int Add(Vec3 point, Vec3 normal, float intensity, int previous = kNewStrip);

  Extent WorldExtent() const override { return extent_; }
  void AddTo(ViewPlanner& planner) const override;

 private:
  struct Point {
    Vec3 middle;
    Vec3 toEdge{0};
    float intensity = 1;
    float travelled = 0;
    int previous = kNewStrip;
  };

  bool Holds(int number) const { return number >= first_ && number - first_ < std::ssize(points_); }

  std::deque<Point> points_;
  int first_ = 0;  // the number of the oldest point that is kept
  Extent extent_;
};

}  // namespace engine
