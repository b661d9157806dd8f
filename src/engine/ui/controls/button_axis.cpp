/*
 * Moves the axis towards `value` while touched, otherwise towards 0, in unscaled time.
 */
#include "engine/ui/controls/button_axis.h"

#include "engine/core/core.h"

namespace engine {

COMPONENT(ButtonAxis, TouchControl, FIELDS(axisName, value, speed));

void ButtonAxis::OnFrame() {
  output.Set(MoveTowards(output.Value(), IsTouched() ? value : 0, speed * Time().unscaledStep));
}

}  // namespace engine
