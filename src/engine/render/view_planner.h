#pragma once

#include "engine/render/frame_plan.h"

namespace engine {

class Light;
class MeshRenderer;

/// What a picture of the world is to show.
struct ViewRequest {
  View view;
  LayerMask layers = LayerMask::All();
  std::vector<float> layerDistances{};
  std::optional<Color> background{};
  bool shadows = true;
  std::optional<Extent> shadowFocus{};  // where shadows fall, in place of the space before the eye
};

/// Gathers what one view shows: culls it, finds the shadow casters and sorts what is see-through.
class ViewPlanner {
 public:
  /// Lit by the scene's sun, lamps and sky.
  static ViewPlanner InScene(ViewRequest request);
  /// Lit by a fair day's sun over the viewer's shoulder, whatever the scene holds.
  static ViewPlanner InStudio(ViewRequest request);

  /// Adds every running renderer of the requested layers.
  void AddScene();
  void AddMesh(const MeshRenderer& renderer, const Mat4& toWorld, int layer);
  void AddMark(MarkPlan mark);
  /// Whether anything of that extent and layer can show.
  bool Sees(const Extent& extent, int layer) const;
  /// The list for one see-through thing to paint into. A higher `order` is drawn later, and else the nearer.
  DrawList& StartPainting(Vec3 place, int order = 0);

  const View& CurrentView() const { return plan_.view; }
  ViewPlan Finish();

 private:
  explicit ViewPlanner(ViewRequest request);

  void SetSun(Vec3 direction, Vec3 light, float shadowStrength, float shadowDistance);
  void AddLamp(const Light& lamp);
  /// What the eye sees of the renderer's mesh: it, its far model or the copy of either without undersides.
  std::shared_ptr<const Mesh> SeenMesh(const MeshRenderer& renderer, const Mat4& toWorld,
                                       const Extent& extent) const;
  /// Whether the eye, above all of the mesh's undersides, sees it as its copy without them.
  bool SeesFromAbove(const Mesh& mesh, const MeshRenderer& renderer, const Mat4& toWorld) const;
  /// The sub-meshes of `shown`, the renderer's mesh or its copy, that are to be drawn, cast a shadow or both.
  void AddParts(const MeshRenderer& renderer, const std::shared_ptr<const Mesh>& shown, const Mat4& toWorld,
                const Extent& extent, int layer, bool inView, bool casts);
  /// To the casters whose shadows can show, or else to those that only lie within the map.
  void AddCaster(const MeshDraw& draw);
  bool IsNearEnough(const Extent& extent, int layer) const;
  /// Whether a shadow of the extent can fall within the shadow map.
  bool CastsIntoMap(const Extent& caster) const;
  bool ShadowShows(const Extent& caster) const;

  ViewRequest request_;
  Frustum frustum_;
  float smallestShare_;  // of its distance: an object with a smaller radius is too small to be drawn
  float widening_;       // how much wider than the usual lens the view sees, so that far models come sooner
  const Material& plainMaterial_;
  ViewPlan plan_;
  /// Convex parts of what is seen, which hide what lies wholly behind them.
  std::vector<std::pair<const Core*, Mat4>> cores_;
};

}  // namespace engine
