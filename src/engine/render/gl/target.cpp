/*
 * Allocates pictures and depth maps to draw into and brings finished pictures back to memory.
 * Drawing goes to a multisampled framebuffer when there is one, and resolving averages it into the
 * texture that others sample. Reading resolves first, then turns the rows and the alpha into a
 * bitmap's form.
 */
#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::gl {
namespace {

// Works on the framebuffer bound at the time and leaves the texture bound, which ShadowMap relies
// on to set further parameters.
void AttachTexture(GLuint texture, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

Pixel Straightened(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  // Undoes premultiplication: 64 at alpha 128 gives 127. The cap catches added light, whose
  // channels may exceed alpha.
  const auto divided = [&](uint8_t value) {
    return static_cast<uint8_t>(std::min(value * 255 / pixel.a, 255));
  };
  return {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

}  // namespace

Target::Target(glm::ivec2 size, bool multisampled, bool flat) : size_(size) {
  const int samples = multisampled ? 4 : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  AttachTexture(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  if (multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.emplace(Multisampled{}).framebuffer);
    AttachBuffer(multisampled_->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  }
  // Attaches to the framebuffer bound last, the one that is drawn into, with the same sample count
  // as its colour, as the framebuffer would otherwise be incomplete.
  if (!flat) AttachBuffer(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

uint32_t Target::Resolve() {
  if (multisampled_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // The scissor test clips this copy too.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  return color_;
}

Bitmap Target::Read() {
  Resolve();
  Bitmap bitmap(size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL's first row is the lowest. With five rows, 0 and 4 swap, then 1 and 3, and the middle one
  // stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size_.x, &bitmap.At(0, size_.y - 1 - y));
  }
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straightened);
  return bitmap;
}

ShadowMap::ShadowMap(int side, bool compared) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  AttachTexture(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, {side, side});
  // Comparison keeps the linear filter, which then blends the results of the tests and not the
  // depths.
  if (compared) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  } else {
    // Depths without comparison cannot be filtered.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

}  // namespace engine::gl
