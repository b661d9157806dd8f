#include "engine/render/gl/list_painter.h"

#include <GLES3/gl3.h>

#include <tuple>

namespace engine::gl {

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
}

void ListPainter::Upload(const DrawList& list) {
  const std::span vertices(list.Vertices());
  const std::span indices(list.Indices());
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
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
    const Program& program = programs_.Use(kPaintShader, features);
    glUniformMatrix4fv(program.placement, 1, false, &toClip[0][0]);
    glUniform4f(program.material, 0, 0, 0, style.additive ? 0 : 1);
    if (style.texture) resources_.Bind(style.texture, style.tiled ? Wrap::Repeat : Wrap::Clamp);
    (amongMeshes ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
  }
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
