#include "engine/render/shown_frame.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
/// How far outside the picture a point still counts, in screen points.
constexpr float kEdge = 4;
/// The most vertices of one mesh that are followed; a larger mesh is followed by every so many of its own.
constexpr size_t kMostVertices = 4096;
/// The largest share of a view that is drawn again in part rather than whole.
constexpr float kLargestPart = 0.6f;
/// Boxes of change beyond which they are taken together at once, without looking for the areas that they
/// make up.
constexpr size_t kMostAreasSought = 256;
/// Points around what moved that are drawn again with it, for the smoothing of its edges.
constexpr float kPartMargin = 3;

bool SameView(const View& a, const View& b) {
  return a.eye == b.eye && a.rotation == b.rotation && a.lens == b.lens && a.origin == b.origin &&
         a.size == b.size;
}

/// Screen points for each radian that the eye turns, about the middle of the picture.
float PointsPerRadian(const View& view) {
  return view.lens.orthographic ? 0 : view.size.y / 2 / std::tan(glm::radians(view.lens.fieldOfView) / 2);
}

/// Whether two lists draw alike; with a `slack`, their points may lie that far apart.
bool SameList(const DrawList& a, const DrawList& b, std::span<const uint32_t> keptTextures, float slack = 0) {
  const auto sameVertex = [slack](const DrawVertex& x, const DrawVertex& y) {
    return x.uv == y.uv && x.color == y.color && x.position.z == y.position.z &&
           std::abs(x.position.x - y.position.x) < slack && std::abs(x.position.y - y.position.y) < slack;
  };
  const bool sameVertices = slack > 0 ? std::ranges::equal(a.Vertices(), b.Vertices(), sameVertex)
                                      : a.Vertices().size() == b.Vertices().size() &&
                                            (a.Vertices().empty() ||  // an empty list may have no storage
                                             std::memcmp(a.Vertices().data(), b.Vertices().data(),
                                                         std::span(a.Vertices()).size_bytes()) == 0);
  return sameVertices && a.Indices() == b.Indices() && a.Batches() == b.Batches() &&
         std::ranges::equal(keptTextures, b.TextureVersions());
}

bool SameMaterial(const Material& a, const Material& b) {
  return a.shading == b.shading && a.color == b.color && a.texture == b.texture && a.tiling == b.tiling &&
         a.offset == b.offset && a.worldMapped == b.worldMapped && a.gloss == b.gloss && a.glow == b.glow &&
         a.twoSided == b.twoSided;
}

bool IsOnPicture(Vec3 seen, const View& view, float edge) {
  return seen.z >= view.lens.nearClip && glm::all(glm::greaterThanEqual(Vec2(seen), view.origin - edge)) &&
         glm::all(glm::lessThanEqual(Vec2(seen), view.origin + view.size + edge));
}

/// How far a point moved on the screen: nothing when it shows in neither picture, and without end when it
/// came out from behind the eye.
float Shift(Vec3 before, Vec3 after, const View& seenBefore, const View& seenAfter) {
  const Vec3 from = seenBefore.WorldToScreen(before);
  const Vec3 to = seenAfter.WorldToScreen(after);
  if (!IsOnPicture(from, seenBefore, kEdge) && !IsOnPicture(to, seenAfter, kEdge)) return 0;
  if (from.z < seenBefore.lens.nearClip || to.z < seenAfter.lens.nearClip) return kFar;
  return Distance(Vec2(from), Vec2(to));
}

std::array<Vec3, 9> BoxPoints(Vec3 min, Vec3 max) {
  const Extent box{(min + max) * 0.5f, (max - min) * 0.5f};
  std::array<Vec3, 9> points;
  std::ranges::copy(box.Corners(), points.begin());
  points.back() = box.middle;
  return points;
}

bool IsWhollyOnPicture(const MeshDraw& draw, const View& view) {
  return std::ranges::all_of(BoxPoints(draw.mesh->boundsMin, draw.mesh->boundsMax), [&](Vec3 point) {
    return IsOnPicture(view.WorldToScreen(Vec3(draw.toWorld * Vec4(point, 1))), view, 0);
  });
}

}  // namespace

ShownFrame::Change ShownFrame::Compare(std::span<const ViewPlan> views, const DrawList& screen,
                                       glm::ivec2 size, float smallestMove) {
  if (!kept_ || kept_->size != size || kept_->views.size() != views.size()) return Change::All;
  smallestMove_ = smallestMove;
  partAreas_.clear();
  skyMoved_ = false;
  for (size_t index = 0; index < views.size(); ++index) {
    if (ViewDiffers(kept_->views[index], views[index], kept_->paintedTextures[index])) return Change::All;
  }
  if (!partAreas_.empty() || skyMoved_) {
    const ViewPlan& before = kept_->views.front();
    const Vec2 margin(kPartMargin);
    for (Area& area : partAreas_) {
      area = {glm::max(area.min - margin, before.view.origin),
              glm::min(area.max + margin, before.view.origin + before.view.size)};
    }
    JoinMeeting(partAreas_);
    partArea_ = {};
    float covered = 0;
    for (const Area& area : partAreas_) {
      partArea_ = partArea_.Joined(area);
      const Vec2 part = glm::max(area.max - area.min, Vec2(0));
      covered += part.x * part.y;
    }
    if (views.size() > 1 || covered > kLargestPart * before.view.size.x * before.view.size.y)
      return Change::All;
    FindScreenChanges(screen, size);
    part_ = views.front();
    part_.view = before.view;
    if (!skyMoved_) part_.cloudDrift = before.cloudDrift;
    if (part_.shadow) {
      part_.shadow->toClip = before.shadow->toClip;
      part_.shadow->reach = before.shadow->reach;
      part_.shadow->texelSize = before.shadow->texelSize;
      part_.shadow->circleMiddle = before.shadow->circleMiddle;
      part_.shadow->circleScale = before.shadow->circleScale;
    }
    return Change::Part;
  }
  if (SameList(kept_->screen, screen, kept_->screenTextures, smallestMove)) return Change::None;
  FindScreenChanges(screen, size);
  return Change::Screen;
}

void ShownFrame::FindScreenChanges(const DrawList& screen, glm::ivec2 size) {
  screenAreas_.clear();
  const DrawList& kept = kept_->screen;
  const Area everywhere{Vec2(0), Vec2(size)};
  if (kept.Vertices().size() != screen.Vertices().size() || kept.Indices() != screen.Indices() ||
      kept.Batches() != screen.Batches()) {
    screenAreas_.push_back(everywhere);
    return;
  }
  // Each triangle that changed, where it was and is. A triangle looks alike when its corners do, unless its
  // picture changed.
  const std::vector<uint32_t> textures = screen.TextureVersions();
  const std::vector<uint32_t>& indices = screen.Indices();
  const auto same = [&](uint32_t vertex) {
    return std::memcmp(&kept.Vertices()[vertex], &screen.Vertices()[vertex], sizeof(DrawVertex)) == 0;
  };
  for (size_t batch = 0; batch < screen.Batches().size(); ++batch) {
    const DrawList::Batch& drawn = screen.Batches()[batch];
    const bool repainted = kept_->screenTextures[batch] != textures[batch];
    for (size_t index = drawn.firstIndex; index + 2 < drawn.firstIndex + drawn.indexCount; index += 3) {
      const std::span corners(&indices[index], 3);
      if (!repainted && std::ranges::all_of(corners, same)) continue;
      Area area;
      for (const uint32_t corner : corners) {
        area = area.Joined(Vec2(kept.Vertices()[corner].position))
                   .Joined(Vec2(screen.Vertices()[corner].position));
      }
      screenAreas_.push_back(area);
    }
  }
  JoinMeeting(screenAreas_);
  // Whole points, with one more about them for the pixels that a slanting edge touches.
  for (Area& area : screenAreas_) {
    area = {glm::max(glm::floor(area.min) - 1.f, everywhere.min),
            glm::min(glm::ceil(area.max) + 1.f, everywhere.max)};
  }
  std::erase_if(screenAreas_, [](const Area& area) { return area.IsEmpty(); });
}

void ShownFrame::Remember(std::vector<ViewPlan> views, DrawList screen, glm::ivec2 size) {
  kept_.emplace();
  kept_->size = size;
  kept_->views = std::move(views);
  for (const ViewPlan& view : kept_->views) {
    kept_->paintedTextures.push_back(view.painted.TextureVersions());
    for (const MeshDraw& draw : view.solids) Keep(draw);
    if (view.shadow) {
      for (const MeshDraw& draw : view.shadow->casters) Keep(draw);
    }
    for (const BlendedDraw& draw : view.blended) {
      if (draw.mesh) Keep(*draw.mesh);
    }
  }
  std::erase_if(changing_, [&](const Mesh* mesh) { return !kept_->meshes.contains(mesh); });
  RememberScreen(std::move(screen));
}

void ShownFrame::RememberScreen(DrawList screen) {
  if (!kept_) return;
  kept_->screenTextures = screen.TextureVersions();
  kept_->screen = std::move(screen);
}

void ShownFrame::Keep(const MeshDraw& draw) {
  const Material& material = *draw.material;
  kept_->materials.try_emplace(draw.material, material, material.texture ? material.texture->Version() : 0);
  const auto [kept, added] = kept_->meshes.try_emplace(draw.mesh.get(), draw.mesh->version);
  if (added && changing_.contains(draw.mesh.get())) kept->second.positions = draw.mesh->positions;
}

bool ShownFrame::ViewDiffers(const ViewPlan& before, const ViewPlan& after,
                             std::span<const uint32_t> textures) {
  const View& from = before.view;
  const View& to = after.view;
  if (from.lens != to.lens || from.origin != to.origin || from.size != to.size ||
      before.atmosphere != after.atmosphere || before.background != after.background ||
      before.sun != after.sun || before.lamps != after.lamps ||
      before.shadow.has_value() != after.shadow.has_value() || before.solids.size() != after.solids.size() ||
      before.marks.size() != after.marks.size() || before.blended.size() != after.blended.size() ||
      !SameList(before.painted, after.painted, textures))
    return true;

  float moved = 0;
  const auto exceeds = [&](float shift) { return (moved = std::max(moved, shift)) >= smallestMove_; };
  if (!after.background && !to.lens.orthographic) {
    if (exceeds(glm::radians(AngleBetween(from.rotation, to.rotation)) * PointsPerRadian(to))) return true;
    // Clouds that drift are drawn again where the sky shows, and what is see-through before it, unless
    // something there would be drawn twice.
    const float drifted = std::abs(after.cloudDrift - before.cloudDrift) * glm::two_pi<float>();
    skyMoved_ = drifted * PointsPerRadian(to) >= smallestMove_;
    const auto onTop = [](const DrawList::Batch& batch) { return batch.style.onTop; };
    if (skyMoved_ && std::ranges::any_of(after.painted.Batches(), onTop)) return true;
  }
  // What stands still tells how far the eye moved. What moves is drawn again where it was and is, from where
  // the picture was taken, unless the eye moved too.
  const auto compare = [&](const MeshDraw& was, const MeshDraw& is) {
    if (DrawDiffers(was, is)) return true;
    const bool still =
        was.toWorld == is.toWorld && kept_->meshes.at(is.mesh.get()).version == is.mesh->version;
    if (still) return exceeds(Moved(was, is, from, to));
    if (Moved(was, is, from, from) < smallestMove_) return false;
    return !MarkMoved(was.extent, from) || !MarkMoved(is.extent, from);
  };
  for (size_t index = 0; index < after.solids.size(); ++index) {
    if (compare(before.solids[index], after.solids[index])) return true;
  }
  for (size_t index = 0; index < after.blended.size(); ++index) {
    const BlendedDraw& was = before.blended[index];
    const BlendedDraw& is = after.blended[index];
    if (was.order != is.order || was.mesh.has_value() != is.mesh.has_value() ||
        was.firstBatch != is.firstBatch || was.endBatch != is.endBatch)
      return true;
    if (is.mesh && compare(*was.mesh, *is.mesh)) return true;
  }
  for (size_t index = 0; index < after.marks.size(); ++index) {
    const MarkPlan& was = before.marks[index];
    const MarkPlan& is = after.marks[index];
    if (!(was.style == is.style) || was.color != is.color || was.layers != is.layers) return true;
    for (const Vec3& corner : BoxPoints(Vec3(-1), Vec3(1))) {
      if (exceeds(
              Shift(Vec3(was.boxToWorld * Vec4(corner, 1)), Vec3(is.boxToWorld * Vec4(corner, 1)), from, to)))
        return true;
    }
  }
  if (!after.shadow) return false;
  // A shadow that stands still in the world moves on the screen with what it falls on. One that moves, moves
  // further than what casts it unless the sun is high; seen from afar, or not at all, it is judged as if
  // near.
  const std::vector<MeshDraw>& wasCasting = before.shadow->casters;
  const std::vector<MeshDraw>& isCasting = after.shadow->casters;
  if (wasCasting.size() != isCasting.size()) return true;
  for (size_t index = 0; index < isCasting.size(); ++index) {
    const MeshDraw& was = wasCasting[index];
    const MeshDraw& is = isCasting[index];
    if (DrawDiffers(was, is)) return true;
    if (was.toWorld == is.toWorld && kept_->meshes.at(is.mesh.get()).version == is.mesh->version) continue;
    const float pointsPerMetre =
        to.lens.orthographic ? to.size.y / 2 / to.lens.halfHeight
                             : PointsPerRadian(to) / std::max(is.extent.DistanceTo(to.eye), to.lens.nearClip);
    if (2 * pointsPerMetre * MetresMoved(was, is) < smallestMove_) continue;
    if (!MarkMoved(ShadowOf(was.extent, after.sun.towards), from) ||
        !MarkMoved(ShadowOf(is.extent, after.sun.towards), from))
      return true;
  }
  return false;
}

bool ShownFrame::MarkMoved(const Extent& extent, const View& view) {
  if (view.lens.orthographic) return false;
  Area area;
  for (const Vec3& corner : extent.Corners()) {
    const Vec3 seen = view.WorldToScreen(corner);
    if (seen.z < view.lens.nearClip) return false;
    area = area.Joined(Vec2(seen));
  }
  partAreas_.push_back(area);
  return true;
}

void ShownFrame::JoinMeeting(std::vector<Area>& areas) {
  const auto joinAll = [&] {
    Area all;
    for (const Area& area : areas) all = all.Joined(area);
    areas.assign(1, all);
  };
  if (areas.size() > kMostAreasSought) joinAll();
  for (bool joined = true; joined && areas.size() > 1;) {
    joined = false;
    for (size_t a = 0; a < areas.size(); ++a) {
      for (size_t b = a + 1; b < areas.size(); ++b) {
        if (!areas[a].Touches(areas[b])) continue;
        areas[a] = areas[a].Joined(areas[b]);
        areas.erase(areas.begin() + std::ptrdiff_t(b));
        joined = true;
        --b;
      }
    }
  }
  if (areas.size() > kMostAreas) joinAll();
}

Extent ShownFrame::ShadowOf(const Extent& caster, Vec3 towardsSun) {
  // As far as the ground, or as far as the caster is tall, whichever is further.
  const float fall = std::max(caster.Max().y, caster.half.y * 2);
  const Vec3 tip = caster.middle - towardsSun * (fall / std::max(towardsSun.y, 0.1f));
  return caster.Joined({tip, caster.half});
}

bool ShownFrame::DrawDiffers(const MeshDraw& before, const MeshDraw& after) const {
  if (before.mesh != after.mesh || before.subMesh != after.subMesh || before.segment != after.segment ||
      before.material != after.material || before.layer != after.layer)
    return true;
  const KeptMaterial& kept = kept_->materials.at(after.material);
  const Material& material = *after.material;
  return !SameMaterial(kept.material, material) ||
         kept.textureVersion != (material.texture ? material.texture->Version() : 0);
}

float ShownFrame::MetresMoved(const MeshDraw& before, const MeshDraw& after) {
  const Mesh& mesh = *after.mesh;
  const KeptMesh& kept = kept_->meshes.at(&mesh);
  float moved = 0;
  const auto follow = [&](Vec3 was, Vec3 is) {
    moved = std::max(moved, Distance(Vec3(before.toWorld * Vec4(was, 1)), Vec3(after.toWorld * Vec4(is, 1))));
  };
  if (kept.version == mesh.version) {
    for (const Vec3& point : BoxPoints(mesh.boundsMin, mesh.boundsMax)) follow(point, point);
    return moved;
  }
  if (kept.positions.size() != mesh.positions.size()) {
    changing_.insert(&mesh);
    return kFar;
  }
  const size_t step = std::max<size_t>(1, mesh.positions.size() / kMostVertices);
  for (size_t vertex = 0; vertex < mesh.positions.size(); vertex += step)
    follow(kept.positions[vertex], mesh.positions[vertex]);
  return moved;
}

float ShownFrame::Moved(const MeshDraw& before, const MeshDraw& after, const View& seenBefore,
                        const View& seenAfter) {
  const Mesh& mesh = *after.mesh;
  const KeptMesh& kept = kept_->meshes.at(&mesh);
  const bool bent = kept.version != mesh.version;
  if (!bent && before.toWorld == after.toWorld && SameView(seenBefore, seenAfter)) return 0;
  if (bent && kept.positions.size() != mesh.positions.size()) {
    changing_.insert(&mesh);
    return kFar;
  }
  float moved = 0;
  const auto follow = [&](Vec3 was, Vec3 is) {
    moved = std::max(moved, Shift(Vec3(before.toWorld * Vec4(was, 1)), Vec3(after.toWorld * Vec4(is, 1)),
                                  seenBefore, seenAfter));
    return moved >= smallestMove_;
  };
  if (!bent && IsWhollyOnPicture(after, seenAfter) && IsWhollyOnPicture(before, seenBefore)) {
    for (const Vec3& point : BoxPoints(mesh.boundsMin, mesh.boundsMax)) {
      if (follow(point, point)) break;
    }
    return moved;
  }
  // What reaches out of the picture is followed by its vertices, only those that show counting.
  const std::vector<Vec3>& was = bent ? kept.positions : mesh.positions;
  const size_t step = std::max<size_t>(1, mesh.positions.size() / kMostVertices);
  for (size_t vertex = 0; vertex < mesh.positions.size(); vertex += step) {
    if (follow(was[vertex], mesh.positions[vertex])) break;
  }
  return moved;
}

}  // namespace engine
