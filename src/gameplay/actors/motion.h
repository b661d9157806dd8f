#pragma once

#include "engine/core/object.h"

namespace gameplay {

/// Spherical interpolation: the direction turns evenly while the length changes evenly. `t` is clamped.
engine::Vec3 BlendAlongArc(engine::Vec3 from, engine::Vec3 to, float t);

/// Turns an object upright and towards the compass heading of `point`, for this frame.
void TurnTowards(engine::Object& object, engine::Vec3 point, float degreesPerSecond);

/// One frame of a person's walk to a point, rising at `climbSpeed`. True once the point is reached.
bool StepTowards(engine::Object& walker, engine::Vec3 point, float climbSpeed = 0);

/// Turns an object about the world's up axis.
void TurnAboutUp(engine::Object& object, float degrees);

}  // namespace gameplay
