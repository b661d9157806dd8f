#include "gameplay/level/car_park_game_rule.h"

#include "engine/core/core.h"

namespace gameplay {

COMPONENT(CarParkGameRule, engine::Component);

}  // namespace gameplay
