/*
 * Builds the plan of one view. InScene and InStudio settle the light and the shadow map first,
 * because every mesh added later is tested against that map as well as against the view's frustum.
 * Meshes are then split into solids, see-through draws and shadow casters, while convex cores of
 * the solid ones are collected on the side. Finish closes the painted batches, sorts what is
 * see-through, drops solids hidden behind the cores and moves the plan out, so a planner serves
 * for one plan only.
 */
#include "engine/render/view_planner.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"

namespace engine {
namespace {

/// With the default sky light, a sun of intensity 1 shows a flat roof in its authored colour.
constexpr float kSunPower = 0.61f;
constexpr float kSmallestRadiusPixels = 2;
/// What lies wholly below this height is taken for ground, which casts no shadow.
constexpr float kGroundLevel = 0.12f;
constexpr double kSecondsPerCloudTurn = 900;

// Squaring approximates the step from display colour to linear light, so a channel of 0.5 becomes
// 0.25. Alpha plays no part, and a negative intensity counts as none.
Vec3 LinearLight(Color color, float intensity) {
  const Vec3 channels(color.r, color.g, color.b);
  return channels * channels * std::max(intensity, 0.f);
}

/// The map moves in steps of whole texels and never changes size, so shadow edges stand still as the camera
/// moves; the longer its steps, the more often the map stays where it was, and what it holds is kept. The
/// circle of `radius` about `middle`, in which shadows fall, moves smoothly within it.
ShadowPlan PlanShadow(Vec3 direction, Vec3 middle, float radius, int step) {
  ShadowPlan shadow;
  shadow.texelSize = 2 * radius / ShadowPlan::kCircleSide;
  const float mapRadius = shadow.texelSize * ShadowPlan::kMapSide / 2;
  // A nearly vertical direction would be almost parallel to kUp and leave the turn about it
  // undefined, so kForward takes its place.
  const Quat rotation = Facing(direction, std::abs(direction.y) > 0.99f ? kForward : kUp);
  const float stride = shadow.texelSize * step;
  // Rounds in the light's own axes: with a stride of 0.5, a coordinate of 3.3 becomes 3.5. The map
  // can thus lie half a stride off on each axis, so the circle stays wholly within it only while
  // `step` is at most kMapSide - kCircleSide.
  const Vec3 snapped = glm::round(glm::conjugate(rotation) * middle / stride) * stride;
  // The near plane lies behind the map's middle, towards the sun, so that casters well outside the
  // circle are still drawn into the map.
  const Lens lens{
      .orthographic = true, .halfHeight = mapRadius, .nearClip = -3 * mapRadius, .farClip = 2 * mapRadius};
  shadow.toClip = View{rotation * snapped, rotation, lens}.ToClip();
  shadow.reach = Frustum(shadow.toClip);
  // An orthographic projection leaves w at 1, so no division is needed. circleScale then turns
  // clip units, of which 1 is mapRadius, into units of the circle's radius.
  shadow.circleMiddle = Vec2(shadow.toClip * Vec4(middle, 1));
  shadow.circleScale = mapRadius / radius;
  return shadow;
}

}  // namespace

// smallestShare_ is the size of kSmallestRadiusPixels at a distance of 1: a lens of 55 degrees on
// 1000 pixels gives 2 * 2 * 0.52 / 1000 = 0.0021, so at a distance of 100 a radius must exceed
// 0.21. An orthographic view does not shrink things with distance, hence 0. The initialisers read
// request_, which therefore has to stay declared before the members made from it.
ViewPlanner::ViewPlanner(ViewRequest request)
    : request_(std::move(request)),
      frustum_(request_.view.ToClip()),
      smallestShare_(request_.view.lens.orthographic
                         ? 0
                         : kSmallestRadiusPixels * 2 * request_.view.HalfSpan(1).y / request_.view.size.y),
      widening_(std::tan(glm::radians(request_.view.lens.fieldOfView / 2)) /
                std::tan(glm::radians(Lens{}.fieldOfView / 2))),
      plainMaterial_(TheGraphics().plainMaterial) {
  plan_.view = request_.view;
  plan_.background = request_.background;
}

ViewPlanner ViewPlanner::InScene(ViewRequest request) {
  ViewPlanner planner(std::move(request));
  const Graphics& graphics = TheGraphics();
  if (!graphics.skies.empty()) planner.plan_.atmosphere = *graphics.skies.back();
  // Only the fraction of a turn is kept, worked out in double before it is narrowed: a game time
  // of 1350 gives 1.5 turns and so 0.5.
  planner.plan_.cloudDrift = static_cast<float>(std::fmod(Time().game / kSecondsPerCloudTurn, 1));
  for (const Light* light : graphics.lights) {
    if (light->kind == LightKind::Sun) {
      // Each sun replaces the one before, with its shadow, so the last in the list counts.
      planner.SetSun(light->object->Forward(), LinearLight(light->color, light->intensity),
                     light->shadowStrength, light->shadowDistance);
    } else {
      planner.AddLamp(*light);
    }
  }
  std::vector<LampPlan>& lamps = planner.plan_.lamps;
  const Vec3 eye = planner.plan_.view.eye;
  // Sorts by the distance to the edge of each lamp's reach, not to the lamp: one 30 away with a
  // range of 25 counts as 5 and goes before one 10 away with a range of 2. The nearest are kept
  // when there are more than kMost.
  std::ranges::stable_sort(lamps, {},
                           [&](const LampPlan& lamp) { return Distance(lamp.place, eye) - lamp.range; });
  lamps.resize(std::min(lamps.size(), LampPlan::kMost));
  return planner;
}

ViewPlanner ViewPlanner::InStudio(ViewRequest request) {
  ViewPlanner planner(std::move(request));
  // The sun turns with the view's heading, so the shading looks alike whichever way the view
  // faces.
  const float yaw = Heading(planner.plan_.view.Forward()) + 35;
  planner.SetSun(FromAngles({48, yaw, 0}) * kForward, LinearLight(Light::kSunshine, 1), 1, 50);
  return planner;
}

void ViewPlanner::SetSun(Vec3 direction, Vec3 light, float shadowStrength, float shadowDistance) {
  plan_.sun = {-direction, light * kSunPower, shadowStrength};
  // Cleared before the early return, so that a sun without shadows does not keep the map of an
  // earlier one.
  plan_.shadow.reset();
  if (!request_.shadows || shadowStrength <= 0 || shadowDistance <= 0) return;
  if (const std::optional<Extent>& focus = request_.shadowFocus) {
    // The small addend keeps the radius, and with it the texel size by which PlanShadow divides,
    // above zero for a focus without size.
    plan_.shadow = PlanShadow(direction, focus->middle, Length(focus->half) * 1.2f + 0.01f, 1);
  } else {
    // For a distance of 50 the radius is 30 and the middle lies 20 ahead, so the circle reaches
    // from 10 behind the eye to 50 before it.
    const float radius = shadowDistance * 0.6f;
    plan_.shadow = PlanShadow(direction, plan_.view.eye + plan_.view.Forward() * (shadowDistance - radius),
                              radius, ShadowPlan::kStep);
  }
}

void ViewPlanner::AddLamp(const Light& lamp) {
  const Vec3 place = lamp.object->Position();
  if (lamp.intensity <= 0 || lamp.range <= 0 || !frustum_.Touches({place, Vec3(lamp.range)})) return;
  plan_.lamps.push_back({place, lamp.object->Forward(), LinearLight(lamp.color, lamp.intensity), lamp.range,
                         lamp.kind == LightKind::Spot ? lamp.cone : 360});
}

void ViewPlanner::AddScene() {
  for (const Renderer* renderer : TheGraphics().renderers) {
    if (request_.layers.Has(renderer->object->Layer())) renderer->AddTo(*this);
  }
}

void ViewPlanner::AddMesh(const MeshRenderer& renderer, const Mat4& toWorld, int layer) {
  if (!renderer.mesh) return;
  const Mesh& mesh = *renderer.mesh;
  const Extent extent = Extent::Around(mesh.boundsMin, mesh.boundsMax, toWorld);
  const bool inView = frustum_.Touches(extent);
  // A mesh out of view can still throw a shadow into it, so it is dropped only when neither test
  // holds or it is too small or too far.
  const bool casts = renderer.castsShadow && CastsIntoMap(extent);
  if (!(inView || casts) || !IsNearEnough(extent, layer)) return;

  // The sun sees the whole mesh, whatever the eye sees.
  const std::shared_ptr<const Mesh> shown = inView ? SeenMesh(renderer, toWorld, extent) : renderer.mesh;
  if (shown != renderer.mesh) {
    // A reduced copy serves the eye alone: the first pass draws it without a shadow, and the
    // second adds the full mesh as a caster only.
    AddParts(renderer, shown, toWorld, extent, layer, true, false);
    if (casts) AddParts(renderer, renderer.mesh, toWorld, extent, layer, false, true);
  } else {
    AddParts(renderer, renderer.mesh, toWorld, extent, layer, inView, casts);
  }
}

std::shared_ptr<const Mesh> ViewPlanner::SeenMesh(const MeshRenderer& renderer, const Mat4& toWorld,
                                                  const Extent& extent) const {
  std::shared_ptr<const Mesh> seen = renderer.mesh;
  if (seen->far && !plan_.view.lens.orthographic) {
    // The cube root of the volume scale is a mean size: scales of 1, 1 and 8 give 2, which doubles
    // the distance at which the far model takes over. The absolute value admits mirrored
    // transforms.
    const float size = std::cbrt(std::abs(glm::determinant(glm::mat3(toWorld))));
    if (Distance(extent.middle, plan_.view.eye) * widening_ > seen->farFrom * size) seen = seen->far;
  }
  // Asks the mesh chosen so far, so a far model can give way to its own copy without undersides.
  if (SeesFromAbove(*seen, renderer, toWorld)) seen = seen->fromAbove;
  return seen;
}

bool ViewPlanner::SeesFromAbove(const Mesh& mesh, const MeshRenderer& renderer, const Mat4& toWorld) const {
  if (!mesh.fromAbove || plan_.view.lens.orthographic) return false;
  // Upright, so that what faces down in the mesh faces down in the world.
  constexpr float kLeeway = 1e-4f;
  const Vec3 up(toWorld[1]);
  // Turning about the vertical and scaling pass; tilting, shearing or flipping upside down do not,
  // for then an underside could face the eye.
  if (!(up.y > 0) || std::abs(toWorld[0].y) > kLeeway * Length(Vec3(toWorld[0])) ||
      std::abs(toWorld[2].y) > kLeeway * Length(Vec3(toWorld[2])) ||
      std::abs(up.x) + std::abs(up.z) > kLeeway * up.y)
    return false;
  // A material that shows both faces shows an underside from above too.
  for (const SubMesh& part : mesh.subMeshes) {
    if (const Material* material = renderer.MaterialOf(part); material && material->twoSided) return false;
  }
  constexpr float kAbove = 0.01f;
  // With the mesh placed at height 2, scaled by 2 and undersidesTop at 1.5, the eye must be above
  // 2 + 3 + 0.01 = 5.01.
  return plan_.view.eye.y > toWorld[3].y + up.y * mesh.undersidesTop + kAbove;
}

void ViewPlanner::AddParts(const MeshRenderer& renderer, const std::shared_ptr<const Mesh>& shown,
                           const Mat4& toWorld, const Extent& extent, int layer, bool inView, bool casts) {
  const Mesh& mesh = *shown;
  // One cursor runs through the segments alongside the sub-meshes, so segments must be ordered by
  // sub-mesh index. It moves on before any `continue`, or a skipped part would leave its segments
  // in the way of the next.
  auto segment = mesh.segments.begin();
  for (uint32_t index = 0; index < mesh.subMeshes.size(); ++index) {
    const SubMesh& part = mesh.subMeshes[index];
    const Material* given = renderer.MaterialOf(part);
    const MeshDraw draw{shown, index, given ? given : &plainMaterial_, toWorld, extent, layer};
    const auto firstSegment = segment;
    while (segment != mesh.segments.end() && segment->subMesh == index) ++segment;
    const Material& material = *draw.material;
    if (part.indexCount == 0 || material.color.a <= 0) continue;
    const bool seeThrough = material.IsSeeThrough() || part.slot == SubMesh::kGlass;
    if (seeThrough) {
      // What is see-through is sorted by the distance of the whole mesh, and it is never added as
      // a caster.
      if (inView) plan_.blended.push_back({0, Distance(extent.middle, plan_.view.eye), draw});
      continue;
    }
    if (inView) {
      for (const Core& core : mesh.cores) {
        // Only the address of the core is kept, so the mesh has to stay alive until Finish has
        // used it.
        if (core.subMesh == index) cores_.emplace_back(&core, toWorld);
      }
    }
    if (firstSegment == segment) {
      // Of several sub-meshes, each by the part of the mesh that it fills.
      MeshDraw whole = draw;
      if (mesh.subMeshes.size() > 1) whole.extent = Extent::Around(part.boundsMin, part.boundsMax, toWorld);
      // AddCaster copies the draw, so it has to come before the move on the next line.
      if (casts) AddCaster(whole);
      if (inView && frustum_.Touches(whole.extent)) plan_.solids.push_back(std::move(whole));
      continue;
    }
    // A long mesh by the part of it that can show, or whose shadow can.
    for (auto cut = firstSegment; cut != segment; ++cut) {
      MeshDraw piece = draw;
      piece.segment = static_cast<uint32_t>(cut - mesh.segments.begin());
      piece.extent = Extent::Around(cut->boundsMin, cut->boundsMax, toWorld);
      if (casts) AddCaster(piece);
      if (inView && frustum_.Touches(piece.extent)) plan_.solids.push_back(std::move(piece));
    }
  }
}

void ViewPlanner::AddCaster(const MeshDraw& draw) {
  // Both tests are false without a shadow plan, which is what allows the plan to be dereferenced
  // here.
  if (ShadowShows(draw.extent)) {
    plan_.shadow->casters.push_back(draw);
  } else if (CastsIntoMap(draw.extent)) {
    plan_.shadow->unseenCasters.push_back(draw);
  }
}

void ViewPlanner::AddMark(MarkPlan mark) { plan_.marks.push_back(std::move(mark)); }

bool ViewPlanner::Sees(const Extent& extent, int layer) const {
  return frustum_.Touches(extent) && IsNearEnough(extent, layer);
}

DrawList& ViewPlanner::StartPainting(Vec3 place, int order) {
  // The end of the batch range is not known yet and is filled in by Finish. All paintings share
  // one list, so each must be done before the next is started.
  plan_.blended.push_back({order, Distance(place, plan_.view.eye), std::nullopt, plan_.painted.StartBatch()});
  return plan_.painted;
}

ViewPlan ViewPlanner::Finish() {
  size_t end = plan_.painted.Batches().size();
  // Walks backwards, as a painting ends where the next one starts: with first batches 0 and 3 of 5
  // in all, the ranges are 3 to 5 and 0 to 3. This needs the order of adding and so must precede
  // the sort.
  for (auto draw = plan_.blended.rbegin(); draw != plan_.blended.rend(); ++draw) {
    if (!draw->mesh) draw->endBatch = std::exchange(end, draw->firstBatch);
  }
  std::ranges::stable_sort(plan_.blended, {},
                           [](const BlendedDraw& draw) { return std::pair(draw.order, -draw.distance); });
  if (!plan_.view.lens.orthographic && !cores_.empty()) {
    Occlusion occlusion(plan_.view);
    for (const auto& [core, toWorld] : cores_) occlusion.AddSolid(*core, toWorld);
    // Only solids are dropped; a hidden object stays among the casters, since its shadow may still
    // be seen.
    std::erase_if(plan_.solids, [&](const MeshDraw& draw) { return occlusion.Hides(draw.extent); });
  }
  return std::move(plan_);
}

bool ViewPlanner::IsNearEnough(const Extent& extent, int layer) const {
  // Measured to the nearest point of the box, so the distance is 0 for an eye inside it and a
  // large object is not judged by its far middle.
  const float distance = extent.DistanceTo(plan_.view.eye);
  return Length(extent.half) > distance * smallestShare_ &&
         WithinLayerDistance(request_.layerDistances, layer, distance);
}

bool ShadowPlan::Reaches(const Extent& extent) const {
  if (!reach.Touches(extent)) return false;
  // Shadows fade out towards a circle within the map, so what lies wholly in its corners has none. The
  // margin covers the texels by which a surface is looked up off itself.
  const Vec2 fromMiddle = Vec2(toClip * Vec4(extent.middle, 1)) - circleMiddle;
  const float margin = 4.f / kMapSide;
  // Treats the extent as a ball, in clip units. With a map radius of 40 and a circle of 32, a ball
  // of radius 4 at 0.85 from the middle gives (0.85 - 0.1) * 1.25 = 0.94 before the margin, and so
  // reaches the circle.
  return (Length(fromMiddle) - Length(extent.half) / (texelSize * kMapSide / 2) - margin) * circleScale <= 1;
}

bool ViewPlanner::CastsIntoMap(const Extent& caster) const {
  return plan_.shadow && caster.Max().y >= kGroundLevel && plan_.shadow->Reaches(caster);
}

bool ViewPlanner::ShadowShows(const Extent& caster) const {
  if (!CastsIntoMap(caster)) return false;
  // Follows the shadow down to height 0, or by the caster's own height if that is more. With a
  // fall of 4 and the sun towards (0.8, 0.6, 0), the box moves by 4 / 0.6 = 6.7 along the ray: 5.3
  // aside and 4 down. The floor of 0.1 keeps the shadow of a low sun finite.
  const float fall = std::max(caster.Max().y, caster.half.y * 2);
  const Vec3 tip = caster.middle - plan_.sun.towards * (fall / std::max(plan_.sun.towards.y, 0.1f));
  return frustum_.Touches(caster.Joined({tip, caster.half}));
}

}  // namespace engine
