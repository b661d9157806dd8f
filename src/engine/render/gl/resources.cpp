#include "engine/render/gl/resources.h"

#include <GLES3/gl3.h>
// The extension header needs the core header's types.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <span>

namespace engine::gl {
namespace {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Pixel color;
  Pixel finish;
};

void Describe(Attribute attribute, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offset));
}

void Upload(const Mesh& mesh, MeshBuffers& buffers) {
  std::vector<MeshVertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.positions[i], mesh.normals[i], mesh.uvs[i], Pixel::From(mesh.colors[i]),
                   Pixel::From({mesh.finishes[i].gloss, mesh.finishes[i].glow, 0, 0})};
  }
  glBindVertexArray(buffers.layout);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
               GL_STATIC_DRAW);
  Describe(kPosition, 3, GL_FLOAT, offsetof(MeshVertex, position));
  Describe(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
  Describe(kUv, 2, GL_FLOAT, offsetof(MeshVertex, uv));
  Describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
  Describe(kFinish, 2, GL_UNSIGNED_BYTE, offsetof(MeshVertex, finish));
  for (GLuint row = 0; row < 3; ++row) {
    glEnableVertexAttribArray(kToWorld + row);
    glVertexAttribDivisor(kToWorld + row, 1);
  }

  buffers.glossy.clear();
  for (const SubMesh& part : mesh.subMeshes) {
    const auto indices = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
    buffers.glossy.push_back(
        std::ranges::any_of(indices, [&](uint32_t i) { return mesh.finishes[i].gloss > 0; }));
  }
}

/// Bottom row first and premultiplied, so that filtering leaves no dark fringe around a shape.
std::vector<Pixel> ForUpload(const Bitmap& bitmap) {
  std::vector<Pixel> pixels;
  pixels.reserve(bitmap.pixels.size());
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      const auto weighed = [&](uint8_t value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
      pixels.push_back(pixel.a == 255 ? pixel
                                      : Pixel{weighed(pixel.r), weighed(pixel.g), weighed(pixel.b), pixel.a});
    }
  }
  return pixels;
}

/// The next smaller level: each texel is the mean of the two by two (or fewer, at an edge) that it covers.
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, glm::ivec2 size, glm::ivec2 half) {
  std::vector<Pixel> halved(static_cast<size_t>(half.x) * half.y);
  const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; };
  for (int y = 0; y < half.y; ++y) {
    const int y0 = std::min(2 * y, size.y - 1), y1 = std::min(2 * y + 1, size.y - 1);
    for (int x = 0; x < half.x; ++x) {
      const int x0 = std::min(2 * x, size.x - 1), x1 = std::min(2 * x + 1, size.x - 1);
      const std::array corners = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
      const auto mean = [&](uint8_t Pixel::*channel) {
        int sum = 2;
        for (const Pixel& corner : corners) sum += corner.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      halved[static_cast<size_t>(y) * half.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                                                     mean(&Pixel::a)};
    }
  }
  return halved;
}

/// Made here rather than by the driver, which on a software renderer builds a program for each new kind of
/// texture: a level's first pictures then cost a tenth of a second apiece.
void UploadMipmaps(std::vector<Pixel> pixels, glm::ivec2 size) {
  for (int level = 1; size != glm::ivec2(1); ++level) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    pixels = Halved(pixels, size, half);
    size = half;
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

/// Gives the bound texture the picture, premultiplied and bottom row first, and returns what it was given.
std::vector<Pixel> UploadLargest(const Bitmap& bitmap) {
  std::vector<Pixel> pixels = ForUpload(bitmap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  return pixels;
}

void Upload(Texture& texture, bool anisotropic) {
  const Bitmap& bitmap = texture.Pixels();
  std::vector<Pixel> pixels = UploadLargest(bitmap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.IsLive() ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
  if (texture.IsLive()) return;
  const glm::ivec2 size(bitmap.width, bitmap.height);
  // A picture drawn from a document can be drawn again: the card's copy is the one kept.
  texture.LetGoOfPixels();
  UploadMipmaps(std::move(pixels), size);
  if (anisotropic) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
}

}  // namespace

void UploadPicture(const Bitmap& bitmap) {
  UploadLargest(bitmap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

const MeshBuffers& Resources::Of(const std::shared_ptr<const Mesh>& mesh) {
  Copy<MeshBuffers>& copy = meshes_[mesh.get()];
  if (copy.Renew(mesh, mesh->version)) Upload(*mesh, copy.data);
  return copy.data;
}

uint32_t Resources::Bind(const std::shared_ptr<Texture>& texture, Wrap wrap) {
  Copy<Image>& copy = textures_[texture.get()];
  glBindTexture(GL_TEXTURE_2D, copy.data.handle);
  copy.data.lastShown = frame_;
  if (copy.Renew(texture, texture->Version())) {
    const glm::ivec2 size = texture->PixelSize();
    copy.data.texture = texture;
    copy.data.bytes = size_t(size.x) * size.y * sizeof(Pixel);
    Upload(*texture, anisotropic_);
  }
  if (std::exchange(copy.data.wrap, wrap) != wrap) {
    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  }
  return copy.data.handle;
}

void Resources::KeepShown(const DrawList& screen) {
  const Texture* last = nullptr;
  for (const DrawList::Batch& batch : screen.Batches()) {
    const Texture* texture = batch.style.texture.get();
    if (!texture || texture == last) continue;
    last = texture;
    if (const auto found = textures_.find(texture); found != textures_.end())
      found->second.data.lastShown = frame_;
  }
}

void Resources::Sweep() {
  // A backdrop's picture, drawn larger than the screen, is ten megabytes and more that the next screen need
  // not keep; the few that large cost a moment to draw again.
  constexpr size_t kLarge = 2 << 20;
  constexpr uint64_t kIdleFrames = 30;
  ++frame_;
  const auto isGone = [](const auto& entry) { return entry.second.asset.expired(); };
  std::erase_if(meshes_, isGone);
  std::erase_if(textures_, [&](const auto& entry) {
    const Image& image = entry.second.data;
    if (isGone(entry)) return true;
    if (image.bytes < kLarge || frame_ - image.lastShown < kIdleFrames) return false;
    const std::shared_ptr<Texture> texture = image.texture.lock();
    if (!texture || !texture->CanBeDrawnAgain()) return false;
    texture->ForgetDrawing();
    return true;
  });
}

}  // namespace engine::gl
