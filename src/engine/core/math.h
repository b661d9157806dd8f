#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kToRadians = kPi / 180;
inline constexpr float kToDegrees = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A display colour (sRGB) with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Unlike std::clamp it tolerates `low > high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

/// The factor is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// -1 below zero, otherwise +1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
/// `value` wrapped into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float AngleDifference(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
/// The compass heading of a direction: 0 along +z, 90 along +x.
float Heading(Vec3 direction);

/// Pitch (x, positive looks down), yaw (y) and roll (z), composed as Ry * Rx * Rz.
Quat FromAngles(Vec3 angles);
/// The inverse of FromAngles, each angle in [0, 360).
Vec3 ToAngles(Quat rotation);
Quat AroundAxis(Vec3 axis, float angle);
/// Turns +z to `forward`; no rotation for a zero vector.
Quat Facing(Vec3 forward, Vec3 up = kUp);
/// The shortest turn of one direction onto another.
Quat TurnBetween(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
