#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
  if (!portrait_) size_ = {pixels.width, pixels.height};
  pixels_ = std::move(pixels);
  svg_.clear();
  ++version_;
  ++replacements_;
}

void Texture::WantScale(float scale) {
  if (svg_.empty() && !portrait_) return;
  constexpr float kLargestSide = 2560;
  const float largest = kLargestSide / std::max(size_.x, size_.y);
  if (!(std::min(scale, largest) > scale_ * 1.05f)) return;
  // A picture that keeps growing is drawn again in a few large steps, not in every frame.
  scale_ = std::min(std::max(scale, scale_ * 1.4f), largest);
  pixels_ = {};
  ++version_;
}

Vec2 Texture::WantedSize() const { return glm::max(glm::round(size_ * (scale_ > 0 ? scale_ : 1)), Vec2(1)); }

const Bitmap& Texture::Pixels() {
  if (!pixels_.pixels.empty()) return pixels_;
  if (scale_ == 0) scale_ = 1;
  const glm::ivec2 size = WantedSize();
  std::optional<Bitmap> drawn = svg_.empty() ? std::nullopt : RasteriseSvg(svg_, size.x, size.y);
  pixels_ = drawn ? std::move(*drawn) : Bitmap(size.x, size.y);
  return pixels_;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
