/*
 * Moves the pieces of a part to where its keys want them. Place bends them first, while they still
 * stand in their own axes, then turns, scales and shifts them, and then copies them. Copying steps
 * build on one another, so a row of 3 followed by a ring of 4 makes 12. Rows turn about the part's
 * own `at`, whereas rings and mirrors work about the origin.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/model/part_keys.h"

namespace engine::model {
namespace {

constexpr int kMostCopies = 10'000;
constexpr std::size_t kMostTriangles = 1'000'000;

using Poses = std::vector<Mat4>;

Mat4 Shift(Vec3 offset) { return glm::translate(Mat4{1}, offset); }

Mat4 TurnAndScale(const Data& keys) {
  return Compose({}, Optional<Quat>(keys, "turn").value_or(kNoRotation),
                 Optional<Vec3>(keys, "scale").value_or(Vec3{1}));
}

void TaperAndSlant(Pieces& pieces, const Data& part) {
  // Leaving early also keeps the pieces marked as convex.
  if (!part.Find("taper") && !part.Find("slant")) return;
  const Vec2 taper = Optional<Vec2>(part, "taper").value_or(Vec2{1});
  const Vec2 slant = Optional<Vec2>(part, "slant").value_or(Vec2{0});
  // Measured over the pieces together, so that they bend as one shape.
  const Extent extent = ExtentOf(pieces);
  const Vec3 middle = (extent.low + extent.high) / 2.0f;
  for (Piece& piece : pieces) {
    piece.convex = false;  // a taper or a slant can bend its faces
    for (Solid::Corner& corner : piece.solid.corners) {
      const float height = InverseLerp(extent.low.y, extent.high.y, corner.at.y);
      const Vec3 out = corner.at - middle;
      // The bottom stays put and the top gets the full effect. With a taper of 0.5, a corner 2
      // from the middle ends at 1 at the top and at 1.5 halfway up.
      corner.at += height * Vec3{out.x * (taper.x - 1) + slant.x, 0, out.z * (taper.y - 1) + slant.y};
    }
  }
}

/// Replaces the pieces by one copy of them in each pose.
void Multiply(Pieces& pieces, const Poses& poses, const Data& source) {
  std::size_t triangles = 0;
  for (const Piece& piece : pieces) triangles += piece.solid.corners.size() / 3;
  // Checked before a copy is made, so that a huge count fails without filling memory.
  if (triangles * poses.size() > kMostTriangles) source.Fail("the copies have too many triangles");
  Pieces copies;
  for (const Mat4& pose : poses) {
    for (const Piece& piece : pieces) copies.emplace_back(piece).solid.Transform(pose);
  }
  pieces = std::move(copies);
}

Poses Row(const Data& repeat, Vec3 pivot) {
  repeat.AllowOnly({"count", "step", "turn", "scale"});
  const Vec3 step = Optional<Vec3>(repeat, "step").value_or(Vec3{0});
  const Mat4 change = TurnAndScale(repeat);
  Poses poses(ReadCount(repeat["count"], 1, 0, kMostCopies));
  Mat4 changed{1};
  for (std::size_t i = 0; i < poses.size(); ++i, changed *= change) {
    // The step is not turned along with the copies: with a step of 1 along x and a turn of 30
    // degrees, the third copy stands 2 along x, turned by 60. The first is unchanged.
    poses[i] = Shift(pivot + step * static_cast<float>(i)) * changed * Shift(-pivot);
  }
  return poses;
}

Poses Ring(const Data& ring) {
  const Data keys = ring.IsMap() ? ring : Data::Map({{"count", ring}});
  keys.AllowOnly({"count", "axis", "arc"});
  const Vec3 axis = ReadDirection(keys["axis"], kUp);
  const float arc = Optional<float>(keys, "arc").value_or(360);
  Poses poses(ReadCount(keys["count"], 1, 0, kMostCopies));
  // Divides by the count, so that a full ring's last copy does not land on the first. Four copies
  // stand at 0, 90, 180 and 270 degrees; three in an arc of 90 stand at 0, 30 and 60.
  for (std::size_t i = 0; i < poses.size(); ++i)
    poses[i] = glm::mat4_cast(AroundAxis(axis, arc * i / poses.size()));
  return poses;
}

Poses Offsets(const Data& copies) {
  Poses poses;
  for (const Data& offset : copies.Items()) poses.push_back(Shift(FromData<Vec3>(offset)));
  return poses;
}

// Each letter doubles what is there, so "xz" leaves four copies.
void Mirror(Pieces& pieces, const Data& axes) {
  for (char axis : axes.AsText()) {
    if (axis < 'x' || axis > 'z') axes.Fail("expected some of x, y and z");
    Mat4 mirror{1};
    mirror[axis - 'x'] *= -1;
    Multiply(pieces, {Mat4{1}, mirror}, axes);
  }
}

}  // namespace

const Keys& PlacingKeys() {
  static const Keys keys{"taper", "slant", "scale", "turn", "at", "repeat", "ring", "copies", "mirror"};
  return keys;
}

void Place(Pieces& pieces, const Data& part) {
  TaperAndSlant(pieces, part);
  const Vec3 at = Optional<Vec3>(part, "at").value_or(Vec3{0});
  const Mat4 pose = Shift(at) * TurnAndScale(part);
  for (Piece& piece : pieces) piece.solid.Transform(pose);
  if (const Data* repeat = part.Find("repeat")) {
    // Rows in a list multiply: one of 3 and then one of 4 make a grid of 12.
    for (const Data& row : repeat->IsMap() ? std::vector{*repeat} : repeat->Items()) {
      Multiply(pieces, Row(row, at), row);
    }
  }
  if (const Data* ring = part.Find("ring")) Multiply(pieces, Ring(*ring), *ring);
  if (const Data* copies = part.Find("copies")) Multiply(pieces, Offsets(*copies), *copies);
  Mirror(pieces, part["mirror"]);
}

}  // namespace engine::model
