/*
 * Computes pictures and a sky mesh from formulas. Clouds are sets of circles, painted one after
 * another into a single bitmap. The dome's uvs use the panorama's own scale, so both must change
 * together. One random stream with a fixed seed runs through all the clouds, so an added draw
 * alters those that follow.
 */
#include "engine/render/stock_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kPanoramaWidth = 2048;  // half a turn
constexpr int kPanoramaHeight = 384;
// As many degrees to a pixel upwards as across: 384 rows come to 33.75 degrees.
constexpr float kPanoramaDegrees = 180.f * kPanoramaHeight / kPanoramaWidth;

/// One cloud: a row of round heaps on a flat base. Lengths are in pixels, heights from the horizon.
class Cloud {
 public:
  Cloud(Vec2 base, float length, RandomStream& random) : base_(base), length_(length) {
    const float summit = 0.35f + 0.3f * random.Value();
    for (float along = 0.08f; along < 0.95f; along += 0.07f + 0.07f * random.Value()) {
      const float bulk = std::max(1 - std::abs(along - summit) * 1.7f, 0.1f);
      const float radius = length * (0.04f + 0.085f * bulk * (0.7f + 0.3f * random.Value()));
      heaps_.emplace_back(along * length, radius * (0.25f + bulk * random.Value() * 0.95f), radius);
      heaps_.emplace_back(along * length, radius * 0.3f, radius);
    }
  }

  void PaintOn(Bitmap& panorama) const {
    const float opacity = std::clamp(0.35f + base_.y / 110, 0.f, 0.96f);
    // The soft edge under the base ends near y = -4.4, so -8 takes it in. The upper limit keeps
    // the top two rows clear.
    for (int y = -8; y < length_ * 0.32f && base_.y + y < kPanoramaHeight - 2; ++y) {
      for (int x = -8; x < length_ + 8; ++x) {
        const float cover = glm::smoothstep(-1.5f, 2.5f, Depth(Vec2(x, y))) * opacity;
        // A cloud can begin left of column 0: x = -8 with a base at 0 wraps to column 2040.
        Pixel& pixel = panorama.At((int(base_.x) + x + kPanoramaWidth) % kPanoramaWidth,
                                   kPanoramaHeight - 1 - (int(base_.y) + y));
        // The stronger cover wins instead of being blended, so a faint cloud never weakens one
        // already painted.
        if (!(cover * 255 > pixel.a)) continue;
        const float lit =
            glm::smoothstep(-0.02f, 0.1f, (y * 1.3f - Depth(Vec2(x + 4, y + 6)) * 0.55f) / length_);
        pixel = Pixel::From({lit, lit, lit, cover});
      }
    }
  }

 private:
  /// How far inside the outline a point lies.
  float Depth(Vec2 point) const {
    float depth = -length_;
    for (const Vec3& heap : heaps_) depth = std::max(depth, heap.z - glm::distance(point, Vec2(heap)));
    // The circles join by their greatest depth, and this line cuts them off flat at y = -2.5.
    return std::min(depth, point.y * 0.8f + 2);
  }

  Vec2 base_;
  float length_;
  std::vector<Vec3> heaps_;  // x, y, radius
};

}  // namespace

Bitmap CloudPanorama() {
  Bitmap panorama(kPanoramaWidth, kPanoramaHeight);
  RandomStream random(11);
  constexpr int kClouds = 17;
  for (int i = 0; i < kClouds; ++i) {
    // 7 and 17 share no factor, so each of the 17 heights comes up once and neighbours differ: 0,
    // 7, 14, 4.
    const float height = static_cast<float>(i * 7 % kClouds) / kClouds;
    const Vec2 base(i * kPanoramaWidth / kClouds + random.Int(0, 50), 22 + 250 * height * height);
    Cloud(base, 95 + 130 * height + random.Float(0, 60), random).PaintOn(panorama);
  }
  return panorama;
}

Mesh SkyDome() {
  constexpr float kRings[] = {-90, -30, 0, 2, 4, 7, 10, 14, 19, 25, 32, 40, 50, 62, 75, 90};
  constexpr uint32_t kSides = 32;
  Mesh dome;
  for (const float degrees : kRings) {
    const float rise = glm::radians(degrees);
    // One vertex more than there are sides, so that the seam ends at u = 2 and does not run back
    // to 0.
    for (uint32_t side = 0; side <= kSides; ++side) {
      const float turn = static_cast<float>(side) / kSides;
      const float angle = turn * 2 * kPi;
      const auto here = static_cast<uint32_t>(dome.positions.size());
      dome.positions.emplace_back(std::sin(angle) * std::cos(rise), std::sin(rise),
                                  std::cos(angle) * std::cos(rise));
      dome.uvs.emplace_back(turn * 2, degrees / kPanoramaDegrees);
      if (side == 0 || here <= kSides) continue;
      // A ring has 33 vertices: vertex 34 sits above vertex 1 and adds the triangles 0, 33, 34 and
      // 0, 34, 1.
      const uint32_t below = here - kSides - 1;
      dome.indices.insert(dome.indices.end(), {below - 1, here - 1, here, below - 1, here, below});
    }
  }
  dome.Commit();
  return dome;
}

Bitmap SoftDisc(float core) {
  constexpr int kSide = 64;
  Bitmap disc(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured at pixel centres: the middle of an edge lies at 0.984, past the end of the fade
      // at 0.97, so the border is clear.
      const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f);
      const float cover = 1 - glm::smoothstep(core, 0.97f, radius);
      disc.At(x, y) = Pixel::From({1, 1, 1, cover * cover});
    }
  }
  return disc;
}

}  // namespace engine
