#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
/// The middle joints, in the order of their limbs.
enum class LimbJoint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// How much of a turn towards the look target each part takes, from 0 to 1.
struct GazeWeights {
  float overall = 1;
  float body = 0;
  float head = 1;
  float eyes = 0;
  float clamp = 0;  ///< narrows the widest turn from half a circle to 70 degrees
};

/// Inverse kinematics for the person rig: bends limbs to goals and turns the gaze, on top of the clips.
/// Goals are given in the world and kept in the figure's space, so they ride along with a vehicle.
class LimbSolver {
 public:
  void Attach(Object& figure) { figure_ = &figure; }

  void Reach(Limb limb, Vec3 position, float weight);
  void Align(Limb limb, Quat rotation, float weight);
  void BendTowards(LimbJoint joint, Vec3 position, float weight);
  void LookAt(Vec3 position, const GazeWeights& weights);
  void ClearGoals();

  void Solve();
  /// Gives the bones back the rotations that they had before Solve.
  void Undo();

 private:
  struct Goal {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 hint{0};
    float positionWeight = 0;
    float rotationWeight = 0;
    float hintWeight = 0;
  };

  void SolveGaze();
  void SolveLimb(size_t limb);
  void Aim(Object& bone, Vec3 from, Vec3 to);
  void Rotate(Object& bone, Quat worldRotation);

  Object* figure_ = nullptr;
  std::array<Goal, 4> goals_;
  Vec3 gaze_{0};
  GazeWeights gazeWeights_{.overall = 0};
  std::vector<std::pair<Ref<Object>, Quat>> replaced_;
};

}  // namespace engine
