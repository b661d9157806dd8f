/*
 * Completes and checks meshes, and prepares two ways of drawing less of them. `Commit` comes
 * first: it brings the vertex lists to one length and measures the bounds, on which the other two
 * methods rely. `CopyWithoutUndersides` builds a second, smaller mesh and commits that in turn.
 * `CutIntoSegments` reorders the mesh's own indices, but only within each sub-mesh, so the
 * sub-meshes' runs stay valid.
 */
#include "engine/model/mesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

/// Fewer triangles than this are drawn whole at little cost, and a draw for each segment would cost more.
constexpr std::size_t kFewestToCut = 512;

void CheckIndices(const Mesh& mesh) {
  const auto missesVertex = [&](std::uint32_t index) { return index >= mesh.positions.size(); };
  const auto overruns = [&](const SubMesh& run) {
    // Added as `size_t`, since a sum in 32 bits could wrap round to a small number and pass the
    // check.
    return std::size_t{run.firstIndex} + run.indexCount > mesh.indices.size();
  };
  if (mesh.indices.size() % 3 != 0 || std::ranges::any_of(mesh.indices, missesVertex) ||
      std::ranges::any_of(mesh.subMeshes, overruns)) {
    throw std::out_of_range(fmt::format("the indices of mesh '{}' do not fit its vertices", mesh.name));
  }
}

// The cross product is as long as twice the triangle's area, so large triangles weigh more in the
// normals of the vertices they share. The loop reads whole triangles, so `CheckIndices` has to run
// first.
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
  segments.clear();
  // A lone main sub-mesh is everything, however many indices there are by now.
  if (subMeshes.size() <= 1) {
    // Adds the main sub-mesh where there is none. An existing one keeps its `firstIndex`, and
    // `CheckIndices` throws if that is not 0.
    subMeshes.resize(1);
    subMeshes.front().indexCount = static_cast<std::uint32_t>(indices.size());
  }
  CheckIndices(*this);
  // Normals are made anew only when their number does not fit. Whoever moves vertices without
  // changing their number must clear the normals to have them follow.
  if (normals.size() != positions.size()) normals = SmoothNormals(*this);
  uvs.resize(positions.size(), Vec2{0});
  colors.resize(positions.size(), kWhite);
  finishes.resize(positions.size());

  // Starts from a real vertex and not from zero, or the box of a mesh far from the origin would
  // reach back to it.
  boundsMin = boundsMax = positions.empty() ? Vec3{0} : positions.front();
  for (Vec3 position : positions) {
    boundsMin = glm::min(boundsMin, position);
    boundsMax = glm::max(boundsMax, position);
  }
  for (SubMesh& part : subMeshes) {
    const std::span run(indices.begin() + part.firstIndex, part.indexCount);
    // An empty run has no first vertex to start from, so it takes the box of the whole mesh.
    if (run.empty()) {
      part.boundsMin = boundsMin;
      part.boundsMax = boundsMax;
      continue;
    }
    part.boundsMin = part.boundsMax = positions[run.front()];
    for (std::uint32_t index : run) {
      part.boundsMin = glm::min(part.boundsMin, positions[index]);
      part.boundsMax = glm::max(part.boundsMax, positions[index]);
    }
  }
  ++version;
}

void Mesh::CopyWithoutUndersides() {
  fromAbove.reset();
  undersidesTop = -FLT_MAX;
  auto copy = std::make_shared<Mesh>();
  copy->name = name;
  copy->cores = cores;
  // The new number of each vertex, or `UINT32_MAX` while it has not been copied. Vertices that
  // only undersides use are left out, and shared ones stay shared.
  std::vector<std::uint32_t> renumbered(positions.size(), UINT32_MAX);
  const auto keep = [&](std::uint32_t index) {
    if (renumbered[index] == UINT32_MAX) {
      renumbered[index] = static_cast<std::uint32_t>(copy->positions.size());
      copy->positions.push_back(positions[index]);
      copy->normals.push_back(normals[index]);
      copy->uvs.push_back(uvs[index]);
      copy->colors.push_back(colors[index]);
      copy->finishes.push_back(finishes[index]);
    }
    copy->indices.push_back(renumbered[index]);
  };
  for (const SubMesh& part : subMeshes) {
    // Added even if all its triangles go, so that sub-meshes keep their positions in the list and
    // the copied cores still refer to the right ones.
    SubMesh& kept = copy->subMeshes.emplace_back(part.slot, static_cast<std::uint32_t>(copy->indices.size()));
    for (std::uint32_t i = part.firstIndex; i + 3 <= part.firstIndex + part.indexCount; i += 3) {
      const std::span corners(indices.begin() + i, 3);
      const Vec3 a = positions[corners[0]];
      const Vec3 out = glm::cross(positions[corners[1]] - a, positions[corners[2]] - a);
      // True within about 0.8 degrees of straight down. A triangle without area has a zero `out`,
      // fails the strict comparison and is kept.
      if (out.y < -0.9999f * glm::length(out)) {
        for (std::uint32_t corner : corners) undersidesTop = std::max(undersidesTop, positions[corner].y);
      } else {
        for (std::uint32_t corner : corners) keep(corner);
      }
    }
    kept.indexCount = static_cast<std::uint32_t>(copy->indices.size()) - kept.firstIndex;
  }
  // Nothing faced down, so a copy would gain nothing: `fromAbove` stays empty.
  if (copy->indices.size() == indices.size()) return;
  copy->Commit();
  fromAbove = std::move(copy);
}

void Mesh::CutIntoSegments(float side) {
  segments.clear();
  const Vec3 size = boundsMax - boundsMin;
  // Written as a negation so that NaN is turned away as well. With a `side` of 10, a mesh 20
  // across stays whole and one 25 across may be cut.
  if (!(side > 0) || std::max(size.x, size.z) <= 2 * side || TriangleCount() < kFewestToCut) return;
  for (std::uint32_t index = 0; index < subMeshes.size(); ++index) {
    const SubMesh& part = subMeshes[index];
    const auto first = indices.begin() + part.firstIndex;
    const std::span triangles(first, first + part.indexCount);
    const auto seeThrough = [&](std::uint32_t vertex) { return colors[vertex].a < 1; };
    if (part.slot == SubMesh::kGlass || std::ranges::any_of(triangles, seeThrough)) continue;
    // By the square of each triangle's middle, in the order in which they were within it.
    std::map<std::pair<long, long>, std::vector<std::uint32_t>> squares;
    for (std::size_t corner = 0; corner < triangles.size(); corner += 3) {
      const Vec3 middle = (positions[triangles[corner]] + positions[triangles[corner + 1]] +
                           positions[triangles[corner + 2]]) /
                          3.f;
      // The middle decides, so a triangle that straddles squares belongs to just one. With `side`
      // 10, a middle 23.4 from the low edge falls in square 2.
      const std::pair square(std::lround(std::floor((middle.x - boundsMin.x) / side)),
                             std::lround(std::floor((middle.z - boundsMin.z) / side)));
      std::vector<std::uint32_t>& into = squares[square];
      into.insert(into.end(), triangles.begin() + std::ptrdiff_t(corner),
                  triangles.begin() + std::ptrdiff_t(corner + 3));
    }
    // The squares hold copies of the indices, so the run can be overwritten in place, one square
    // after another.
    auto next = first;
    for (const auto& [square, inside] : squares) {
      Segment segment{index, static_cast<std::uint32_t>(next - indices.begin()),
                      static_cast<std::uint32_t>(inside.size()), positions[inside.front()],
                      positions[inside.front()]};
      // Measured from the vertices and not from the square, as triangles can reach beyond its
      // edges.
      for (const std::uint32_t vertex : inside) {
        segment.boundsMin = glm::min(segment.boundsMin, positions[vertex]);
        segment.boundsMax = glm::max(segment.boundsMax, positions[vertex]);
      }
      next = std::ranges::copy(inside, next).out;
      segments.push_back(segment);
    }
  }
}

}  // namespace engine
