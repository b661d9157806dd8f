#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/edit_step.h"

namespace engine {
struct Mesh;
class MeshRenderer;
class Spline;
}  // namespace engine

namespace gameplay {

/// Bit flags: which sides of a surface get triangles.
enum class NormalDirection { None = 0, Front = 1, Back = 2, Both = 3 };

/// Turns a spline's control points into a mesh on the same object, on its first frame and when asked.
class SplineMeshMaker : public engine::Component, public engine::EditStepListener {
 public:
  engine::Ref<engine::MeshRenderer> targetMeshFilter;
  engine::Ref<engine::Spline> targetSpline;
  NormalDirection normalDirection = NormalDirection::Front;
  engine::Vec2 textureUnitSize{1, 1};  ///< the lengths that one repeat of the texture covers
  bool refresh = true;                 ///< rebuild in the next frame
  bool autoRefresh = false;            ///< rebuild in every frame
  bool meshColliderFlag = true;

  virtual void SetMesh(const std::shared_ptr<engine::Mesh>& mesh);
  virtual void UpdateMesh() { refresh = false; }

 protected:
  using Triangles = std::vector<std::array<std::uint32_t, 3>>;

  /// In the space of the spline's object.
  std::vector<engine::Vec3> ControlPoints() const;
  /// Completes a mesh that has its vertices, and hands it over.
  void Finish(const std::shared_ptr<engine::Mesh>& mesh, const Triangles& front, const Triangles& back);

 private:
  void OnReset() override;
  void OnLoaded() override;
  void OnFrame() override;
  void OnEditStep() override { OnFrame(); }
};

/// An upright strip through the points: a fence or a wall.
class SplineFenceMaker : public SplineMeshMaker {
 public:
  enum class OffsetDirectionType { LocalDirection, WorldDirection };

  float fenceHeight = 1;
  OffsetDirectionType OffsetType = OffsetDirectionType::LocalDirection;

  engine::Vec3 HeighOffset() const;
  void UpdateMesh() override;
};

/// A flat fan over the points: a patch of ground.
class SplinePlaneMaker : public SplineMeshMaker {
 public:
  void UpdateMesh() override;
};

}  // namespace gameplay
