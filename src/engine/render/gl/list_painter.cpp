/*
 * Draws batches of triangles from one uploaded list, in the order given, either among the meshes
 * of the world or flat over a screen. The constructor fixes the vertex layout and two samplers;
 * Upload then fills the buffers and keeps views of the same data, which Draw reads back on the CPU
 * to choose cheaper sampling and to skip blending. Upload must therefore come before Draw, and the
 * list must outlive both.
 */
#include "engine/render/gl/list_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::gl {
namespace {

/// Texels to a pixel at most where the paint shader, which leans half a level towards the larger, still
/// reads only the largest level: the square root of two, and a little less.
constexpr float kOwnSizeStep = 1.4f;

}  // namespace

ListPainter::ListPainter(Programs& programs, Resources& resources)
    : programs_(programs), resources_(resources) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (const auto& [attribute, count, offset] :
       {std::tuple(kPosition, 3, offsetof(DrawVertex, position)),
        std::tuple(kUv, 2, offsetof(DrawVertex, uv)), std::tuple(kColor, 4, offsetof(DrawVertex, color))}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, false, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offset));
  }
  // A sampler object replaces the filters and wrapping of the texture itself, so each way of
  // wrapping needs a sampler of its own.
  for (const auto& [sampler, wrap] : {std::pair<GLuint, GLint>(clamped_, GL_CLAMP_TO_EDGE),
                                      std::pair<GLuint, GLint>(repeated_, GL_REPEAT)}) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  }
}

void ListPainter::Upload(const DrawList& list) {
  const std::span vertices(list.Vertices());
  const std::span indices(list.Indices());
  glBindVertexArray(layout_);
  // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only this
  // one is bound again before both are filled.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  // These are views, not copies: the list must stay alive and unchanged until its last Draw.
  uploadedVertices_ = vertices;
  uploadedIndices_ = indices;
}

// Works out, triangle by triangle, how many texels one pixel step passes, taking positions as
// pixels. A picture 64 texels wide drawn 64 pixels wide gives 1 and passes; drawn 32 pixels wide
// it gives 2, above kOwnSizeStep, and one such triangle decides for the batch.
bool ListPainter::AtOwnSize(const DrawList::Batch& batch, Vec2 texels) const {
  const auto corner = [&](uint32_t index) -> const DrawVertex& {
    return uploadedVertices_[uploadedIndices_[index]];
  };
  for (uint32_t index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
    const DrawVertex &a = corner(index), &b = corner(index + 1), &c = corner(index + 2);
    const glm::mat2 onScreen(Vec2(b.position - a.position), Vec2(c.position - a.position));
    // The determinant is twice the triangle's area; near zero the matrix has no usable inverse.
    if (std::abs(glm::determinant(onScreen)) < 1e-6f) continue;  // covers no pixel
    const glm::mat2 inTexture((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
    // Its columns are the texels that a step of one pixel to the right and one up passes.
    const glm::mat2 perPixel = inTexture * glm::inverse(onScreen);
    if (std::max(glm::length(perPixel[0]), glm::length(perPixel[1])) > kOwnSizeStep) return false;
  }
  return true;
}

bool ListPainter::IsOpaque(const DrawList::Batch& batch) const {
  const DrawList::Style& style = batch.style;
  if (style.additive || (style.texture && !style.texture->IsOpaque())) return false;
  const auto indices = uploadedIndices_.subspan(batch.firstIndex, batch.indexCount);
  // Colours between corners are blends of the corners, so corners that are all opaque leave no
  // translucent pixel inside.
  return std::ranges::all_of(indices, [&](uint32_t index) { return uploadedVertices_[index].color.a >= 1; });
}

void ListPainter::Draw(std::span<const DrawList::Batch> batches, const Mat4& toClip, bool inWorld) {
  glBindVertexArray(layout_);
  glDisable(GL_CULL_FACE);
  for (const DrawList::Batch& batch : batches) {
    const DrawList::Style& style = batch.style;
    const bool amongMeshes = inWorld && !style.onTop;
    uint32_t features = 0;
    if (style.texture) features |= kTextured;
    if (amongMeshes) features |= kFogged;
    // Uniforms belong to the program in use, so this comes before they are set, and they are set
    // again for each batch because the variant can change.
    const Program& program = programs_.Use(kPaintShader, features);
    glUniformMatrix4fv(program.placement, 1, false, &toClip[0][0]);
    glUniform4f(program.material, 0, 0, 0, style.additive ? 0 : 1);
    if (style.texture) {
      resources_.Bind(style.texture, style.tiled ? Wrap::Repeat : Wrap::Clamp);
      const bool whole = !inWorld && AtOwnSize(batch, Vec2(style.texture->PixelSize()));
      // Sampler 0 hands filtering back to the texture's own settings, smaller levels included.
      glBindSampler(kPictureUnit, whole ? (style.tiled ? repeated_ : clamped_) : 0);
    }
    (amongMeshes ? glEnable : glDisable)(GL_DEPTH_TEST);
    // In the world the blending state is left as the caller set it.
    if (!inWorld) (IsOpaque(batch) ? glDisable : glEnable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
  }
  // A sampler left bound would override the filters of whatever texture is drawn from this unit
  // next.
  glBindSampler(kPictureUnit, 0);
  glEnable(GL_DEPTH_TEST);
  if (!inWorld) glEnable(GL_BLEND);
}

}  // namespace engine::gl
