#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/solver/geometry.h"

class btPersistentManifold;
class btTypedConstraint;

namespace engine {
class Collider;
}

namespace engine::solver {

class Body;

/// Two bodies that began to touch.
struct Impact {
  Collider* first = nullptr;
  Collider* second = nullptr;
  Vec3 point{0};
  Vec3 normal{0};            // towards the first
  Vec3 relativeVelocity{0};  // of the second as the first sees it, before they met
};

/// Moves the bodies. Those that nothing can push are known to the broad phase alone, so a step never
/// visits them.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Step(float seconds);
  /// What happened in the last step.
  const std::vector<Body*>& MovedBodies() const { return moved_; }
  const std::vector<Impact>& Impacts() const { return impacts_; }

  void Add(btTypedConstraint& constraint);
  void Remove(btTypedConstraint& constraint);

 private:
  friend class Body;
  class Native;

  std::uint32_t NextId() { return ++lastId_; }
  void Add(Body& body);
  void Remove(Body& body);
  void Moved(Body& body);
  void WakeAround(const Body& body);
  void PrepareContacts(btPersistentManifold& contacts, float seconds);
  void DropCoveredContacts(btPersistentManifold& contacts);

  std::unique_ptr<Native> native_;
  std::vector<Body*> moved_;
  std::vector<Impact> impacts_;
  std::uint32_t lastId_ = 0;
};

}  // namespace engine::solver
