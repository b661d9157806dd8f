#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

/// Changes spread over time: `tween::Rotate(arm, {0, 0, 0}, 0.5f).Ease(tween::Ease::OutBounce);`
///
/// A tween plays by itself, on game time and eased out-quad unless told otherwise. It reads its start
/// value when its delay ends, and dies with its target. Tweens of one property coexist; the newest
/// writes last. Each callback names its owner and is dropped if the owner is destroyed first.
namespace tween {

class Animation;

/// An object or a component: what a tween belongs to. An object's transform and its UI rectangle are
/// both the object.
using Target = engine::Handle;
using Owner = const engine::Component*;
using ObjectRef = engine::Ref<engine::Object>;
using Callback = std::function<void()>;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// Whether each angle takes the short way, or turns through all the degrees between start and end.
enum class RotateMode { Shortest, Full };

/// A weak handle that sets a tween up or ends it. It does nothing once the tween has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Animation> animation) : animation_(std::move(animation)) {}

  Tween Ease(tween::Ease ease) const;
  /// The whole curve is stretched over the tween. One without keys is linear.
  Tween Ease(const engine::Curve& curve) const;
  /// A wait before the first loop only.
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// Takes the end value as an offset from the start value.
  Tween Relative(bool relative = true) const;
  /// Ignores the time scale.
  Tween Unscaled(bool unscaled = true) const;
  /// A second handle, beside the target, for Kill, Complete and IsTweening.
  Tween Id(Target id) const;
  Tween OnUpdate(Owner owner, Callback callback) const;
  Tween OnComplete(Owner owner, Callback callback) const;

  bool IsRunning() const;
  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to the end and completes. An endless tween has no end, and plays on.
  void Complete() const;

 private:
  friend class Sequence;

  template <class Edit>
  Tween Set(Edit edit) const;

  std::weak_ptr<Animation> animation_;
};

/// Plays tweens one after another, linearly and on its own clock. Fill it in the frame that makes it,
/// with tweens that are fully set up; it dies with its owner.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner owner);

  Sequence Append(const Tween& tween) const;
  Sequence Wait(float seconds) const;
};

/// Calls back after unscaled seconds (game seconds with `.Unscaled(false)`), never inside this call.
Tween After(Owner owner, float seconds, Callback callback);

/// Shows a progress: 0 at the start, 1 at the end, and beyond with overshoot or incremental loops.
using Show = std::function<void(float progress)>;
/// Runs when a tween's delay ends, to read its start value.
using Begin = std::function<Show(bool relative)>;

/// The general tween, from which all others are made.
Tween Drive(Target target, float seconds, Begin begin);

/// Tweens a float, vector or colour through a getter and a setter, which run only while the target lives.
template <class Get, class Set>
Tween Value(Target target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float seconds) {
  return Drive(std::move(target), seconds, [get, set, end](bool relative) -> Show {
    const auto from = get();
    const auto to = relative ? from + end : end;
    return [set, from, to](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
  });
}

/// Tweens a field of a component: `tween::Field(image, image->color, red, 0.3f)`.
template <class T>
Tween Field(Target component, T& field, std::type_identity_t<T> end, float seconds) {
  return Value(
      std::move(component), [&field] { return field; }, [&field](const T& value) { field = value; }, end,
      seconds);
}

/// To a position in the world.
Tween Move(const ObjectRef& object, engine::Vec3 position, float seconds);
Tween MoveLocal(const ObjectRef& object, engine::Vec3 position, float seconds);
Tween MoveLocalY(const ObjectRef& object, float y, float seconds);
/// Adds the offset bit by bit, so that it blends with whatever else moves the object.
Tween MoveLocalBy(const ObjectRef& object, engine::Vec3 offset, float seconds);
/// To local Euler angles, in degrees.
Tween Rotate(const ObjectRef& object, engine::Vec3 angles, float seconds,
             RotateMode mode = RotateMode::Shortest);
Tween RotateInWorld(const ObjectRef& object, engine::Vec3 angles, float seconds);
Tween Scale(const ObjectRef& object, engine::Vec3 scale, float seconds);

struct ShakeSettings {
  float strength = 1;     ///< Length of the first jolt; the later ones fade out.
  int vibrato = 10;       ///< Jolts a second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from reversing the one before.
  bool snapping = false;  ///< Keep to whole units.
};

/// Shakes the local position, and ends where it began.
Tween Shake(const ObjectRef& object, float seconds, const ShakeSettings& settings = {});

// These three reach the tweens that have the given target or id.
void Kill(const Target& target);
void Complete(const Target& target);
bool IsTweening(const Target& target);

/// Kills every tween, sequence and delayed call.
void KillAll();

}  // namespace tween
