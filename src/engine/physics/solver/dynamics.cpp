#include "engine/physics/solver/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>

#include "engine/physics/solver/body.h"
#include "engine/physics/solver/convert.h"

namespace engine::solver {
namespace {

constexpr int kPooledContacts = 256;  // more come from the heap; the default pools take megabytes
constexpr float kTouchingGap = 0.005f;
constexpr float kNearEdge = 0.15f;  // of a box's face, where a face of a box beside it may cover it
constexpr float kCoverProbe = 0.05f;

Body& BodyOf(const void* object) {
  return *static_cast<Body*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

bool LayersMeet(const btCollisionShape* first, const btCollisionShape* second) {
  return (first->getUserIndex() & second->getUserIndex2()) != 0;
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

/// What a Bullet world is built from.
struct Machinery {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver impulses;
};

/// Calls `visit(box, pose)` for each box of a shape, until it returns true.
template <typename Visit>
bool AnyBox(const btCollisionShape& shape, const btTransform& pose, const Visit& visit) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return visit(static_cast<const btBoxShape&>(shape), pose);
  if (!shape.isCompound()) return false;
  const auto& pieces = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < pieces.getNumChildShapes(); ++i) {
    if (AnyBox(*pieces.getChildShape(i), pose * pieces.getChildTransform(i), visit)) return true;
  }
  return false;
}

/// Whether a point lies inside one of a shape's boxes.
bool BoxHolds(const btCollisionShape& shape, const btTransform& pose, const btVector3& point) {
  return AnyBox(shape, pose, [&](const btBoxShape& box, const btTransform& at) {
    const btVector3 local = at.invXform(point).absolute();
    const btVector3 half = box.getHalfExtentsWithMargin();
    return local.x() < half.x() && local.y() < half.y() && local.z() < half.z();
  });
}

/// For a point on a face of one of a shape's boxes near the face's rim, where a box beside it may join, the
/// point just outside the face and just inside its rim.
std::optional<btVector3> BeyondTheRim(const btCollisionShape& shape, const btTransform& pose,
                                      const btVector3& point, const btVector3& outward) {
  std::optional<btVector3> beyond;
  AnyBox(shape, pose, [&](const btBoxShape& box, const btTransform& at) {
    btVector3 local = at.invXform(point);
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 facing = at.getBasis().transpose() * outward;
    const int across = facing.absolute().maxAxis();
    bool near = false;
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(local[axis]) > half[axis] + kNearEdge) return false;
      if (axis == across) continue;
      near = near || half[axis] - std::abs(local[axis]) < kNearEdge;
      local[axis] = std::clamp(local[axis], kCoverProbe - half[axis], half[axis] - kCoverProbe);
    }
    local[across] = std::copysign(half[across] + kCoverProbe, facing[across]);
    if (near) beyond = at * local;
    return near;
  });
  return beyond;
}

/// Finds a solid box of scenery, other than one, that holds a point and meets a shape.
struct CoveringBox : btBroadphaseAabbCallback {
  CoveringBox(btVector3 at, const btCollisionObject& beside, const btCollisionShape& meeting)
      : point(at), except(beside), meets(meeting) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &except || BodyOf(object).IsDynamic()) return true;
    found = LayersMeet(object->getCollisionShape(), &meets) &&
            BoxHolds(*object->getCollisionShape(), object->getWorldTransform(), point);
    return !found;
  }

  btVector3 point;
  const btCollisionObject& except;
  const btCollisionShape& meets;
  bool found = false;
};

/// Wakes every body that it is shown.
struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
    return true;
  }
};

}  // namespace

/// Bullet's world, with our say in which pairs collide and how.
class Dynamics::Native : public Machinery, public btDiscreteDynamicsWorld, private btOverlapFilterCallback {
 public:
  explicit Native(Dynamics& owner)
      : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration), owner_(owner) {
    [[maybe_unused]] static const bool kPiecesFiltered = (gCompoundChildShapePairCallback = LayersMeet);
    setForceUpdateAllAabbs(false);
    getPairCache()->setOverlapFilterCallback(this);
    // With one direction only, loose cargo wanders.
    getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  }

 private:
  bool needBroadphaseCollision(btBroadphaseProxy* firstProxy, btBroadphaseProxy* secondProxy) const override {
    const Body& first = BodyOf(firstProxy->m_clientObject);
    const Body& second = BodyOf(secondProxy->m_clientObject);
    return (first.IsDynamic() || second.IsDynamic()) && first.ignoredId_ != second.id_ &&
           second.ignoredId_ != first.id_ &&
           LayersMeet(first.Native().getCollisionShape(), second.Native().getCollisionShape());
  }

  void solveConstraints(btContactSolverInfo& info) override {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      owner_.PrepareContacts(*dispatcher.getManifoldByIndexInternal(i), info.m_timeStep);
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

  // Bullet's own does this for sleeping bodies too.
  void predictUnconstraintMotion(btScalar seconds) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      if (!body.isActive()) continue;
      body.applyDamping(seconds);
      body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
  }

  // Bullet moves the bodies that are awake at this point, and only then puts some to sleep.
  void integrateTransforms(btScalar seconds) override {
    btDiscreteDynamicsWorld::integrateTransforms(seconds);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      if (!m_nonStaticRigidBodies[i]->isActive()) continue;
      owner_.moved_.push_back(&BodyOf(m_nonStaticRigidBodies[i]));
      owner_.moved_.back()->ReadPose();
    }
  }

  Dynamics& owner_;
};

Dynamics::Dynamics() : native_(std::make_unique<Native>(*this)) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) {
  moved_.clear();
  impacts_.clear();
  if (native_->getNumCollisionObjects() > 0) native_->stepSimulation(seconds, 0);
}

void Dynamics::PrepareContacts(btPersistentManifold& contacts, float seconds) {
  if (contacts.getNumContacts() == 0) return;
  if (!contacts.getBody0()->isActive() && !contacts.getBody1()->isActive()) return;
  Body& first = BodyOf(contacts.getBody0());
  Body& second = BodyOf(contacts.getBody1());
  const auto fixture = [](const Body& body, int index) -> const Fixture& {
    const std::vector<Fixture>& fixtures = body.plan_.fixtures;
    return fixtures[std::min(static_cast<std::size_t>(index), fixtures.size() - 1)];
  };
  if (first.IsDynamic() != second.IsDynamic()) DropCoveredContacts(contacts);
  if (contacts.getNumContacts() == 0) return;
  Body& keeper = first.IsDynamic() && (!second.IsDynamic() || first.id_ < second.id_) ? first : second;
  bool noted = false;
  for (int i = 0; i < contacts.getNumContacts(); ++i) {
    btManifoldPoint& contact = contacts.getContactPoint(i);
    const Fixture& firstFixture = fixture(first, contact.m_index0);
    const Fixture& secondFixture = fixture(second, contact.m_index1);
    contact.m_combinedFriction = firstFixture.friction * secondFixture.friction;
    contact.m_combinedRestitution = std::max(firstFixture.bounce, secondFixture.bounce);
    if (noted) continue;

    const Vec3 point = FromBullet(contact.m_positionWorldOnB);
    const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
    const Vec3 velocity = second.VelocityAt(point) - first.VelocityAt(point);
    noted = contact.getDistance() <= kTouchingGap + std::max(glm::dot(velocity, normal), 0.f) * seconds;
    if (noted && keeper.BeginsTouching(&keeper == &first ? second : first)) {
      impacts_.push_back({firstFixture.collider, secondFixture.collider, point, normal, velocity});
    }
  }
}

// Where two boxes of scenery meet end to end, a corner that slides along them also touches the end of the
// next one, whose push would stop it dead. That end is inside the wall, not a face of it.
void Dynamics::DropCoveredContacts(btPersistentManifold& contacts) {
  const bool sceneryFirst = !BodyOf(contacts.getBody0()).IsDynamic();
  const btCollisionObject& scenery = *(sceneryFirst ? contacts.getBody0() : contacts.getBody1());
  const btCollisionObject& moving = *(sceneryFirst ? contacts.getBody1() : contacts.getBody0());
  for (int i = contacts.getNumContacts() - 1; i >= 0; --i) {
    const btManifoldPoint& contact = contacts.getContactPoint(i);
    // The normal points from the second body to the first.
    const btVector3 outward = sceneryFirst ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB;
    const btVector3 point = sceneryFirst ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;
    const auto beyond =
        BeyondTheRim(*scenery.getCollisionShape(), scenery.getWorldTransform(), point, outward);
    if (!beyond) continue;
    CoveringBox cover(*beyond, scenery, *moving.getCollisionShape());
    native_->broadphase.aabbTest(cover.point, cover.point, cover);
    if (cover.found) contacts.removeContactPoint(i);
  }
}

void Dynamics::Add(btTypedConstraint& constraint) {
  native_->addConstraint(&constraint, true);
  // Contacts that the two bodies had so far would go on pushing them apart.
  if (btBroadphaseProxy* proxy = constraint.getRigidBodyB().getBroadphaseHandle()) {
    native_->getPairCache()->cleanProxyFromPairs(proxy, &native_->dispatcher);
  }
}

void Dynamics::Remove(btTypedConstraint& constraint) { native_->removeConstraint(&constraint); }

void Dynamics::Add(Body& body) {
  btRigidBody& native = body.Native();
  native.setIslandTag(-1);
  native.setCompanionId(-1);
  native.setDeactivationTime(0);
  native.forceActivationState(body.IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
  if (body.IsDynamic()) return native_->addRigidBody(&native);
  if (body.plan_.fixtures.empty()) return;

  btVector3 min;
  btVector3 max;
  native.getAabb(min, max);
  native.setBroadphaseHandle(native_->broadphase.createProxy(
      min, max, native.getCollisionShape()->getShapeType(), static_cast<btCollisionObject*>(&native),
      btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter, &native_->dispatcher));
}

void Dynamics::Remove(Body& body) {
  btRigidBody& native = body.Native();
  if (!native.getBroadphaseHandle()) return;
  WakeAround(body);
  if (body.IsDynamic()) return native_->removeRigidBody(&native);
  native_->broadphase.destroyProxy(native.getBroadphaseHandle(), &native_->dispatcher);
  native.setBroadphaseHandle(nullptr);
}

void Dynamics::Moved(Body& body) {
  if (!body.Native().getBroadphaseHandle()) return;
  if (!body.IsDynamic()) WakeAround(body);
  native_->updateSingleAabb(&body.Native());
  WakeAround(body);
}

void Dynamics::WakeAround(const Body& body) {
  const btBroadphaseProxy& proxy = *body.Native().getBroadphaseHandle();
  Waker waker;
  native_->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

}  // namespace engine::solver
