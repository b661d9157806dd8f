/*
 * Hands flat pictures to the view planner on each call of `AddTo` and keeps nothing between calls.
 * A renderer returns early unless the planner sees its extent on its object's layer. Sprites and
 * flares then become cards in a draw list, while a projected mark is passed on as a box.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/reflect.h"
#include "engine/render/graphics.h"
#include "engine/render/view_planner.h"

namespace engine {

COMPONENT(SpriteRenderer, Renderer, FIELDS(sprite, color, size, facesCamera, additive, onTop));
COMPONENT(Flare, Renderer, FIELDS(color, size));
COMPONENT(ProjectedMark, Renderer, FIELDS(texture, color, size, additive, layers));

Extent SpriteRenderer::WorldExtent() const {
  return {object->Position(), Vec3(Length(size * Vec2(object->Scale())) / 2)};
}

void SpriteRenderer::AddTo(ViewPlanner& planner) const {
  if (color.a <= 0 || !planner.Sees(WorldExtent(), object->Layer())) return;
  const Quat rotation = facesCamera ? planner.CurrentView().rotation : object->Rotation();
  const Vec2 half = size * Vec2(object->Scale()) / 2.f;
  // An SVG 64 units high is asked for at scale 4, which gives it 256 pixels; one taller than 256
  // stays at 1.
  if (sprite) sprite->texture->WantScale(std::max(1.f, 256 / sprite->Size().y));
  planner.StartPainting(object->Position(), onTop ? 1 : 0)
      .AddCard({sprite ? sprite->texture : nullptr, additive, onTop}, object->Position(),
               rotation * kRight * half.x, rotation * kUp * half.y, color);
}

void Flare::AddTo(ViewPlanner& planner) const {
  if (!planner.Sees(WorldExtent(), object->Layer())) return;
  const View& view = planner.CurrentView();
  // Drawn nearer than it is, so that the lamp's own housing does not cut it.
  const Vec3 place = MoveTowards(object->Position(), view.eye, size * 0.3f);
  const DrawList::Style glow{TheGraphics().softDisc, true};
  DrawList& list = planner.StartPainting(place);
  // Half-sizes as shares of `size`: at 1.5, two discs 1.5 and 0.54 across and a streak 2.1 by
  // 0.15.
  for (const Vec2& share : {Vec2(0.5f), Vec2(0.18f), Vec2(0.7f, 0.05f)}) {
    list.AddCard(glow, place, view.Right() * size * share.x, view.Up() * size * share.y, color);
  }
}

void ProjectedMark::AddTo(ViewPlanner& planner) const {
  const Mat4 box = object->Matrix() * Compose({}, kNoRotation, size / 2.f);
  // A side or scale of zero leaves no volume to project through, and a matrix without an inverse.
  if (glm::determinant(box) == 0 || !planner.Sees(WorldExtent(), object->Layer())) return;
  planner.AddMark({box, {texture ? texture : TheGraphics().softDisc, additive}, color, layers});
}

}  // namespace engine
