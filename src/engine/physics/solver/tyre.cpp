/*
 * Presents a tyre's holds to Bullet as a constraint on one body, with a row for each hold. The
 * tyre adds the constraint to the dynamics when it is made and removes it when it goes. In
 * between, the solver reads the tyre's own list, so whatever the owner puts there before a step is
 * what acts in it.
 */
#include "engine/physics/solver/tyre.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solver/body.h"
#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/dynamics.h"

namespace engine::solver {
namespace {

constexpr int kIterations = 20;  // with Bullet's ten, a long vehicle creeps on a slope

void Write(Vec3 vector, btScalar* row) {
  for (int axis = 0; axis < 3; ++axis) row[axis] = vector[axis];
}

}  // namespace

/// Hands each hold to the solver as one row.
class Tyre::Native : public btTypedConstraint {
 public:
  Native(const std::vector<Hold>& holds, Body& body)
      : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body.Native()), holds_(holds), body_(body) {
    setOverrideNumSolverIterations(kIterations);
  }

  void getInfo1(btConstraintInfo1* info) override {
    info->m_numConstraintRows = static_cast<int>(holds_.size());
    info->nub = 0;
  }

  void getInfo2(btConstraintInfo2* info) override {
    int row = 0;
    for (const Hold& hold : holds_) {
      Write(hold.direction, info->m_J1linearAxis + row);
      // A push away from the centre of mass also turns the body. A point 1 below the centre, held
      // along x, gives a turn about z.
      Write(glm::cross(hold.point - body_.Center(), hold.direction), info->m_J1angularAxis + row);
      // Bullet limits the impulse of a step rather than the force: 600 newtons at 60 steps a
      // second become 10.
      info->m_lowerLimit[row] = hold.leastForce / info->fps;
      info->m_upperLimit[row] = hold.mostForce / info->fps;
      row += info->rowskip;
    }
  }

  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  // Refers to the list in the Tyre, which is declared before the constraint and so outlives it.
  const std::vector<Hold>& holds_;
  const Body& body_;
};

Tyre::Tyre(Dynamics& dynamics, Body& body)
    : dynamics_(dynamics), native_(std::make_unique<Native>(holds, body)) {
  dynamics_.Add(*native_);
}

// Runs before the members are destroyed, so the dynamics never hold a constraint that is gone.
Tyre::~Tyre() { dynamics_.Remove(*native_); }

}  // namespace engine::solver
