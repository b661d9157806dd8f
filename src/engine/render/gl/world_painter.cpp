#include "engine/render/gl/world_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>

#include "engine/render/gl/view_block.h"
#include "engine/render/stock_pictures.h"

namespace engine::gl {
namespace {

/// Bands across the view, in each of which it is told whether the sky shows.
constexpr int kSkyBands = 8;

/// Pixels under the horizon over which the sky is drawn all the same, where the dome's last ring may reach.
constexpr float kHorizonMargin = 2;

/// The top three rows of an object's matrix.
using Place = glm::mat3x4;

/// The screen points that an extent can cover, or nothing when it reaches behind the eye.
std::optional<std::pair<Vec2, Vec2>> Covered(const Extent& extent, const View& view) {
  Vec2 min = view.origin + view.size;
  Vec2 max = view.origin;
  for (const Vec3& corner : extent.Corners()) {
    const Vec3 seen = view.WorldToScreen(corner);
    if (seen.z < view.lens.nearClip) return std::nullopt;
    min = glm::min(min, glm::max(Vec2(seen), view.origin));
    max = glm::max(max, glm::min(Vec2(seen), view.origin + view.size));
  }
  return std::pair(min, max);
}

/// The lowest that the horizon runs across the view: the rows under it see only what lies under the horizon,
/// where the sky dome shows the horizon's colour alone, as the view is cleared to. The bottom of the view
/// when the view is tilted past upright.
float HorizonFloor(const View& view) {
  float floor = view.origin.y + view.size.y;
  for (const float x : {view.origin.x, view.origin.x + view.size.x}) {
    // Up a column of the screen, the height of the direction looked in grows evenly.
    const float bottom = (view.ScreenToWorld({x, view.origin.y, 1}) - view.eye).y;
    const float top = (view.ScreenToWorld({x, view.origin.y + view.size.y, 1}) - view.eye).y;
    if (!(top > bottom)) return view.origin.y;
    floor = std::min(floor, view.origin.y + std::clamp(-bottom / (top - bottom), 0.f, 1.f) * view.size.y);
  }
  return floor;
}

}  // namespace

void WorldPainter::Scissor(Vec2 min, Vec2 max) {
  if (part_) {
    min = glm::max(min, part_->first);
    max = glm::min(max, part_->second);
  }
  const glm::ivec2 from = glm::floor(min);
  const glm::ivec2 size = glm::max(glm::ceil(max) - glm::floor(min), Vec2(0));
  glEnable(GL_SCISSOR_TEST);
  glScissor(from.x, from.y, size.x, size.y);
}

void WorldPainter::ScissorAround(const Extent& extent, const View& view) {
  const auto covered = Covered(extent, view);
  covered ? Scissor(covered->first, covered->second) : Scissor(view.origin, view.origin + view.size);
}

void WorldPainter::EndScissor() {
  if (part_) {
    Scissor(part_->first, part_->second);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void WorldPainter::Begin(const ViewPlan& plan, uint32_t framebuffer) {
  const View& view = plan.view;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(int(view.origin.x), int(view.origin.y), int(view.size.x), int(view.size.y));
  Scissor(view.origin, view.origin + view.size);
  const Color back = plan.background.value_or(plan.atmosphere.horizon);
  glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  EndScissor();
}

WorldPainter::WorldPainter(Programs& programs, Resources& resources, ListPainter& lists, HandOver& handOver)
    : programs_(programs), resources_(resources), lists_(lists), handOver_(handOver) {
  // Draw lists on the screen run shaders that declare the block too, so it is never left unbound.
  UploadView(ViewPlan{});
}

void WorldPainter::UploadView(const ViewPlan& plan) {
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlock, viewBlock_);
  const ViewBlock block(plan);
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void WorldPainter::DrawShadowMap(const ViewPlan& plan) {
  UploadView(plan);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(true);
  if (plan.shadow) DrawShadows(*plan.shadow);
}

void WorldPainter::Draw(const ViewPlan& plan, uint32_t framebuffer, bool endsFrame) {
  DrawShadowMap(plan);
  Begin(plan, framebuffer);
  DrawSolids(plan);
  glDepthMask(false);
  if (!plan.background && !plan.view.lens.orthographic) DrawSkyAbove(plan);
  glEnable(GL_BLEND);
  for (const MarkPlan& mark : plan.marks) DrawMark(mark, plan);
  DrawBlended(plan);
  endsFrame ? handOver_.Last() : handOver_.Now();
}

void WorldPainter::DrawPart(const ViewPlan& plan, uint32_t framebuffer, Vec2 min, Vec2 max) {
  part_.emplace(min, max);
  Draw(plan, framebuffer);
  part_.reset();
  glDisable(GL_SCISSOR_TEST);
}

std::vector<ScreenArea> WorldPainter::DrawSkyAgain(const ViewPlan& plan, uint32_t framebuffer) {
  UploadView(plan);
  const View& view = plan.view;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(int(view.origin.x), int(view.origin.y), int(view.size.x), int(view.size.y));
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(false);
  // Band by band, each asked whether any of it was drawn.
  while (skyQueries_.size() < kSkyBands) skyQueries_.emplace_back(Kind::Query);
  const float bandHeight = view.size.y / kSkyBands;
  const auto band = [&](int index) {
    const Vec2 from = view.origin + Vec2(0, bandHeight * float(index));
    return ScreenArea{from, from + Vec2(view.size.x, bandHeight)};
  };
  for (int index = 0; index < kSkyBands; ++index) {
    Scissor(band(index).min, band(index).max);
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, skyQueries_[index]);
    DrawSky();
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
  }
  // What is see-through is drawn at the depth of the sky, and so only where the sky shows, over it.
  Scissor(view.origin, view.origin + view.size);
  glEnable(GL_BLEND);
  glDepthRangef(1, 1);
  DrawBlended(plan);
  glDepthRangef(0, 1);
  glDisable(GL_SCISSOR_TEST);
  handOver_.Now();
  std::vector<ScreenArea> shown;
  for (int index = 0; index < kSkyBands; ++index) {
    GLuint drawn = GL_TRUE;
    glGetQueryObjectuiv(skyQueries_[index], GL_QUERY_RESULT, &drawn);
    if (!drawn) continue;
    if (!shown.empty() && shown.back().max.y >= band(index).min.y) {
      shown.back().max = band(index).max;
    } else {
      shown.push_back(band(index));
    }
  }
  return shown;
}

size_t WorldPainter::CasterHash::operator()(const Caster& caster) const {
  static_assert(sizeof(Caster) == sizeof(void*) + 4 * sizeof(uint32_t) + sizeof(Mat4), "no padding");
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(&caster), sizeof caster));
}

bool WorldPainter::SameCaster::operator()(const Caster& a, const Caster& b) const {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool WorldPainter::Area::Touches(const Area& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

WorldPainter::Area WorldPainter::Area::Joined(const Area& other) const {
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

void WorldPainter::DrawShadows(const ShadowPlan& shadow) {
  if (!shadowMap_) {
    shadowMap_.emplace(ShadowPlan::kMapSide, true);
    stillMap_.emplace(ShadowPlan::kMapSide, false);
  }
  // Bound for each view, as another painter in the context may have used the unit.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_->depth);
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  Placing placing;
  const auto place = [&](const MeshDraw& draw, bool shows) {
    Area area;
    for (const Vec3& corner : draw.extent.Corners()) {
      const Vec2 texel = (Vec2(shadow.toClip * Vec4(corner, 1)) * 0.5f + 0.5f) * float(ShadowPlan::kMapSide);
      area = area.Joined({glm::ivec2(glm::floor(texel)) - 2, glm::ivec2(glm::ceil(texel)) + 2});
    }
    area = {glm::max(area.min, 0), glm::min(area.max, ShadowPlan::kMapSide - 1)};
    const Caster key{draw.mesh.get(), draw.mesh->version,      draw.subMesh,
                     draw.segment,    draw.material->twoSided, draw.toWorld};
    placing.try_emplace(key, Placed{&draw, area, false}).first->second.shows |= shows;
  };
  for (const MeshDraw& draw : shadow.casters) place(draw, true);
  for (const MeshDraw& draw : shadow.unseenCasters) place(draw, false);

  // The map may be brought up to date ahead of its frame and then again for it.
  const auto wasCasting = [&](const auto& entry) { return lastCasters_.contains(entry.first); };
  if (stillHolds_.toClip == shadow.toClip && placing.size() == lastCasters_.size() &&
      std::ranges::all_of(placing, wasCasting))
    return;

  Area changed = KeepStill(placing, shadow.toClip);
  // What has moved since the frame before is drawn over the still map's depths, and so is what moved then.
  Area moved;
  std::vector<std::pair<const MeshDraw*, Area>> movers;
  for (const auto& [key, placed] : placing) {
    if (!placed.shows || stillHolds_.casters.contains(key)) continue;
    movers.emplace_back(placed.draw, placed.area);
    moved = moved.Joined(placed.area);
  }
  changed = changed.Joined(std::exchange(moversDrawn_, moved)).Joined(moved);
  lastCasters_.clear();
  for (const auto& [key, placed] : placing) lastCasters_.insert(key);
  if (changed.IsEmpty()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->framebuffer);
  glViewport(0, 0, ShadowPlan::kMapSide, ShadowPlan::kMapSide);
  const glm::ivec2 size = changed.max - changed.min + 1;
  glEnable(GL_SCISSOR_TEST);
  glScissor(changed.min.x, changed.min.y, size.x, size.y);
  // A program rather than a blit, which a software renderer runs on the thread that issues the drawing,
  // after waiting for all that reads the map.
  glBindTexture(GL_TEXTURE_2D, stillMap_->depth);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices_);
  programs_.Use(kDepthCopyShader);
  glDepthFunc(GL_ALWAYS);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthFunc(GL_LEQUAL);
  std::vector<const MeshDraw*> drawn;
  for (const auto& [draw, area] : movers) {
    if (area.Touches(changed)) drawn.push_back(draw);
  }
  DrawCasters(drawn);
  glDisable(GL_SCISSOR_TEST);
  handOver_.Now();
}

WorldPainter::Area WorldPainter::KeepStill(const Placing& placing, const Mat4& toClip) {
  Area cleared;
  if (stillHolds_.toClip != toClip) {
    stillHolds_ = {toClip, {}};
    cleared = {glm::ivec2(0), glm::ivec2(ShadowPlan::kMapSide - 1)};
  } else {
    // What has moved or gone leaves its texels to be drawn again, with all else that stands there.
    std::erase_if(stillHolds_.casters, [&](const auto& held) {
      if (placing.contains(held.first)) return false;
      cleared = cleared.Joined(held.second);
      return true;
    });
  }
  // A caster that stands where it stood in the frame before is still; the rest has moved, or has just come.
  std::vector<const Placing::value_type*> added;
  Area changed = cleared;
  for (const auto& entry : placing) {
    const auto& [key, placed] = entry;
    if (!placed.shows || stillHolds_.casters.contains(key) || !lastCasters_.contains(key)) continue;
    added.push_back(&entry);
    changed = changed.Joined(placed.area);
  }
  if (changed.IsEmpty()) return changed;

  glBindFramebuffer(GL_FRAMEBUFFER, stillMap_->framebuffer);
  glViewport(0, 0, ShadowPlan::kMapSide, ShadowPlan::kMapSide);
  if (!cleared.IsEmpty()) {
    const glm::ivec2 size = cleared.max - cleared.min + 1;
    glEnable(GL_SCISSOR_TEST);
    glScissor(cleared.min.x, cleared.min.y, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    std::vector<const MeshDraw*> again;
    for (const auto& [key, area] : stillHolds_.casters) {
      if (area.Touches(cleared)) again.push_back(placing.at(key).draw);
    }
    DrawCasters(again);
    glDisable(GL_SCISSOR_TEST);
  }
  // What has come to stand still adds its depths to those that the map holds.
  std::vector<const MeshDraw*> drawn;
  for (const auto* entry : added) {
    stillHolds_.casters.emplace(entry->first, entry->second.area);
    drawn.push_back(entry->second.draw);
  }
  DrawCasters(drawn);
  return changed;
}

void WorldPainter::DrawCasters(std::span<const MeshDraw* const> casters) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.2f, 3);
  std::vector<Batch> batches;
  batches.reserve(casters.size());
  for (const MeshDraw* draw : casters) batches.push_back(BatchOf(*draw));
  programs_.Use(kShadowShader);
  for (const Batch& batch : Merge(std::move(batches))) Issue(batch, batch.draw->material->twoSided);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPainter::DrawSolids(const ViewPlan& plan) {
  std::vector<Batch> solids;
  solids.reserve(plan.solids.size());
  for (const MeshDraw& draw : plan.solids) {
    if (part_) {
      // What lies wholly outside the part need not be handed to the renderer at all.
      const auto covered = Covered(draw.extent, plan.view);
      if (covered && glm::any(glm::greaterThan(covered->first, part_->second) |
                              glm::lessThan(covered->second, part_->first)))
        continue;
    }
    solids.push_back(LitBatchOf(draw, plan));
  }
  solids = Merge(std::move(solids));
  // Small things first, and of the flat ones the highest: the ground is then shaded only where it shows.
  const auto rank = [](const Batch& batch) {
    const Extent& extent = batch.draw->extent;
    const bool isWide = extent.half.x + extent.half.z > 12;
    return std::pair(isWide, isWide ? -extent.Min().y : 0);
  };
  std::ranges::stable_sort(solids, {}, rank);
  for (const Batch& batch : solids) DrawLit(batch);
}

void WorldPainter::DrawSky() {
  glBindTexture(GL_TEXTURE_2D, clouds_);
  if (!dome_.mesh) {
    dome_.mesh = std::make_shared<Mesh>(SkyDome());
    // Only the graphics card keeps the clouds: megabytes that the sky alone reads.
    UploadPicture(CloudPanorama());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  programs_.Use(kSkyShader);
  Issue(Merge({BatchOf(dome_)}).front(), true);
}

void WorldPainter::DrawSkyAbove(const ViewPlan& plan) {
  const View& view = plan.view;
  // A see-through horizon is cleared to other than the dome's colour.
  const float floor = plan.atmosphere.horizon.a < 1 ? view.origin.y : HorizonFloor(view) - kHorizonMargin;
  Scissor({view.origin.x, floor}, view.origin + view.size);
  DrawSky();
  EndScissor();
}

void WorldPainter::DrawMark(const MarkPlan& mark, const ViewPlan& plan) {
  const Extent box = Extent::Around(Vec3(-1), Vec3(1), mark.boxToWorld);
  std::vector<Batch> receivers;
  for (const MeshDraw& draw : plan.solids) {
    if (mark.layers.Has(draw.layer) && draw.extent.Touches(box)) receivers.push_back(BatchOf(draw));
  }
  const Program& program = programs_.Use(kMarkShader);
  const Mat4 toBox = glm::inverse(mark.boxToWorld);
  const Vec4 tint = Vec4(Vec3(Channels(mark.color)), mark.style.additive ? 0 : 1) * mark.color.a;
  glUniformMatrix4fv(program.placement, 1, false, &toBox[0][0]);
  glUniform4fv(program.tint, 1, &tint.x);
  resources_.Bind(mark.style.texture, Wrap::Clamp);
  ScissorAround(box, plan.view);
  for (const Batch& batch : Merge(std::move(receivers))) Issue(batch, false);
  EndScissor();
}

void WorldPainter::DrawBlended(const ViewPlan& plan) {
  std::vector<Batch> meshes;
  for (const BlendedDraw& draw : plan.blended) {
    if (!draw.mesh) continue;
    meshes.push_back(LitBatchOf(*draw.mesh, plan));
    meshes.back().features |= kBlended;
  }
  UploadPlaces(meshes);
  lists_.Upload(plan.painted);
  const Mat4 toClip = plan.view.ToClip();
  const std::span painted(plan.painted.Batches());
  auto nextMesh = meshes.begin();
  for (const BlendedDraw& draw : plan.blended) {
    if (draw.mesh) {
      DrawLit(*nextMesh++);
    } else {
      lists_.Draw(painted.subspan(draw.firstBatch, draw.endBatch - draw.firstBatch), toClip, true);
    }
  }
}

WorldPainter::Batch WorldPainter::BatchOf(const MeshDraw& draw) {
  return {&draw, &resources_.Of(draw.mesh), 0, glm::determinant(glm::mat3(draw.toWorld)) < 0};
}

WorldPainter::Batch WorldPainter::LitBatchOf(const MeshDraw& draw, const ViewPlan& plan) {
  Batch batch = BatchOf(draw);
  const Material& material = *draw.material;
  if (material.texture) batch.features |= kTextured;
  if (material.glow >= 1 || material.shading == Shading::Additive) return batch;
  if (plan.shadow && plan.shadow->Reaches(draw.extent)) batch.features |= kShadowed;
  if (material.gloss > 0 || batch.buffers->glossy[draw.subMesh]) batch.features |= kGlossy;
  const auto reaches = [&](const LampPlan& lamp) { return draw.extent.DistanceTo(lamp.place) < lamp.range; };
  if (std::ranges::any_of(plan.lamps, reaches)) batch.features |= kLamplit;
  return batch;
}

std::vector<WorldPainter::Batch> WorldPainter::Merge(std::vector<Batch> singles) {
  // Groups are numbered as they first appear, so that the picture never depends on addresses.
  using Key = std::tuple<const MeshBuffers*, uint32_t, uint32_t, const Material*, uint32_t, bool>;
  std::map<Key, size_t> groups;
  for (Batch& single : singles) {
    const Key key(single.buffers, single.draw->subMesh, single.draw->segment, single.draw->material,
                  single.features, single.mirrored);
    single.group = groups.try_emplace(key, groups.size()).first->second;
  }
  std::ranges::stable_sort(singles, {},
                           [](const Batch& batch) { return std::pair(batch.features, batch.group); });
  UploadPlaces(singles);

  std::vector<Batch> merged;
  for (const Batch& single : singles) {
    if (!merged.empty() && merged.back().group == single.group) {
      ++merged.back().instances;
    } else {
      merged.push_back(single);
    }
  }
  return merged;
}

void WorldPainter::UploadPlaces(std::span<Batch> singles) {
  std::vector<Place> places;
  places.reserve(singles.size());
  for (Batch& single : singles) {
    single.firstInstance = places.size();
    places.emplace_back(glm::transpose(single.draw->toWorld));
  }
  glBindBuffer(GL_ARRAY_BUFFER, places_);
  glBufferData(GL_ARRAY_BUFFER, std::span(places).size_bytes(), places.data(), GL_STREAM_DRAW);
}

void WorldPainter::DrawLit(const Batch& batch) {
  const Material& material = *batch.draw->material;
  const bool additive = material.shading == Shading::Additive;
  const Program& program = programs_.Use(kSurfaceShader, batch.features);
  glUniform4f(program.tint, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform4f(program.tiling, material.tiling.x, material.tiling.y, material.offset.x, material.offset.y);
  glUniform4f(program.material, material.gloss, additive ? 1 : material.glow, material.worldMapped,
              !additive);
  if (material.texture) resources_.Bind(material.texture, Wrap::Repeat);
  Issue(batch, material.twoSided);
}

void WorldPainter::Issue(const Batch& batch, bool twoSided) {
  (twoSided ? glDisable : glEnable)(GL_CULL_FACE);
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(batch.buffers->layout);
  glBindBuffer(GL_ARRAY_BUFFER, places_);
  for (GLuint row = 0; row < 3; ++row) {
    const size_t offset = batch.firstInstance * sizeof(Place) + row * sizeof(Vec4);
    glVertexAttribPointer(kToWorld + row, 4, GL_FLOAT, false, sizeof(Place), reinterpret_cast<void*>(offset));
  }
  const uint32_t indexCount = batch.draw->IndexCount();
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(batch.draw->FirstIndex() * sizeof(uint32_t)),
                          batch.instances);
  handOver_.Issued(size_t(indexCount / 3) * size_t(batch.instances));
}

}  // namespace engine::gl
