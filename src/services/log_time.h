#pragma once

#include "engine/core/clock.h"

namespace services {

// Seconds since the start of the run, as the log lines print them.
inline float RealTime() { return static_cast<float>(engine::Time().real); }
inline float GameTime() { return static_cast<float>(engine::Time().game); }

}  // namespace services
