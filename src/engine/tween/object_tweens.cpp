/*
 * Builds the tweens of an object's transform on two general ones. Plain properties go through
 * Value, which blends from the start to the end value. Turns, added offsets and shakes need a
 * start state of their own, so they pass Drive a function that reads it and returns the one that
 * shows each progress. The functions hold raw object pointers, and so rely on the same object
 * being the tween's target.
 */
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tween {
namespace {

using engine::Object;
using engine::Vec3;
using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

Tween Property(const ObjectRef& object, Getter get, Setter set, Vec3 end, float seconds) {
  return Value(
      object, [self = &*object, get] { return (self->*get)(); },
      [self = &*object, set](Vec3 value) { (self->*set)(value); }, end, seconds);
}

// Works on each axis alone, so the result is a set of angle offsets to add to the start, not
// angles to reach.
Vec3 ShortestTurn(Vec3 from, Vec3 to) {
  using engine::AngleDifference;
  return {AngleDifference(from.x, to.x), AngleDifference(from.y, to.y), AngleDifference(from.z, to.z)};
}

Tween Turn(const ObjectRef& object, Getter get, Setter set, Vec3 end, float seconds, RotateMode mode) {
  return Drive(object, seconds, [self = &*object, get, set, end, mode](bool relative) -> Show {
    const Vec3 from = (self->*get)();
    // From 350 to 10 degrees, Shortest turns by 20 and ends at 370, while Full turns back by 340.
    // A relative turn takes the given angles as the turn itself, in either mode.
    const Vec3 toEnd = mode == RotateMode::Shortest ? ShortestTurn(from, end) : end - from;
    return [self, set, from, turn = relative ? end : toEnd](float progress) {
      (self->*set)(from + turn * progress);
    };
  });
}

/// Offsets that begin and end at zero, each weaker than the one before and roughly opposite to it.
std::vector<Vec3> Jolts(float seconds, const ShakeSettings& settings) {
  // The number of legs between offsets. The minimum of 2 leaves room for at least one jolt between
  // the two zeros.
  const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(settings.vibrato)));
  const auto stray = [&] { return engine::Random().Float(-settings.randomness, settings.randomness); };
  std::vector<Vec3> jolts{Vec3(0)};
  float roll = engine::Random().Float(0, 360);
  for (int left = count; left > 1; --left) {
    // Half a second at 10 jolts a second gives a count of 5, and so lengths of 1, 0.8, 0.6 and 0.4
    // times the strength before the closing zero.
    const float length = settings.strength * static_cast<float>(left) / static_cast<float>(count);
    jolts.push_back(engine::FromAngles({0, stray(), roll}) * engine::kRight * length);
    roll += 180 + stray();
  }
  jolts.emplace_back(0);
  return jolts;
}

Vec3 Along(const std::vector<Vec3>& points, float progress) {
  const float place = engine::Clamp01(progress) * static_cast<float>(points.size() - 1);
  // Progress 1 lands on the last point, which has no leg after it, so it counts as the end of the
  // last leg. Needs at least two points. With six, progress 0.5 is place 2.5, halfway along leg 2.
  const std::size_t leg = std::min(static_cast<std::size_t>(place), points.size() - 2);
  return engine::Lerp(points[leg], points[leg + 1], place - static_cast<float>(leg));
}

}  // namespace

Tween Move(const ObjectRef& object, Vec3 position, float seconds) {
  return Property(object, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween MoveLocal(const ObjectRef& object, Vec3 position, float seconds) {
  return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

Tween MoveLocalY(const ObjectRef& object, float y, float seconds) {
  // Reads x and z afresh at each write, so that other tweens can move the object sideways in the
  // meantime.
  const auto setHeight = [self = &*object](float height) {
    const Vec3 position = self->LocalPosition();
    self->SetLocalPosition({position.x, height, position.z});
  };
  return Value(
      object, [self = &*object] { return self->LocalPosition().y; }, setHeight, y, seconds);
}

Tween MoveLocalBy(const ObjectRef& object, Vec3 offset, float seconds) {
  return Drive(object, seconds, [self = &*object, offset](bool) -> Show {
    return [self, offset, shown = 0.f](float progress) mutable {
      // Adds only what is new since the last call: progress 0.25 and then 0.6 add 0.25 and 0.35 of
      // the offset. A falling progress takes it off again. The state lives in the function, so one
      // run must keep calling the same copy.
      self->SetLocalPosition(self->LocalPosition() + offset * (progress - std::exchange(shown, progress)));
    };
  });
}

Tween Rotate(const ObjectRef& object, Vec3 angles, float seconds, RotateMode mode) {
  return Turn(object, &Object::LocalAngles, &Object::SetLocalAngles, angles, seconds, mode);
}

Tween RotateInWorld(const ObjectRef& object, Vec3 angles, float seconds) {
  return Turn(object, &Object::Angles, &Object::SetAngles, angles, seconds, RotateMode::Shortest);
}

Tween Scale(const ObjectRef& object, Vec3 scale, float seconds) {
  return Property(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

Tween Shake(const ObjectRef& object, float seconds, const ShakeSettings& settings) {
  const auto begin = [self = &*object, seconds, settings](bool) -> Show {
    // The rest position is read once, at the start, and every step writes rest plus offset.
    // Anything else that moves the object locally during the shake is therefore overwritten.
    return [self, rest = self->LocalPosition(), jolts = Jolts(seconds, settings), settings](float progress) {
      const Vec3 offset = Along(jolts, progress);
      self->SetLocalPosition(rest + (settings.snapping ? glm::round(offset) : offset));
    };
  };
  // The jolts are spaced evenly and already fade by themselves; an ease would crowd them together
  // at one end.
  return Drive(object, seconds, begin).Ease(Ease::Linear);
}

}  // namespace tween
