#include "engine/anim/skin.h"

#include <algorithm>

#include "engine/core/reflect.h"
#include "engine/render/view_planner.h"

namespace engine {
namespace {

constexpr float kShadowReach = 15;  // a figure just out of view still casts its shadow into it

float SquaredDistanceToSegment(Vec3 point, Vec3 start, Vec3 end) {
  const Vec3 span = end - start;
  const float along = span == Vec3(0) ? 0 : Dot(point - start, span) / Dot(span, span);
  const Vec3 gap = point - Lerp(start, end, along);
  return Dot(gap, gap);
}

/// A descendant's matrix by local poses alone, which stay sound under a parent of scale zero.
Mat4 MatrixBelow(const Object& ancestor, const Object& object) {
  if (&object == &ancestor) return Mat4(1);
  return MatrixBelow(ancestor, *object.Parent()) *
         Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

}  // namespace

COMPONENT(Skin, MeshRenderer, FIELDS(model, bones, softness));

void Skin::OnCreated() {
  for (const Ref<Object>& bone : bones) {
    const Mat4 toModel = MatrixBelow(*object, *bone);
    bindings_.push_back(
        {glm::inverse(toModel), toModel[3], toModel * Vec4(bone->Child(0)->LocalPosition(), 1)});
  }
}

void Skin::OnBeforeDraw() {
  if (!model || bindings_.empty() || !pulls_.empty()) return;
  mesh = std::make_shared<Mesh>(*model);
  // A copy without undersides would stay as the model was made, unbent; a far model bends with the mesh.
  mesh->fromAbove.reset();
  mesh->far.reset();
  for (const Vec3& position : model->positions) pulls_.push_back(PullsOn(position));
  if (model->far) {
    far_ = std::make_shared<Mesh>(*model->far);
    far_->fromAbove.reset();
    far_->far.reset();
    for (const Vec3& position : model->far->positions) farPulls_.push_back(PullsOn(position));
    mesh->far = far_;
  }
}

void Skin::AddTo(ViewPlanner& planner) const {
  Extent extent = WorldExtent();
  extent.half += kShadowReach;
  if (!pulls_.empty() && planner.Sees(extent, object->Layer())) Guarded(this, [this] { Bend(); });
  MeshRenderer::AddTo(planner);
}

// Weights fall off with how much further a bone is than the nearest one, so a thick body bends as
// sharply as a thin tail.
Skin::Pulls Skin::PullsOn(Vec3 position) const {
  std::vector<Pull> distances;
  for (const Binding& bone : bindings_) {
    distances.push_back({distances.size(), SquaredDistanceToSegment(position, bone.start, bone.end)});
  }
  std::ranges::sort(distances, {}, &Pull::weight);

  Pulls pulls;
  float sum = 0;
  for (size_t i = 0; i < std::min(pulls.size(), distances.size()); ++i) {
    pulls[i] = {distances[i].bone,
                std::exp((distances[0].weight - distances[i].weight) / (softness * softness))};
    sum += pulls[i].weight;
  }
  for (Pull& pull : pulls) pull.weight /= sum;
  return pulls;
}

void Skin::Bend() const {
  std::vector<Mat4> moves;
  for (size_t i = 0; i < bindings_.size(); ++i) {
    moves.push_back(MatrixBelow(*object, *bones[i]) * bindings_[i].fromModel);
  }
  const auto bend = [&](Mesh& bent, const Mesh& made, const std::vector<Pulls>& pulls) {
    for (size_t vertex = 0; vertex < pulls.size(); ++vertex) {
      Mat4 move(0);
      for (const Pull& pull : pulls[vertex]) move += moves[pull.bone] * pull.weight;
      bent.positions[vertex] = move * Vec4(made.positions[vertex], 1);
      bent.normals[vertex] = Normalized(Vec3(move * Vec4(made.normals[vertex], 0)));
    }
    bent.Commit();
  };
  bend(*mesh, *model, pulls_);
  if (far_) bend(*far_, *model->far, farPulls_);
}

}  // namespace engine
