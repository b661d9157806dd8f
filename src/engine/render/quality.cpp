#include "engine/render/quality.h"

#include "engine/platform/settings.h"

namespace engine {

// The settings file spells the choices in lower case, and "auto" cannot be an enumerator.
ENGINE_AT_START(detail::RegisterEnum(typeid(Quality), "Quality",
                                     {{"auto", static_cast<int>(Quality::Auto)},
                                      {"low", static_cast<int>(Quality::Low)},
                                      {"high", static_cast<int>(Quality::High)}}));
RECORD(GraphicsSettings, FIELDS(quality));
SETTINGS(GraphicsSettings, "graphics");

}  // namespace engine
