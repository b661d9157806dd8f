/*
 * Merges separate solids into one shaded mesh. Bake hands each piece to a Baker, which appends
 * vertices to the mesh and returns an index per corner. The indices wait in lists by slot name,
 * since a sub-mesh takes one unbroken run of indices while the pieces of a slot may be scattered.
 * Cores follow in a second pass, because they refer to a sub-mesh by its number, which is known
 * once the lists are laid out.
 */
#include "engine/model/piece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "engine/model/shapes.h"

namespace engine::model {
namespace {

/// Long meshes, such as roads and rails, are cut into squares of this many metres, so that drawing them, and
/// their shadows, takes only the part that can show.
constexpr float kSegmentSide = 20;
/// How wide, in its two wider directions, the smallest convex piece is that is kept as what hides the rest.
constexpr float kLeastCoreWidth = 1;

// Sums over the triangles that share a face index. For a flat face, `area` ends up twice as long
// as the face is large, which does no harm as it serves for directions and weights.
struct Face {
  Vec3 area{0};  // along the normal
  Vec3 normal{0};
  Vec3 cornerSum{0};
};

// What corners in one place must have in common, to the last bit, to share a vertex.
struct Vertex {
  Vec3 normal;
  Vec2 uv;
  Color color;

  bool operator==(const Vertex&) const = default;
};

// Ties go to y first and then to z, so (1, 1, 0) gives (0, 1, 0). Even a zero vector gives an axis
// of length one.
Vec3 NearestAxis(Vec3 direction) {
  const Vec3 size = glm::abs(direction);
  const int axis = size.y >= std::max(size.x, size.z) ? 1 : size.x > size.z ? 0 : 2;
  Vec3 nearest{0};
  nearest[axis] = std::copysign(1.0f, direction[axis]);
  return nearest;
}

/// Turns the corners of one piece into shared vertices of a mesh.
class Baker {
 public:
  // Keeps references into the piece, which must outlive the Baker. The little taken off the cosine
  // lets faces that meet at just the crease angle blend despite rounding: for 60 degrees the limit
  // is 0.4999, not 0.5.
  explicit Baker(const Piece& piece)
      : solid(piece.solid),
        look(piece.look),
        creaseCosine(std::cos(glm::radians(look.creaseDegrees.value_or(piece.naturalCreaseDegrees))) -
                     1e-4f) {
    MeasureFaces();
  }

  /// Adds the vertices to the mesh and returns the index of each corner's.
  std::vector<std::uint32_t> AddTo(Mesh& mesh) const {
    std::vector<std::uint32_t> indices(solid.corners.size());
    const std::vector<std::size_t> order = CornersByPlace();
    std::vector<Vertex> verticesHere;
    for (auto first = order.begin(); first != order.end();) {
      const Vec3 place = solid.corners[*first].at;
      const auto last =
          std::find_if(first + 1, order.end(), [&](auto i) { return solid.corners[i].at != place; });
      const std::span meeting(first, last);
      verticesHere.clear();
      for (std::size_t corner : meeting) {
        const Vertex vertex = VertexOf(solid.corners[corner], meeting);
        const auto known = std::ranges::find(verticesHere, vertex);
        // The mesh grows after the whole place is done, so its size plus the offset is where the
        // vertex will land, known or new. With 100 positions in the mesh, the third distinct
        // vertex here gets 102.
        indices[corner] = static_cast<std::uint32_t>(mesh.positions.size() + (known - verticesHere.begin()));
        if (known == verticesHere.end()) verticesHere.push_back(vertex);
      }
      for (const Vertex& vertex : verticesHere) Append(mesh, place, vertex);
      first = last;
    }
    return indices;
  }

 private:
  void MeasureFaces() {
    faces.resize(solid.faceRows.size());
    for (std::size_t i = 0; i < solid.corners.size(); i += 3) {
      const Vec3 a = solid.corners[i].at, b = solid.corners[i + 1].at, c = solid.corners[i + 2].at;
      Face& face = faces[solid.corners[i].face];
      face.area += glm::cross(b - a, c - a);
      face.cornerSum += a + b + c;
    }
    for (Face& face : faces) face.normal = UnitOrUp(face.area);
  }

  // A face without area has no direction, and normalizing zero would give NaN.
  static Vec3 UnitOrUp(Vec3 area) { return glm::length(area) > 0 ? glm::normalize(area) : Vec3{0, 1, 0}; }

  std::vector<std::size_t> CornersByPlace() const {
    std::vector<std::size_t> order(solid.corners.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t i) {
      const Vec3 at = solid.corners[i].at;
      // The index as last key keeps corners in one place in their original order, so a face's
      // corners that were listed together stay together, as NormalOf needs.
      return std::tuple(at.x, at.y, at.z, i);
    });
    return order;
  }

  /// Faces count by their area, so that a large one stays flat and the bevel beside it takes the curve.
  Vec3 NormalOf(const Face& own, std::span<const std::size_t> meeting) const {
    Vec3 sum{0};
    const Face* previous = nullptr;
    for (std::size_t corner : meeting) {
      const Face& face = faces[solid.corners[corner].face];
      // A face can have two triangles at this place; comparing with the previous one makes it
      // count once.
      if (&face != previous && glm::dot(face.normal, own.normal) >= creaseCosine) sum += face.area;
      previous = &face;
    }
    return UnitOrUp(sum);
  }

  Color ColorOf(const Solid::Corner& corner, Vec3 normal) const {
    Color color = corner.color;
    if (look.bands) {
      // Rows before `from` come out negative and need their own test, since -2 % 2 is 0 as well.
      // From 1 and every 2 colours rows 1, 3 and 5.
      const int row = solid.faceRows[corner.face] - look.bands->from;
      if (row >= 0 && row % look.bands->every == 0) color = look.bands->color;
    }
    // Uses the smoothed normal, so the colour fades in round a curve: nothing until the normal
    // dips by 0.1, half at 0.4, all of it at 0.7.
    if (look.underside) color = Lerp(color, *look.underside, glm::smoothstep(0.1f, 0.7f, -normal.y));
    if (!look.vary) return color;
    // The noise is taken at a point common to the face, so its corners brighten or darken
    // together.
    const float brightness = 1 + *look.vary * Noise(faces[corner.face].cornerSum, 0);
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
  }

  Vertex VertexOf(const Solid::Corner& corner, std::span<const std::size_t> meeting) const {
    const Face& face = faces[corner.face];
    const Vec3 normal = NormalOf(face, meeting);
    // Projects along the face's own normal, not the smoothed one, so that a face's corners share
    // one projection and its texture is not torn.
    const Vec2 uv = solid.hasUvs ? corner.uv : SeenFrom(NearestAxis(face.normal), corner.at);
    return {normal, uv, ColorOf(corner, normal)};
  }

  void Append(Mesh& mesh, Vec3 place, const Vertex& vertex) const {
    mesh.positions.push_back(place);
    mesh.normals.push_back(vertex.normal);
    mesh.uvs.push_back(vertex.uv);
    mesh.colors.push_back(vertex.color);
    mesh.finishes.push_back(look.finish.value_or(Finish{}));
  }

  const Solid& solid;
  const Look& look;
  float creaseCosine;
  std::vector<Face> faces;
};

/// Keeps a convex piece that is large enough across to hide something as one of the mesh's cores.
void AddCore(Mesh& mesh, const Piece& piece, const std::map<std::string, std::uint32_t>& subMeshOfSlot) {
  // The lookup throws for an unknown slot, so Bake must have numbered the slots before it adds
  // cores.
  Core core{{}, subMeshOfSlot.at(piece.look.slot.value_or(""))};
  for (const Solid::Corner& corner : piece.solid.corners) core.points.push_back(corner.at);
  const auto order = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
  std::ranges::sort(core.points, order);
  core.points.erase(std::unique(core.points.begin(), core.points.end()), core.points.end());
  Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const Vec3& point : core.points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // After sorting, the middle entry is the second widest side. A 3 by 2 by 0.1 slab is kept, while
  // a 5 by 0.5 by 0.5 post is dropped.
  std::array<float, 3> sides{high.x - low.x, high.y - low.y, high.z - low.z};
  std::ranges::sort(sides);
  if (sides[1] < kLeastCoreWidth) return;
  core.middle = (low + high) / 2.0f;
  core.radius = glm::length(high - low) / 2;
  mesh.cores.push_back(std::move(core));
}

}  // namespace

// What is already set wins, so groups have to be applied from the innermost outward.
void Look::FillFrom(const Look& group) {
  colored = colored || group.colored;
  if (!underside) underside = group.underside;
  if (!bands) bands = group.bands;
  if (!vary) vary = group.vary;
  if (!creaseDegrees) creaseDegrees = group.creaseDegrees;
  if (!finish) finish = group.finish;
  if (!slot) slot = group.slot;
}

// Without corners the result is inside out, with `low` above `high`.
Extent ExtentOf(const Pieces& pieces) {
  Extent extent{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
  for (const Piece& piece : pieces) {
    for (const Solid::Corner& corner : piece.solid.corners) {
      extent = {glm::min(extent.low, corner.at), glm::max(extent.high, corner.at)};
    }
  }
  return extent;
}

Vec2 SeenFrom(Vec3 facing, Vec3 point) {
  // Looking along y, up has to be another axis, or the cross product would vanish. The point (2,
  // 3, 5) is at (-2, 3) seen from +z and at (2, 5) seen from +y.
  const Vec3 up = facing.y == 0 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
  return {glm::dot(point, glm::cross(facing, up)), glm::dot(point, up)};
}

Mesh Bake(const Pieces& pieces) {
  Mesh mesh;
  std::map<std::string, std::vector<std::uint32_t>> indicesBySlot;
  for (const Piece& piece : pieces) {
    const std::vector<std::uint32_t> added = Baker(piece).AddTo(mesh);
    std::vector<std::uint32_t>& indices = indicesBySlot[piece.look.slot.value_or("")];
    indices.insert(indices.end(), added.begin(), added.end());
  }
  std::map<std::string, std::uint32_t> subMeshOfSlot;
  // The map runs in order of name, so the sub-meshes' order does not depend on that of the pieces.
  for (const auto& [slot, indices] : indicesBySlot) {
    subMeshOfSlot[slot] = static_cast<std::uint32_t>(mesh.subMeshes.size());
    mesh.subMeshes.push_back(
        {slot, static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
  }
  for (const Piece& piece : pieces) {
    if (piece.convex && piece.look.slot != SubMesh::kGlass) AddCore(mesh, piece, subMeshOfSlot);
  }
  mesh.Commit();
  mesh.CutIntoSegments(kSegmentSide);
  return mesh;
}

}  // namespace engine::model
