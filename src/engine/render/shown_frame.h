#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/frame_plan.h"

namespace engine {

/// The frame that is on the screen, kept to tell whether a new one would look any different. Moves too
/// slight to see are let pass until they add up to something that shows, so that a scene that sways gently
/// is drawn only as often as its picture changes, and one that stands still not at all.
class ShownFrame {
 public:
  /// Screen points, less than which nothing is seen to move.
  static constexpr float kSmallestMove = 0.5f;
  /// Behind a menu, where the world sways and breathes by itself and nobody follows anything, moves wait
  /// until they add up to a whole point: steps of one point still read as smooth, and come half as often.
  static constexpr float kSmallestAmbientMove = 1;

  enum class Change {
    None,
    Screen,  // only the list drawn over the views
    Part,    // also some things in the one view, which are to be drawn again where they were and are
    All,
  };
  using Area = ScreenArea;
  /// The most areas told apart in which a frame changed; more are joined into one.
  static constexpr size_t kMostAreas = 4;

  /// How a frame differs from the one remembered last; anything differs from nothing remembered. Moves of
  /// less than `smallestMove` screen points are let pass.
  Change Compare(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size,
                 float smallestMove = kSmallestMove);
  /// Keeps a frame that has just been drawn whole.
  void Remember(std::vector<ViewPlan> views, DrawList screen, glm::ivec2 size);
  /// Keeps a new screen list, drawn over the views that were kept.
  void RememberScreen(DrawList screen);
  /// Whatever comes next is drawn, as when the window has lost its picture.
  void Forget() { kept_.reset(); }

  /// After a change of `Part`: the view as it is to be drawn over its kept picture, from where that was
  /// taken, and where. Drawn, remember it as the view.
  ViewPlan& PartPlan() { return part_; }
  /// Where the view is to be drawn again: areas apart from each other, and all of them within `PartArea`.
  std::span<const Area> PartAreas() const { return partAreas_; }
  const Area& PartArea() const { return partArea_; }
  /// After a change of `Part`: whether the clouds drifted, to be drawn again wherever the sky shows.
  bool SkyMoved() const { return skyMoved_; }
  /// After a change of `Screen` or `Part`: where the list over the views changed, in whole points; the whole
  /// screen when it was made up otherwise. Drawing the list again there, over the views, shows it as it is.
  std::span<const Area> ScreenAreas() const { return screenAreas_; }

 private:
  struct KeptMaterial {
    Material material;
    uint32_t textureVersion = 0;
  };
  struct KeptMesh {
    uint32_t version = 0;
    std::vector<Vec3> positions;  // of a mesh that has been seen to change, such as a bending skin
  };
  struct Kept {
    glm::ivec2 size{0};
    std::vector<ViewPlan> views;
    DrawList screen;
    std::vector<uint32_t> screenTextures;
    std::vector<std::vector<uint32_t>> paintedTextures;  // for each view
    std::unordered_map<const Material*, KeptMaterial> materials;
    std::unordered_map<const Mesh*, KeptMesh> meshes;
  };

  /// Whether the view must be drawn whole; else it gathers in `partAreas_` where things moved.
  bool ViewDiffers(const ViewPlan& before, const ViewPlan& after, std::span<const uint32_t> textures);
  /// Adds where a box shows to the part to be drawn again; false when it reaches behind the eye.
  bool MarkMoved(const Extent& extent, const View& view);
  /// The box through which a caster's shadow falls.
  static Extent ShadowOf(const Extent& caster, Vec3 towardsSun);
  float Moved(const MeshDraw& before, const MeshDraw& after, const View& seenBefore, const View& seenAfter);
  /// How far a shadow caster moved in the world, with its bending.
  float MetresMoved(const MeshDraw& before, const MeshDraw& after);
  bool DrawDiffers(const MeshDraw& before, const MeshDraw& after) const;
  void Keep(const MeshDraw& draw);

  /// Gathers in `screenAreas_` where a list draws otherwise than the one kept.
  void FindScreenChanges(const DrawList& screen, glm::ivec2 size);
  /// Areas that meet become one, until none meet; too many become one.
  static void JoinMeeting(std::vector<Area>& areas);

  std::optional<Kept> kept_;
  float smallestMove_ = kSmallestMove;  // of the comparison under way
  ViewPlan part_;
  std::vector<Area> partAreas_;
  Area partArea_;
  bool skyMoved_ = false;
  std::vector<Area> screenAreas_;
  std::unordered_set<const Mesh*> changing_;  // meshes whose vertices have been seen to move
};

}  // namespace engine
