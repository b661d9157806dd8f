#pragma once

#include <optional>

#include "engine/input/events.h"

union SDL_Event;

namespace engine {

/// The engine's form of an SDL event, if it is input. The mouse comes in `points`; the engine counts
/// `pixels`.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels);

}  // namespace engine
