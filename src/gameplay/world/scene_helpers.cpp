/*
 * Small components that work independently of one another: some copy the pose of a target or the
 * camera, others start endless colour tweens or do a one-time scene chore.
 */
#include "gameplay/world/scene_helpers.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace gameplay {

using engine::Color;

COMPONENT(FixToTarget, engine::Component, FIELDS(target));
COMPONENT(RotateFollow, engine::Component, FIELDS(target));
COMPONENT(SetParent, engine::Component, METHODS(Init));
COMPONENT(Dontde, engine::Component, METHODS(sas));
COMPONENT(Pai, engine::Component);
COMPONENT(ColorDoor, engine::Component);
COMPONENT(TLJHear, engine::Component, FIELDS(nowangel));
COMPONENT(SnowCtrl, engine::Component, FIELDS(distanc, height));

void FixToTarget::OnAfterFrame() {
  object->SetPosition(target->Position());
  object->Face(target->Forward());
}

// The search starts afresh after a tree is gone, so the loop relies on immediate destruction: a
// tree that lingered would be found again without end.
void Dontde::sas() {
  while (const engine::Ref<engine::Object> tree = engine::FindByName("Tree")) tree->DestroyNow();
}

void Pai::OnFirstFrame() {
  mat = Get<engine::MeshRenderer>()->OwnMaterial();
  // One pulse takes 1.6 s: 0.8 s to half white and 0.8 s back.
  tween::Field(this, mat->color, engine::kWhite * 0.5f, 0.8f)
      .Ease(tween::Ease::InOutSine)
      .Loops(tween::kForever, tween::LoopType::Yoyo);
}

void ColorDoor::OnFirstFrame() {
  mat = Get<engine::MeshRenderer>()->OwnMaterial();
  const tween::Sequence cycle(this);
  for (const Color& color : {Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 1, 0}}) {
    cycle.Append(tween::Field(this, mat->color, color * 0.5f, 0.3f).Ease(tween::Ease::Linear));
  }
  cycle.Loops(tween::kForever);
}

void TLJHear::OnFrame() {
  constexpr float kWidestSwing = 4;
  constexpr float kDegreesPerSecond = 50;
  const float wanted = engine::Input().virtualAxes.Value("Horizontal") * kWidestSwing;
  // Full steering asks for 4 degrees, reached from the centre in 0.08 s, so a sudden input does
  // not make the part jump.
  nowangel = engine::MoveTowards(nowangel, wanted, kDegreesPerSecond * engine::Time().step);
  object->SetLocalAngles({-90, nowangel, 0});
}

void SnowCtrl::OnFrame() {
  const engine::Object& camera = *engine::Camera::Main()->object;
  // The height is dropped so that a camera pitched up or down keeps the snow at the same
  // horizontal distance.
  dir = engine::Flat(camera.Forward());
  const engine::Vec3 ahead = engine::Normalized(dir);
  object->SetPosition(camera.Position() + ahead * distanc + object->Up() * height);
  object->Face(ahead);
}

}  // namespace gameplay
