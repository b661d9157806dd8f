#pragma once

#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/frame_plan.h"
#include "engine/render/gl/hand_over.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// Draws one view of the world: shadows, solids, sky, marks, then what is see-through.
class WorldPainter {
 public:
  WorldPainter(Programs& programs, Resources& resources, ListPainter& lists, HandOver& handOver);

  /// With `endsFrame`, what is left is handed over without waiting for the piece before it.
  void Draw(const ViewPlan& plan, uint32_t framebuffer, bool endsFrame = false);
  /// Brings the shadow map up to date for the view, as drawing it does first.
  void DrawShadowMap(const ViewPlan& plan);
  /// Draws again only the pixels from `min` to `max`, over what the framebuffer holds.
  void DrawPart(const ViewPlan& plan, uint32_t framebuffer, Vec2 min, Vec2 max);
  /// Draws the sky again, and what is see-through before it, over what the framebuffer holds, which this
  /// view drew last: its depths tell where the sky shows. Nothing may be drawn there on top of everything.
  /// Returns the bands of the view in which the sky shows.
  std::vector<ScreenArea> DrawSkyAgain(const ViewPlan& plan, uint32_t framebuffer);

 private:
  /// Copies of one sub-mesh that go out in one call.
  struct Batch {
    const MeshDraw* draw;  // the first of them
    const MeshBuffers* buffers;
    uint32_t features = 0;
    bool mirrored = false;
    size_t group = 0;
    size_t firstInstance = 0;
    int instances = 1;
  };

  /// What a caster leaves in the shadow map: the same key, the same depths.
  struct Caster {
    const Mesh* mesh;
    uint32_t version;
    uint32_t subMesh;
    uint32_t segment;
    uint32_t twoSided;
    Mat4 toWorld;
  };
  struct CasterHash {
    size_t operator()(const Caster& caster) const;
  };
  struct SameCaster {
    bool operator()(const Caster& a, const Caster& b) const;
  };
  /// Texels of the shadow map, from the lower left corner to the upper right.
  struct Area {
    glm::ivec2 min{INT_MAX};
    glm::ivec2 max{INT_MIN};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    bool Touches(const Area& other) const;
    Area Joined(const Area& other) const;
  };
  /// What a shadow map holds: where it was placed, and each caster drawn into it.
  struct MapContent {
    Mat4 toClip{0};
    std::unordered_map<Caster, Area, CasterHash, SameCaster> casters;
  };
  /// A caster of the frame, where it falls in the map, and whether its shadow can show.
  struct Placed {
    const MeshDraw* draw;
    Area area;
    bool shows;
  };
  using Placing = std::unordered_map<Caster, Placed, CasterHash, SameCaster>;

  /// Binds the view's uniform block, which other painters in the same context may have bound their own to.
  void UploadView(const ViewPlan& plan);
  /// Keeps drawing within a box of screen points, and within the part being drawn, if any.
  void Scissor(Vec2 min, Vec2 max);
  void ScissorAround(const Extent& extent, const View& view);
  void EndScissor();
  void Begin(const ViewPlan& plan, uint32_t framebuffer);

  void DrawShadows(const ShadowPlan& shadow);
  /// Brings the still map up to date with the casters that stand where they stood in the frame before.
  /// Returns the texels that changed.
  Area KeepStill(const Placing& placing, const Mat4& toClip);
  void DrawCasters(std::span<const MeshDraw* const> casters);
  void DrawSolids(const ViewPlan& plan);
  void DrawSky();
  /// The sky only where it can show more than the horizon's colour.
  void DrawSkyAbove(const ViewPlan& plan);
  void DrawMark(const MarkPlan& mark, const ViewPlan& plan);
  void DrawBlended(const ViewPlan& plan);

  Batch BatchOf(const MeshDraw& draw);
  Batch LitBatchOf(const MeshDraw& draw, const ViewPlan& plan);
  /// Merges the batches that differ only in their place, and uploads the places.
  std::vector<Batch> Merge(std::vector<Batch> singles);
  void UploadPlaces(std::span<Batch> singles);
  void DrawLit(const Batch& batch);
  void Issue(const Batch& batch, bool twoSided);

  Programs& programs_;
  Resources& resources_;
  ListPainter& lists_;
  HandOver& handOver_;
  Handle viewBlock_{Kind::Buffer};
  Handle places_{Kind::Buffer};
  /// The shadows of what stood still are drawn into a map of their own, which is kept while the map stays in
  /// place, and copied into the shadow map under what moves.
  std::optional<ShadowMap> shadowMap_;
  std::optional<ShadowMap> stillMap_;
  MapContent stillHolds_;
  Area moversDrawn_;  // where the shadow map holds more than the still map
  std::unordered_set<Caster, CasterHash, SameCaster> lastCasters_;  // of the frame before, within the map
  Handle noVertices_{Kind::VertexArray};
  std::optional<std::pair<Vec2, Vec2>> part_;  // the screen points being drawn again
  MeshDraw dome_;
  Handle clouds_{Kind::Texture};
  std::vector<Handle> skyQueries_;  // whether the sky shows in each band of the view
};

}  // namespace engine::gl
