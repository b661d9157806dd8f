/*
 * Simulates a sprung wheel by probing for the ground in each physics step. A step makes sure that
 * the wheel is mounted on the solver's body, casts the probe, pushes the body up through the
 * spring, and then lists the tyre's holds, whose limits depend on the spring's force. The looks
 * before and after the step let each frame blend the visible wheel between them.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/core.h"
#include "engine/physics/object_pose.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/tyre.h"

namespace engine {
namespace {

constexpr float kCrawl = 3;            // below this speed a tyre grips without having to slip first
constexpr float kSteepestRoad = 0.5f;  // the cosine between the ground's normal and the wheel's up
constexpr float kSeenRiseSpeed = 4;    // lets the model roll up a kerb instead of jumping

}  // namespace

RECORD(Suspension, FIELDS(travel, frequency, damping));
RECORD(FrictionCurve, FIELDS(peakSlip, peakGrip, slideSlip, slideGrip, stiffness));
COMPONENT(WheelCollider, Component,
          FIELDS(radius, load, suspension, forwardFriction, sideFriction, lean, model, motorTorque,
                 brakeTorque, steerAngle));

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() = default;

Pose WheelCollider::WorldPose() const {
  const float share = Time().physicsBlend;
  const Vec3 angles(Lerp(before_.spin, look_.spin, share), Lerp(before_.steer, look_.steer, share), 0);
  return PoseOf(*object).ToWorld(Pose{kUp * Lerp(before_.rise, look_.rise, share), FromAngles(angles)});
}

void WheelCollider::OnDisabled() { Unmount(); }

void WheelCollider::OnAfterFrame() {
  if (!model) return;
  const Pose pose = WorldPose();
  model->SetPose(pose.position, pose.rotation);
}

void WheelCollider::OnPhysicsStep() {
  // Wrapped before the copy, so that both looks count the same turns. A spin that ends a step at
  // 365 is blended as 365 and becomes 5 in both looks only here; otherwise the wheel would seem to
  // whirl backwards.
  look_.spin = Wrap(look_.spin, 360);
  before_ = look_;
  look_.steer = steerAngle;
  Physics().CatchUp();
  if (!Mount()) return;
  // A sleeping body would ignore the motor, and would stay put on a slope when the brake is eased.
  if (motorTorque != 0 || brakeTorque < lastBrake_) solved_->Wake();
  lastBrake_ = brakeTorque;
  // A body that sleeps keeps its last holds and contact, so a parked wheel still counts as
  // grounded.
  if (!solved_->IsDynamic() || !solved_->IsAwake()) return;

  tyre_->holds.clear();
  contact_.reset();
  const Pose hub = solved_->GetPose().ToWorld(hubInBody_);
  const Vec3 up = hub.rotation * kUp;
  // Starts a full travel above the hub and ends where the tyre would touch at full droop. With
  // travel 0.2 and radius 0.5 it is 0.9 long; ground at 0.7 gives a compression of 0, which is
  // rest.
  const solver::Segment probe{hub.position + up * suspension.travel, -up, 2 * suspension.travel + radius};
  const auto ground = Physics().index.FindGround(probe, *body_->object, true);
  // Without ground the wheel hangs at the lower end of its travel.
  float compression = -suspension.travel;
  if (ground && Dot(ground->normal, up) > kSteepestRoad) {
    compression = suspension.travel + radius - ground->distance;
    contact_ = Contact{ground->point, ground->normal};
    // Carry and Grip both read the contact, so it is set first.
    Grip(hub.rotation * AroundAxis(kUp, steerAngle) * kRight, Carry(compression));
  }
  // Only the look stops at the travel. The spring got the full compression, which is what brings
  // in the bump stop.
  look_.rise =
      MoveTowards(look_.rise, std::min(compression, suspension.travel), kSeenRiseSpeed * Time().step);
  // Only Grip sets the spin speed, so a wheel in the air turns on at its last one.
  look_.spin += spinSpeed_ * Time().step;
}

bool WheelCollider::Mount() {
  // The rigid body may have been given another solver body since, in which case the wheel has to
  // be mounted afresh.
  if (body_ && solved_ && body_->solved_ == solved_) return true;
  Unmount();
  body_ = RigidBody::Above(*object);
  if (!body_) return false;
  solved_ = body_->solved_;
  tyre_ = std::make_unique<solver::Tyre>(Physics().dynamics, *solved_);
  hubInBody_ = PoseOf(*body_->object).ToLocal(PoseOf(*object));
  // Four wheels carry a quarter of the mass each.
  share_ = 1 / static_cast<float>(std::max<std::size_t>(AllOn(*body_).size(), 1));
  solved_->Wake();
  return true;
}

// Wakes the body so that it reacts to losing the wheel. The tyre goes before the body, because its
// constraint still refers to it.
void WheelCollider::Unmount() {
  if (solved_) solved_->Wake();
  tyre_.reset();
  solved_.reset();
  contact_.reset();
}

std::vector<Ref<WheelCollider>> WheelCollider::AllOn(const RigidBody& body) {
  std::vector<Ref<WheelCollider>> wheels = body.object->GetAllInChildren<WheelCollider>();
  // Leaves out wheels that stand below a nested rigid body, since they carry that one.
  std::erase_if(wheels, [&](const auto& wheel) { return RigidBody::Above(*wheel->object) != &body; });
  return wheels;
}

float WheelCollider::Carry(float compression) {
  const float sinking = -Dot(solved_->VelocityAt(contact_->point), contact_->normal);
  // The spring answers per kilogram. A quarter of a 1200 kg body is 300 kg, which at rest gives
  // 300 * 9.81 = 2943 newtons.
  const float weight = (load > 0 ? load : body_->mass * share_) * suspension.Push(compression, sinking);
  solved_->Push(contact_->normal * weight, contact_->point);
  return weight;
}

void WheelCollider::Grip(Vec3 axle, float weight) {
  const Vec3 normal = contact_->normal;
  // Both directions lie in the plane of the ground, so the grip never lifts the body or presses it
  // down.
  const Vec3 ahead = Normalized(Cross(axle, normal));
  const Vec3 side = Cross(normal, ahead);
  // The nearer to the height of the centre of mass the tyre pulls, the less the body leans.
  const Vec3 point =
      contact_->point + normal * (Dot(solved_->Center() - contact_->point, normal) * (1 - lean));
  const Vec3 velocity = solved_->VelocityAt(point);
  const float rolling = Dot(velocity, ahead);
  // 1 at a standstill, 0.5 at a speed of 1.5, and 0 from kCrawl upwards.
  const float crawling = 1 - Clamp01(std::abs(rolling) / kCrawl);

  const float slip = std::abs(Dot(velocity, side)) / std::max(std::abs(rolling), kCrawl);
  // Grip from slip alone would be zero at rest, and the vehicle would creep sideways down a slope.
  // At a crawl the peak is on offer without any slip.
  const float sideGrip = weight * std::max(sideFriction.Grip(slip), sideFriction.Peak() * crawling);
  tyre_->holds.push_back({point, side, -sideGrip, sideGrip});

  const float drive = motorTorque / radius;
  const float brake = std::abs(brakeTorque) / radius;
  // The wanted force as a share of the peak, with the brake working against the rolling. The lower
  // limit avoids dividing by zero when the wheel bears no weight.
  const float demand =
      std::abs(drive - Sign(rolling) * brake) / std::max(weight * forwardFriction.Peak(), 1.f);
  // Asking for more than the peak makes the tyre slide, which leaves it the lower sliding grip.
  const float grip =
      weight * (demand > 1 ? forwardFriction.Grip(forwardFriction.slideSlip) : forwardFriction.Peak());
  // Without a brake both limits equal the drive, which makes the hold a plain push. A brake widens
  // the range: a drive of 0 and a brake of 500 allow -500 to 500, enough to stop the wheel and
  // keep it still.
  tyre_->holds.push_back(
      {point, ahead, Clamp(drive - brake, -grip, grip), Clamp(drive + brake, -grip, grip)});

  // Fades out at a crawl, so a braked wheel at rest shows no strain.
  contact_->strain = std::max(demand, slip / sideFriction.peakSlip) * (1 - crawling);
  spinSpeed_ = rolling / radius * kToDegrees;
}

}  // namespace engine
