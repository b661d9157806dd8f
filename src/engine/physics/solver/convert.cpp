/*
 * Converts vectors and poses between the engine's types and Bullet's, in both directions.
 */
#include "engine/physics/solver/convert.h"

#include <LinearMath/btTransform.h>

namespace engine::solver {

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  // Bullet takes w last and Quat takes it first, so the order changes here and back in FromBullet.
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Pose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace engine::solver
