/*
 * Turns spline control points into render and collision meshes. A frame with `refresh` or
 * `autoRefresh` set calls UpdateMesh, where the makers lay out vertices, texture coordinates and
 * triangles for both sides; Finish then keeps the wanted sides and hands the mesh to SetMesh.
 * Finish also clears `refresh`, so a maker that returns early for lack of a target or points tries
 * again in the next frame.
 */
#include "gameplay/world/spline_mesh_makers.h"

#include "engine/core/core.h"
#include "engine/model/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"

namespace gameplay {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

ENUM(NormalDirection, None, Front, Back, Both);
ENUM(SplineFenceMaker::OffsetDirectionType, LocalDirection, WorldDirection);
COMPONENT(SplineMeshMaker, engine::Component,
          FIELDS(targetMeshFilter, targetSpline, normalDirection, textureUnitSize, refresh, autoRefresh,
                 meshColliderFlag),
          METHODS(UpdateMesh));
COMPONENT(SplineFenceMaker, SplineMeshMaker, FIELDS(fenceHeight, OffsetType));
COMPONENT(SplinePlaneMaker, SplineMeshMaker);

void SplineMeshMaker::OnReset() {
  targetMeshFilter = Get<engine::MeshRenderer>();
  targetSpline = Get<engine::Spline>();
}

// A made mesh is not saved with the file, so it is due again after loading.
void SplineMeshMaker::OnLoaded() { refresh |= targetMeshFilter && !targetMeshFilter->mesh; }

void SplineMeshMaker::OnFrame() {
  if (autoRefresh || refresh) UpdateMesh();
}

void SplineMeshMaker::SetMesh(const std::shared_ptr<Mesh>& mesh) {
  targetMeshFilter->mesh = mesh;
  // Renderer and collider share the one mesh. Clearing the flag later does not take away a
  // collider added earlier.
  if (meshColliderFlag) object->GetOrAdd<engine::MeshCollider>()->SetMesh(mesh);
}

std::vector<Vec3> SplineMeshMaker::ControlPoints() const {
  targetSpline->Refresh();
  std::vector<Vec3> points;
  for (const auto& point : targetSpline->Points()) points.push_back(point->LocalPosition());
  return points;
}

void SplineMeshMaker::Finish(const std::shared_ptr<Mesh>& mesh, const Triangles& front,
                             const Triangles& back) {
  const auto addSide = [&](NormalDirection side, const Triangles& triangles) {
    if (normalDirection != side && normalDirection != NormalDirection::Both) return;
    for (const auto& corners : triangles)
      mesh->indices.insert(mesh->indices.end(), corners.begin(), corners.end());
  };
  addSide(NormalDirection::Front, front);
  addSide(NormalDirection::Back, back);
  // One normal goes to each vertex, so the positions must be complete by now; a fence is lit like
  // level ground too.
  mesh->normals.assign(mesh->positions.size(), engine::kUp);
  mesh->Commit();
  SetMesh(mesh);
  refresh = false;
}

Vec3 SplineFenceMaker::HeighOffset() const {
  return (OffsetType == OffsetDirectionType::WorldDirection ? engine::kUp : targetSpline->object->Up()) *
         fenceHeight;
}

void SplineFenceMaker::UpdateMesh() {
  if (!targetMeshFilter || !targetSpline) return;
  std::vector<Vec3> posts = ControlPoints();
  if (posts.size() < 2) return;
  // The first post is repeated to close the ring: four posts give five pairs of vertices and four
  // panels.
  if (targetSpline->closed) posts.push_back(posts.front());

  const auto mesh = std::make_shared<Mesh>();
  // Feet get even indices and tops odd ones; the steps below rely on that.
  for (const Vec3& post : posts) mesh->positions.insert(mesh->positions.end(), {post, post + HeighOffset()});
  mesh->uvs.emplace_back(0);
  for (size_t i = 1; i < mesh->positions.size(); ++i) {
    const Vec3 step = mesh->positions[i] - mesh->positions[i - 1];
    const Vec2 covered = Vec2(engine::Length(engine::Flat(step)), step.y) / textureUnitSize;
    // Width adds up along the fence, while height starts from 0 at each foot. Upright posts 3
    // apart and 2 high, with a unit of 1, give (0, 0), (0, 2), (3, 0), (3, 2).
    mesh->uvs.emplace_back(mesh->uvs.back().x + covered.x, i % 2 == 1 ? covered.y : 0);
  }

  Triangles front, back;
  for (std::uint32_t foot = 0; foot + 2 < mesh->positions.size(); foot += 2) {
    front.insert(front.end(), {{foot, foot + 1, foot + 3}, {foot, foot + 3, foot + 2}});
    back.insert(back.end(), {{foot, foot + 3, foot + 1}, {foot, foot + 2, foot + 3}});
  }
  Finish(mesh, front, back);
}

void SplinePlaneMaker::UpdateMesh() {
  if (!targetMeshFilter || !targetSpline) return;
  const auto mesh = std::make_shared<Mesh>();
  mesh->positions = ControlPoints();
  if (mesh->positions.size() < 3) return engine::LogError("Point Count Limit Large Than 2");
  for (const Vec3& point : mesh->positions) mesh->uvs.push_back(Vec2(point.x, point.z) / textureUnitSize);

  Triangles front, back;
  // Four points give (0, 1, 2) and (0, 2, 3). The triangles share point 0, so the fan suits an
  // outline that is visible in full from there, as a convex one is.
  for (std::uint32_t k = 1; k + 1 < mesh->positions.size(); ++k) {
    front.push_back({0, k, k + 1});
    back.push_back({k + 1, k, 0});
  }
  Finish(mesh, front, back);
}

}  // namespace gameplay
