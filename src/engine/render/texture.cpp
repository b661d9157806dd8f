/*
 * Holds a picture as pixels, SVG text or a request for a portrait, and draws an SVG only when its
 * pixels are asked for. `WantScale` throws pixels away when a larger drawing is needed, and
 * `Pixels` makes an SVG's again at the new scale. What is learnt of opacity and clear margins is
 * stored with the `version_` it was learnt at. It therefore stays valid after `LetGoOfPixels` has
 * given up the pixels themselves.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Members are set up in the order of their declaration, so `size_` is read before the bitmap is
// moved from.
Texture::Texture(Bitmap pixels) : size_(pixels.width, pixels.height), pixels_(std::move(pixels)) {}

Texture::Texture(Vec2 size, std::optional<Portrait> portrait)
    : size_(glm::clamp(size, Vec2(1), Vec2(Bitmap::kMaxSide))), portrait_(std::move(portrait)) {}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg) {
  const std::optional<Vec2> size = SvgSize(svg);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(*size);
  texture->svg_ = std::move(svg);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
  std::optional<Bitmap> pixels = DecodePicture(bytes);
  return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

void Texture::SetPixels(Bitmap pixels) {
  // A portrait's pixels come at the scale it was wanted at, so its size in units stays as given.
  if (!portrait_) size_ = {pixels.width, pixels.height};
  pixels_ = std::move(pixels);
  svg_.clear();
  ++version_;
  ++replacements_;
}

void Texture::SetPhotograph(Bitmap pixels) {
  SetPixels(std::move(pixels));
  // Takes back the count added by `SetPixels`, so that photographs do not bring `IsLive` about.
  --replacements_;
}

Bitmap& Texture::PixelsToChange() {
  // Drawn first, since it cannot be once the document is cleared. Clearing that also keeps
  // `LetGoOfPixels` from discarding the changes.
  Pixels();
  svg_.clear();
  return pixels_;
}

void Texture::PixelsChanged() {
  ++version_;
  ++replacements_;
}

void Texture::WantScale(float scale) {
  if (svg_.empty() && !portrait_) return;
  constexpr float kLargestSide = 2560;
  const float largest = kLargestSide / std::max(size_.x, size_.y);
  // For a 100 by 50 picture the largest scale is 25.6. At scale 1, a wish for 1.04 changes
  // nothing, 1.1 leads to 1.4 and 30 to 25.6.
  if (!(std::min(scale, largest) > scale_ * 1.05f)) return;
  // A picture that keeps growing is drawn again in a few large steps, not in every frame.
  scale_ = std::min(std::max(scale, scale_ * 1.4f), largest);
  // For a portrait, the empty pixels make `WantedPortrait` ask for it again.
  pixels_ = {};
  ++version_;
}

Vec2 Texture::WantedSize() const { return glm::max(glm::round(size_ * (scale_ > 0 ? scale_ : 1)), Vec2(1)); }

const Bitmap& Texture::Pixels() {
  if (!pixels_.pixels.empty()) return pixels_;
  // Noted so that a later wish for scale 1 does not draw the picture a second time.
  if (scale_ == 0) scale_ = 1;
  const glm::ivec2 size = WantedSize();
  std::optional<Bitmap> drawn = svg_.empty() ? std::nullopt : RasteriseSvg(svg_, size.x, size.y);
  // A failed drawing or a portrait not yet taken leaves a blank of the wanted size.
  // `WantedPortrait` is null from then on, so `IsOpaque` and `ShownPart` test it before they look
  // at pixels.
  pixels_ = drawn ? std::move(*drawn) : Bitmap(size.x, size.y);
  return pixels_;
}

glm::ivec2 Texture::PixelSize() const {
  return pixels_.pixels.empty() ? glm::ivec2(WantedSize()) : glm::ivec2(pixels_.width, pixels_.height);
}

void Texture::LetGoOfPixels() {
  if (!CanBeDrawnAgain() || pixels_.pixels.empty()) return;
  // Learnt while the pixels are still there; asked later, either question would draw the document
  // again.
  LearnOpacity();
  LearnShownBlocks();
  pixels_ = {};
}

void Texture::ForgetDrawing() {
  if (!CanBeDrawnAgain()) return;
  pixels_ = {};
  scale_ = 0;
  ++version_;
}

void Texture::LearnOpacity() {
  if (opaqueVersion_ == version_) return;
  const Bitmap& pixels = Pixels();
  opaqueVersion_ = version_;
  opaque_ = std::ranges::all_of(pixels.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

bool Texture::IsOpaque() {
  if (IsLive() || WantedPortrait()) return false;
  LearnOpacity();
  return opaque_;
}

void Texture::LearnShownBlocks() {
  // Enough blocks to find a sprite's clear margins, few enough to keep each picture's count small.
  constexpr int kMostBlocks = 32;
  if (shownVersion_ == version_) return;
  const Bitmap& picture = Pixels();
  shownVersion_ = version_;
  const glm::ivec2 side(picture.width, picture.height);
  shownSide_ = picture.pixels.empty() ? glm::ivec2(0) : side;
  // A 100 by 50 picture gets blocks of 4 texels, 25 by 13 of them.
  shownBlock_ = std::max((std::max(side.x, side.y) + kMostBlocks - 1) / kMostBlocks, 1);
  shownBlocks_ = (side + shownBlock_ - 1) / shownBlock_;
  const int stride = shownBlocks_.x + 1;
  // The extra first row and column stay 0, so sums at the edge need no case of their own.
  shownSums_.assign(static_cast<size_t>(stride) * (shownBlocks_.y + 1), 0);
  for (int y = 0; y < side.y; ++y) {
    for (int x = 0; x < side.x; ++x) {
      // Bottom row first, as uvs run.
      if (picture.At(x, side.y - 1 - y).a == 0) continue;
      shownSums_[static_cast<size_t>(y / shownBlock_ + 1) * stride + x / shownBlock_ + 1] = 1;
    }
  }
  for (int y = 1; y <= shownBlocks_.y; ++y) {
    for (int x = 1; x <= shownBlocks_.x; ++x) {
      const size_t at = static_cast<size_t>(y) * stride + x;
      // The left and lower neighbours are sums already; the part they share is in both, so it is
      // taken off once.
      shownSums_[at] += shownSums_[at - 1] + shownSums_[at - stride] - shownSums_[at - stride - 1];
    }
  }
}

UvBox Texture::ShownPart(const UvBox& uv, Vec2 pixels) {
  const bool inside =
      glm::all(glm::greaterThanEqual(uv.min, Vec2(0))) && glm::all(glm::lessThanEqual(uv.max, Vec2(1)));
  if (!inside || uv.IsEmpty() || !(pixels.x > 0 && pixels.y > 0) || IsLive() || WantedPortrait()) return uv;
  LearnShownBlocks();
  if (shownSide_ == glm::ivec2(0)) return uv;
  const glm::ivec2 side = shownSide_;
  const int stride = shownBlocks_.x + 1;
  // Blocks from `from` up to but not including `to`.
  const auto shown = [&](glm::ivec2 from, glm::ivec2 to) {
    const auto sum = [&](int x, int y) { return shownSums_[static_cast<size_t>(y) * stride + x]; };
    return sum(to.x, to.y) - sum(from.x, to.y) - sum(to.x, from.y) + sum(from.x, from.y) > 0;
  };
  const Vec2 texels = Vec2(side);
  // Filtering reads a texel either side of each look, and the smaller levels reach as far again as they are
  // coarser: the more texels a pixel spans, the wider the margin that must stay.
  const Vec2 perPixel = (uv.max - uv.min) * texels / pixels;
  // One texel to a pixel leaves a margin of 6 texels, two leave 10.
  const float margin = 2 + 4 * std::max(perPixel.x, perPixel.y);
  glm::ivec2 low = glm::floor(uv.min * texels / float(shownBlock_));
  glm::ivec2 high = glm::ceil(uv.max * texels / float(shownBlock_));
  low = glm::clamp(low, glm::ivec2(0), shownBlocks_);
  high = glm::clamp(high, low, shownBlocks_);
  // Has to come before the trimming: once some block is known to show, each loop stops before the
  // box is empty.
  if (!shown(low, high)) return {uv.min, uv.min};
  while (!shown(low, {low.x + 1, high.y})) ++low.x;
  while (!shown({high.x - 1, low.y}, high)) --high.x;
  while (!shown(low, {high.x, low.y + 1})) ++low.y;
  while (!shown({low.x, high.y - 1}, high)) --high.y;
  const Vec2 from = (Vec2(low * shownBlock_) - margin) / texels;
  const Vec2 to = (Vec2(high * shownBlock_) + margin) / texels;
  return {glm::max(uv.min, from), glm::min(uv.max, to)};
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // Read before the next line moves the pointer away.
  sprite->name = texture->name;
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
