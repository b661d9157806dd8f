/*
 * Declares the conversions with Bullet's types only named, so callers include Bullet's headers
 * themselves.
 */
#pragma once

#include "engine/physics/solver/geometry.h"

class btTransform;
class btVector3;

namespace engine::solver {

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace engine::solver
