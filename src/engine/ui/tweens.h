#pragma once

#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Rect;
}  // namespace engine

// The tweens of a rectangle belong to its object, like those of the transform; the others, to their
// component.
namespace tween {

Tween Tint(engine::Ref<engine::Graphic> graphic, engine::Color color, float seconds);
Tween Fade(engine::Ref<engine::Graphic> graphic, float alpha, float seconds);
Tween Fade(engine::Ref<engine::CanvasGroup> group, float alpha, float seconds);
Tween Fill(engine::Ref<engine::Image> image, float amount, float seconds);
/// To a size delta.
Tween Resize(engine::Ref<engine::Rect> rect, engine::Vec2 size, float seconds);
Tween MoveAnchored(engine::Ref<engine::Rect> rect, engine::Vec2 position, float seconds);

}  // namespace tween
