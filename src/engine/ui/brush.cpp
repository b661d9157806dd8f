/*
 * Turns boxes in an object's units into clipped, tinted polygons in the world and adds them to a
 * draw list. MoveTo sets the axes and origin that ToWorld uses, and Zoom scales them about a
 * point. Clip planes are stored in the world, so they stay put when the brush moves or zooms
 * later, and need the right position when they are added. Quad applies colour and clipping to
 * whatever is painted, pictures included.
 */
#include "engine/ui/brush.h"

#include <array>

namespace engine {
namespace {

constexpr int kEdgesPerCorner = 12;

// Scaled by the length of the plane's normal, so only its sign and the ratio of two heights mean
// anything.
float HeightAbove(Vec4 plane, const DrawVertex& vertex) { return glm::dot(plane, Vec4(vertex.position, 1)); }

/// The part of a convex outline that lies on the plane's positive side.
std::vector<DrawVertex> Clipped(std::span<const DrawVertex> outline, Vec4 plane) {
  std::vector<DrawVertex> kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    const DrawVertex& from = outline[i];
    const DrawVertex& to = outline[(i + 1) % outline.size()];
    const float fromHeight = HeightAbove(plane, from), toHeight = HeightAbove(plane, to);
    if (fromHeight >= 0) kept.push_back(from);
    if ((fromHeight >= 0) == (toHeight >= 0)) continue;
    // Heights of 3 and -1 cross the plane at a share of 0.75. The divisor can't be 0, as just one
    // of the two is negative.
    const float share = fromHeight / (fromHeight - toHeight);
    kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
  }
  return kept;
}

/// A cool grey as bright as the colour.
Color Drained(Color color) {
  const float brightness = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
  // Only blue is raised, and so only blue needs the cap: white becomes 0.92, 0.95, 1.
  return {brightness * 0.92f, brightness * 0.95f, std::min(brightness * 1.06f, 1.0f), color.a};
}

}  // namespace

void Brush::MoveTo(const Mat4& toWorld) {
  // Applies the zoom gathered so far to the new axes and origin, so that it outlasts the move.
  right_ = Vec3(toWorld[0]) * zoom_;
  up_ = Vec3(toWorld[1]) * zoom_;
  origin_ = Vec3(toWorld[3]) * zoom_ + zoomShift_;
}

void Brush::Zoom(Vec2 center, float factor) {
  // Taken before the axes change, and chosen so that the centre stays in place. With factor 0.5
  // about x = 10 the shift is 5: 10 stays at 10, and 14 goes to 12.
  const Vec3 shift = ToWorld(center) * (1 - factor);
  zoom_ *= factor;
  zoomShift_ = zoomShift_ * factor + shift;
  origin_ = origin_ * factor + shift;
  right_ *= factor;
  up_ *= factor;
}

void Brush::ClipLeftOf(Vec2 from, Vec2 direction) {
  // Lies in the object's plane, at right angles to the line. The direction needs no unit length,
  // since clipping uses only signs and ratios.
  const Vec3 inward = Cross(Cross(right_, up_), right_ * direction.x + up_ * direction.y);
  clipPlanes_.emplace_back(inward, -Dot(inward, ToWorld(from)));
}

void Brush::ClipTo(const Box2& box, float cornerRadius) {
  // At most half the shorter side, so that opposite corners can't overlap.
  const float radius = std::min({cornerRadius, box.Size().x / 2, box.Size().y / 2});
  const Box2 core = box.Grown(Vec2(-std::max(radius, 0.0f)));
  const int edges = radius > 0 ? kEdgesPerCorner : 1;
  const std::array<Vec2, 4> corners = {core.max, core.At({0, 1}), core.min, core.At({1, 0})};
  // Goes round counterclockwise, which keeps the inside on the left. A sharp box takes 4 planes; a
  // rounded one takes 48, each touching a corner's arc 7.5 degrees after the last. Edge 13 belongs
  // to corner 1, at 97.5 degrees.
  for (int edge = 0; edge < 4 * edges; ++edge) {
    const float angle = kPi / 2 * edge / edges;
    const Vec2 outward(std::cos(angle), std::sin(angle));
    ClipLeftOf(corners[edge / edges] + outward * std::max(radius, 0.0f), {-outward.y, outward.x});
  }
}

float Brush::PixelsPerUnit() const {
  constexpr float kTolerance = 0.15f;
  // Divides the zoom out again, so that a control's press motion doesn't change the resolution.
  const float relative = std::max(Length(right_), Length(up_)) / (zoom_ * canvasScale_);
  // Rounds up to half steps, with some slack: a relative size of 1.1 still gives 1, while 1.2
  // gives 1.5.
  return canvasPixels_ * Clamp(std::ceil((relative - kTolerance) * 2) / 2, 0.5f, 4.0f);
}

void Brush::Trim(Texture& texture, Box2& box, Box2& uv) const {
  const UvBox part = texture.ShownPart({uv.min, uv.max}, box.Size() * Vec2(Length(right_), Length(up_)));
  if (part == UvBox{uv.min, uv.max}) return;
  if (part.IsEmpty()) {
    // An empty box is how Quad is told to draw nothing.
    box.max = box.min;
    return;
  }
  const auto toBox = [&](Vec2 at) { return box.min + (at - uv.min) / uv.Size() * box.Size(); };
  // The box must change before uv, because toBox measures against the old uv. If the middle half
  // of a 200 wide box is shown, it becomes 50 to 150.
  box = {toBox(part.min), toBox(part.max)};
  uv = {part.min, part.max};
}

void Brush::PictureQuad(const std::shared_ptr<Texture>& texture, const Box2& box, const Box2& uv,
                        Color color) const {
  Box2 shownBox = box, shownUv = uv;
  // Trim passes on a size in world units, which are pixels only on the screen.
  if (texture && onScreen_) Trim(*texture, shownBox, shownUv);
  Quad(texture, shownBox, shownUv, color);
}

void Brush::Quad(const std::shared_ptr<Texture>& texture, const Box2& box, const Box2& uv,
                 Color color) const {
  // Drains before tinting, so that the tint keeps its own hue.
  color = (drained_ ? Drained(color) : color) * tint_;
  if (color.a <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
  const auto corner = [&](Vec2 share) { return DrawVertex{ToWorld(box.At(share)), uv.At(share), color}; };
  const std::array quad = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};

  std::span<const DrawVertex> outline = quad;
  std::vector<DrawVertex> cut;
  for (const Vec4& plane : clipPlanes_) {
    if (std::ranges::all_of(outline, [&](const DrawVertex& v) { return HeightAbove(plane, v) >= 0; }))
      continue;
    // Clipped may be reading from cut itself, so it returns a new vector, and outline must then be
    // pointed at the new contents.
    cut = Clipped(outline, plane);
    outline = cut;
  }
  // Cutting a convex outline by planes leaves it convex, as a fan needs. Fewer than three points
  // have no area.
  if (outline.size() >= 3) list_->AddFan({.texture = texture, .onTop = onTop_}, outline);
}

}  // namespace engine
