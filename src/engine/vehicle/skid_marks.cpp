/*
 * Each frame, turns the strain on every tyre into a skid from 0 to 1, which draws its mark and
 * feeds one squeal for the whole vehicle. All tyres share one strip, and each track remembers its
 * own newest point in it.
 */
#include "engine/vehicle/skid_marks.h"

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/strips.h"
#include "engine/vehicle/vehicle_sound.h"

namespace engine {
namespace {

constexpr float kPointSpacing = 0.4f;
constexpr float kLongestPiece = 3;  // a longer one is a teleport
constexpr float kSquealChange = 3;  // of the volume, a second

}  // namespace

COMPONENT(SkidMarks, Component, FIELDS(width, fromStrain, clip, volume));

void SkidMarks::OnFirstFrame() {
  for (const Ref<WheelCollider>& wheel : WheelCollider::AllOn(*Get<RigidBody>())) tracks_.push_back({wheel});
  strip_ = NewObject("SkidMarks")->Add<GroundStrip>();
  strip_->width = width;
  squeal_ =
      AddVehicleSound(object, {.name = "Skid", .volume = 0, .clip = clip, .loop = true, .playNow = true});
}

void SkidMarks::OnFrame() {
  float skid = 0;
  for (Track& track : tracks_) skid += Extend(track) / static_cast<float>(tracks_.size());
  const float seconds = Time().step;
  // The mean skid sets the volume gradually, but a stopped clock silences it at once.
  squeal_->volume = seconds > 0 ? MoveTowards(squeal_->volume, skid * volume, kSquealChange * seconds) : 0;
}

// The strip is still null if the component goes before its first frame.
void SkidMarks::OnDestroyed() {
  if (strip_) strip_->object->Destroy();
}

float SkidMarks::Extend(Track& track) {
  const auto& contact = track.wheel->GroundContact();
  const float skid = contact ? InverseLerp(fromStrain, 1, contact->strain) : 0;
  // Without contact the skid is 0, so the contact is not read here or below.
  if (skid == 0 || Distance(contact->point, track.lastPoint) > kLongestPiece)
    track.last = GroundStrip::kNewStrip;
  if (skid == 0) return 0;
  // A new mark gets its first point at once; later ones wait until the tyre is 0.4 from the last.
  if (track.last == GroundStrip::kNewStrip || Distance(contact->point, track.lastPoint) > kPointSpacing) {
    track.last = strip_->Add(contact->point, contact->normal, skid, track.last);
    track.lastPoint = contact->point;
  }
  return skid;
}

}  // namespace engine
