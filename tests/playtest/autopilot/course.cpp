#include "playtest/autopilot/course.h"

namespace playtest {
namespace {

using engine::Distance;
using engine::Normalized;
using engine::Vec3;

constexpr float kBraking = 3;  // m/s², well within what every vehicle has
constexpr int kCornerSteps = 10;
constexpr float kStraight = 1e6f;  // metres of radius
// What is felt: at a corner's pace, with the wheel far enough round to tell, and settled over a few seconds.
constexpr float kCornerPace = 4;  // m/s
constexpr float kTellingSteering = 0.3f;
constexpr float kSettlingSeconds = 3;
constexpr float kSteadySteering = 0.1f;  // of full lock
constexpr float kSettledSeconds = 0.5f;

}  // namespace

Course::Course(const std::vector<Vec3>& given, const Limits& limits) : limits_(limits) {
  std::vector<Vec3> points;
  for (const Vec3& point : given) {
    if (points.empty() || Distance(points.back(), engine::Flat(point)) > 0.2f)
      points.push_back(engine::Flat(point));
  }
  if (points.size() < 2) points.push_back(points[0] + engine::kForward * 0.1f);
  points_ = {points[0]};
  distances_ = {0};
  bends_ = {kStraight};
  for (size_t i = 1; i + 1 < points.size(); ++i)
    AddCorner(points[i - 1], points[i], points[i + 1], i == 1 ? 1 : 0.5f);
  AddLine(points.back());
  if (limits.stopsAtEnd) bends_.back() = 0;
}

void Course::AddLine(Vec3 to) {
  if (Distance(points_.back(), to) < 0.01f) return;
  distances_.push_back(Length() + Distance(points_.back(), to));
  points_.push_back(to);
  bends_.push_back(kStraight);
}

// `share` of the leg before the corner may be used, and half of the one after it.
void Course::AddCorner(Vec3 before, Vec3 corner, Vec3 after, float share) {
  const Vec3 in = Normalized(corner - before), out = Normalized(after - corner);
  const float turn = engine::AngleDifference(engine::Heading(in), engine::Heading(out));
  const float tangent = std::tan(std::min(std::abs(turn), 170.f) * engine::kToRadians / 2);
  if (tangent < 0.01f) return AddLine(corner);
  const float cut =
      std::min({limits_.radius * tangent, Distance(before, corner) * share, Distance(corner, after) / 2});
  const float radius = cut / tangent;
  const Vec3 outward = engine::Cross(in, engine::kUp) * engine::Sign(turn) * radius;
  const Vec3 centre = corner - in * cut - outward;
  // A slight bend is over before its radius matters.
  const float bend = std::max(radius, 10 / (std::abs(turn) * engine::kToRadians));
  for (int step = 0; step <= kCornerSteps; ++step) {
    AddLine(centre +
            engine::AroundAxis(engine::kUp, turn * static_cast<float>(step) / kCornerSteps) * outward);
    bends_.back() = std::min(bends_.back(), bend);
  }
}

size_t Course::LegAt(float distance) const {
  return std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
}

Vec3 Course::At(float distance) const {
  const size_t leg = LegAt(distance);
  return points_[leg - 1] + Normalized(points_[leg] - points_[leg - 1]) * (distance - distances_[leg - 1]);
}

void Course::Follow(Vec3 position) {
  for (int round = 0; round < 3; ++round) {
    const Vec3 direction = Normalized(At(along_ + 0.2f) - At(along_));
    along_ += engine::Clamp(engine::Dot(engine::Flat(position) - At(along_), direction), 0.f, 2.f);
  }
}

float Course::Speed(float sideways) const {
  float speed = limits_.topSpeed;
  for (size_t i = LegAt(along_); i < points_.size() && distances_[i] < along_ + 60; ++i) {
    const float there = sideways * bends_[i];
    speed = std::min(speed, std::sqrt(there + 2 * kBraking * std::max(distances_[i] - along_, 0.f)));
  }
  return speed;
}

void Grip::Feel(float speed, float turning, float steering, float seconds) {
  // Only a wheel held steady tells: the heading takes a moment to follow it.
  heldFor_ = std::abs(steering - held_) < kSteadySteering ? heldFor_ + seconds : 0;
  if (heldFor_ == 0) held_ = steering;
  if (heldFor_ < kSettledSeconds || speed < kCornerPace || std::abs(steering) < kTellingSteering) return;
  // A turn against the wheel is a knock or a slide, not the grip.
  if (turning * steering <= 0) return;
  // Near the middle the lock and the curve it draws grow together.
  const float wholeLock = turning * speed / steering;
  felt_ += (wholeLock - felt_) * std::min(std::abs(steering) * seconds / kSettlingSeconds, 1.f);
}

}  // namespace playtest
