#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Shows a model that bends with its bones: a body with its neck and tail. Each vertex follows the bones
/// that are nearest to it in the rest pose, and so does each of the model's far model, where it has one.
/// It costs nothing while it is out of view.
class Skin : public MeshRenderer {
 public:
  std::shared_ptr<Mesh> model;
  /// Descendants of its object. Each reaches to its own first child, so every one needs a child.
  std::vector<Ref<Object>> bones;
  float softness = 0.3f;  ///< about how far a bend spreads to each side of its joint

  void AddTo(ViewPlanner& planner) const override;

 private:
  struct Binding {
    Mat4 fromModel;  ///< into the bone's space
    Vec3 start, end;
  };
  struct Pull {
    size_t bone = 0;
    float weight = 0;
  };
  using Pulls = std::array<Pull, 3>;

  void OnLoaded() override { mesh = model; }
  void OnCreated() override;
  void OnBeforeDraw() override;
  Pulls PullsOn(Vec3 position) const;
  void Bend() const;

  std::vector<Binding> bindings_;
  std::vector<Pulls> pulls_;   // for each vertex
  std::shared_ptr<Mesh> far_;  // the model's far model, bent alike
  std::vector<Pulls> farPulls_;
};

}  // namespace engine
