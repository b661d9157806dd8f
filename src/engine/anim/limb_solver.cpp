/*
 * Bends limbs and turns the gaze by overwriting bone rotations after the clips have posed the
 * figure. Callers set weighted goals, Solve applies them, and Rotate logs each rotation it
 * replaces so that Undo can restore it before the next pose. Limb and LimbJoint index the same
 * goals, so both enums and kLimbs must keep one order.
 */
#include "engine/anim/limb_solver.h"

#include "engine/anim/skeleton.h"
#include "engine/core/reflect.h"

namespace engine {
namespace {

struct LimbShape {
  const char* tip;  ///< its parent and grandparent are the limb's two bones
  Vec3 bend;        ///< where the middle joint points without a hint, in the figure's space
};

constexpr LimbShape kLimbs[] = {{"FootL", {0, 0.5f, 1}},
                                {"FootR", {0, 0.5f, 1}},
                                {"HandL", {-0.6f, -1, -0.6f}},
                                {"HandR", {0.6f, -1, -0.6f}}};
constexpr float kClampedGaze = 70;
constexpr float kWidestEyeTurn = 12;

/// Where the middle joint of two bones of these lengths lies, seen from their root, when their tip is at
/// `reach` or as near to it as they get.
Vec3 MiddleJoint(float upper, float lower, Vec3 reach, Vec3 bend) {
  // Keeps the triangle possible: no longer than both bones in line, no shorter than their
  // difference, and above 0 for equal bones, as it is divided by below.
  const float distance = Clamp(Length(reach), std::abs(upper - lower) + 1e-4f, upper + lower);
  const Vec3 along = Normalized(reach);
  // This is the law of cosines. Bones of 3 and 4 with a reach of 5 put the joint 1.8 ahead and 2.4
  // aside.
  const float ahead = (distance * distance + upper * upper - lower * lower) / (2 * distance);
  // At full stretch rounding can push the difference below 0, which has no root.
  const float aside = std::sqrt(std::max(0.0f, upper * upper - ahead * ahead));
  return along * ahead + Normalized(bend - along * Dot(bend, along)) * aside;
}

}  // namespace

ENUM(Limb, LeftFoot, RightFoot, LeftHand, RightHand);
ENUM(LimbJoint, LeftKnee, RightKnee, LeftElbow, RightElbow);

void LimbSolver::Reach(Limb limb, Vec3 position, float weight) {
  Goal& goal = goals_.at(static_cast<size_t>(limb));
  goal.position = figure_->ToLocal(position);
  goal.positionWeight = weight;
}

void LimbSolver::Align(Limb limb, Quat rotation, float weight) {
  Goal& goal = goals_.at(static_cast<size_t>(limb));
  // Stored relative to the figure; SolveLimb multiplies its rotation at that time back in.
  goal.rotation = glm::conjugate(figure_->Rotation()) * rotation;
  goal.rotationWeight = weight;
}

void LimbSolver::BendTowards(LimbJoint joint, Vec3 position, float weight) {
  Goal& goal = goals_.at(static_cast<size_t>(joint));
  goal.hint = figure_->ToLocal(position);
  goal.hintWeight = weight;
}

void LimbSolver::LookAt(Vec3 position, const GazeWeights& weights) {
  gaze_ = figure_->ToLocal(position);
  gazeWeights_ = weights;
}

void LimbSolver::ClearGoals() {
  for (Goal& goal : goals_) goal.positionWeight = goal.rotationWeight = goal.hintWeight = 0;
  gazeWeights_.overall = 0;
}

void LimbSolver::Solve() {
  // The gaze goes first, because turning the chest can move the arms that the limbs are solved
  // for.
  if (gazeWeights_.overall > 0) SolveGaze();
  for (size_t limb = 0; limb < goals_.size(); ++limb) {
    // A hint alone does not set a limb in motion.
    if (goals_[limb].positionWeight > 0 || goals_[limb].rotationWeight > 0) SolveLimb(limb);
  }
}

void LimbSolver::Undo() {
  // Going backwards, a bone that was logged twice ends with its oldest rotation. Bones that are
  // gone are skipped.
  for (; !replaced_.empty(); replaced_.pop_back()) {
    if (const auto& [bone, rotation] = replaced_.back(); bone) bone->SetLocalRotation(rotation);
  }
}

void LimbSolver::SolveGaze() {
  const Vec3 wanted = figure_->ToWorld(gaze_) - FindBone(*figure_, "Head")->Position();
  // In degrees: a clamp of 0 allows 180, 0.5 allows 125 and 1 allows 70.
  const float widest = Lerp(180.0f, kClampedGaze, gazeWeights_.clamp);
  const Quat facing = RotateTowards(figure_->Rotation(), Facing(wanted, figure_->Up()), widest);
  const auto turn = [&](const char* name, float weight, float limit) {
    Object& bone = *FindBone(*figure_, name);
    // Read afresh in each call, so a turn already inherited from a parent counts.
    const Quat from = bone.Rotation();
    Rotate(bone, RotateTowards(from, Slerp(from, facing, weight * gazeWeights_.overall), limit));
  };
  turn("Chest", gazeWeights_.body, widest);
  turn("Head", gazeWeights_.head, widest);
  turn("Eyes", gazeWeights_.eyes, kWidestEyeTurn);
}

void LimbSolver::SolveLimb(size_t limb) {
  const Goal& goal = goals_[limb];
  Object& tip = *FindBone(*figure_, kLimbs[limb].tip);
  Object& lower = *tip.Parent();
  Object& upper = *lower.Parent();
  const Vec3 root = upper.Position();
  // With a weight of 0 the target is where the tip already is and the bend keeps its direction, so
  // a goal for rotation alone leaves the limb in place.
  const Vec3 target = Lerp(tip.Position(), figure_->ToWorld(goal.position), goal.positionWeight);

  const Vec3 natural = Normalized(figure_->DirectionToWorld(kLimbs[limb].bend));
  const Vec3 hinted = Lerp(natural, Normalized(figure_->ToWorld(goal.hint) - root), goal.hintWeight);
  const Vec3 bend = Lerp(Normalized(lower.Position() - root), hinted, goal.positionWeight);
  const Vec3 middle = MiddleJoint(Distance(root, lower.Position()),
                                  Distance(lower.Position(), tip.Position()), target - root, bend);
  Aim(upper, lower.Position(), root + middle);
  // The first Aim has carried both joints along, so their positions are read again here.
  Aim(lower, tip.Position(), target);
  // The tip comes last, because aiming the bones above it turns it too.
  Rotate(tip, Slerp(tip.Rotation(), figure_->Rotation() * goal.rotation, goal.rotationWeight));
}

void LimbSolver::Aim(Object& bone, Vec3 from, Vec3 to) {
  const Vec3 pivot = bone.Position();
  Rotate(bone, TurnBetween(Normalized(from - pivot), Normalized(to - pivot)) * bone.Rotation());
}

void LimbSolver::Rotate(Object& bone, Quat worldRotation) {
  // The local rotation must be saved before the next line overwrites it.
  replaced_.emplace_back(bone, bone.LocalRotation());
  bone.SetRotation(worldRotation);
}

}  // namespace engine
