/*
 * Builds tweens for interface components, through Field where a member can be written directly and
 * through Value where the change has to go by a setter.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace tween {

using engine::Ref;
using engine::Vec2;

// This moves the whole colour, alpha included, so a Fade of the same graphic at the same time
// would compete for the alpha.
Tween Tint(Ref<engine::Graphic> graphic, engine::Color color, float seconds) {
  return Field(graphic, graphic->color, color, seconds);
}

Tween Fade(Ref<engine::Graphic> graphic, float alpha, float seconds) {
  return Field(graphic, graphic->color.a, alpha, seconds);
}

Tween Fade(Ref<engine::CanvasGroup> group, float alpha, float seconds) {
  return Field(group, group->alpha, alpha, seconds);
}

// Both lambdas capture the reference by value, since they run after this call has returned.
Tween Fill(Ref<engine::Image> image, float amount, float seconds) {
  return Value(
      image, [image] { return image->fillAmount; }, [image](float value) { image->SetFillAmount(value); },
      amount, seconds);
}

Tween Resize(Ref<engine::Rect> rect, Vec2 size, float seconds) {
  return Value(
      rect->object, [rect] { return rect->size; }, [rect](Vec2 value) { rect->SetSizeDelta(value); }, size,
      seconds);
}

Tween MoveAnchored(Ref<engine::Rect> rect, Vec2 position, float seconds) {
  return Value(
      rect->object, [rect] { return rect->AnchoredPosition(); },
      [rect](Vec2 value) { rect->SetAnchoredPosition(value); }, position, seconds);
}

}  // namespace tween
