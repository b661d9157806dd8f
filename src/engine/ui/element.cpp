/*
 * Group and mask pass their fade or clip to the brush, which carries it down the branch.
 */
#include "engine/ui/element.h"

#include "engine/core/core.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect.h"

namespace engine {

COMPONENT(CanvasGroup, Component, FIELDS(alpha, interactable, takesHits));
COMPONENT(Mask, Component, FIELDS(corner));

void CanvasGroup::Prepare(Brush& brush) const { brush.Tint(kWhite.WithAlpha(Clamp01(alpha))); }

void Mask::Prepare(Brush& brush) const { brush.ClipTo(BoundsOf(*object), corner); }

// Tests the full rectangle; `corner` rounds only the drawing.
bool Mask::AdmitsPointer(Vec2 point) const { return BoundsOf(*object).Contains(point); }

}  // namespace engine
