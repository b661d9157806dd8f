#include "engine/model/mesh.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

void CheckIndices(const Mesh& mesh) {
  const auto missesVertex = [&](std::uint32_t index) { return index >= mesh.positions.size(); };
  const auto overruns = [&](const SubMesh& run) {
    return std::size_t{run.firstIndex} + run.indexCount > mesh.indices.size();
  };
  if (mesh.indices.size() % 3 != 0 || std::ranges::any_of(mesh.indices, missesVertex) ||
      std::ranges::any_of(mesh.subMeshes, overruns)) {
    throw std::out_of_range(fmt::format("the indices of mesh '{}' do not fit its vertices", mesh.name));
  }
}

std::vector<Vec3> SmoothNormals(const Mesh& mesh) {
  std::vector<Vec3> normals(mesh.positions.size(), Vec3{0});
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const Vec3 area =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    for (std::uint32_t corner : {a, b, c}) normals[corner] += area;
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
  return normals;
}

}  // namespace

void Mesh::Commit() {
  // A lone main sub-mesh is everything, however many indices there are by now.
  if (subMeshes.size() <= 1) {
    subMeshes.resize(1);
    subMeshes.front().indexCount = static_cast<std::uint32_t>(indices.size());
  }
  CheckIndices(*this);
  if (normals.size() != positions.size()) normals = SmoothNormals(*this);
  uvs.resize(positions.size(), Vec2{0});
  colors.resize(positions.size(), kWhite);
  finishes.resize(positions.size());

  boundsMin = boundsMax = positions.empty() ? Vec3{0} : positions.front();
  for (Vec3 position : positions) {
    boundsMin = glm::min(boundsMin, position);
    boundsMax = glm::max(boundsMax, position);
  }
  ++version;
}

}  // namespace engine
