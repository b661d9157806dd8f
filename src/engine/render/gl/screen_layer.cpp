/*
 * Keeps a picture of the screen's list and redraws only the squares where the list changed. Update
 * compares the new list with the one drawn last, marks the squares touched by changed triangles,
 * joins them into rectangles, and for each rectangle clears it and draws again the batches that
 * reach into it. The list, its texture versions and the picture must stay in step, so both records
 * are replaced at the end of each update.
 */
#include "engine/render/gl/screen_layer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

ScreenArea TriangleArea(const DrawList& list, size_t first) {
  ScreenArea area;
  for (size_t corner = first; corner < first + 3; ++corner)
    area = area.Joined(Vec2(list.Vertices()[list.Indices()[corner]].position));
  return area;
}

bool Overlap(const ScreenArea& area, const glm::ivec4& rectangle) {
  // Strict comparisons: areas that merely share an edge do not overlap.
  return area.min.x < rectangle.z && area.min.y < rectangle.w && area.max.x > rectangle.x &&
         area.max.y > rectangle.y;
}

}  // namespace

void ScreenLayer::Squares::Mark(const ScreenArea& area) {
  if (area.IsEmpty()) return;
  // With a pixel more on each side, for what a slanting edge or filtering touches.
  const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(area.min - 1.f)) / kSquare, 0);
  // An area from x 20 to 40 grows to 19 and 41 and marks columns 1 and 2. The limits keep indices
  // inside the grid, and an area well beyond the last square leaves `from` above `to` and marks
  // nothing.
  const glm::ivec2 to = glm::min(glm::ivec2(glm::floor(area.max + 1.f)) / kSquare, count - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) marked[static_cast<size_t>(y) * count.x + x] = 1;
  }
}

// With a size of 40 by 40 and columns 1 and 2 marked in rows 0 and 1, the result is the one
// rectangle 16, 0, 40, 32: the third column would end at 48 and is cut to the size.
std::vector<glm::ivec4> ScreenLayer::Squares::Rectangles(glm::ivec2 size) const {
  // A run along a row, grown upwards for as long as the rows above have the same run.
  std::vector<uint8_t> open = marked;
  const auto at = [&](int x, int y) { return static_cast<size_t>(y) * count.x + x; };
  std::vector<glm::ivec4> rectangles;
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      if (!open[at(x, y)]) continue;
      int end = x;
      while (end < count.x && open[at(end, y)]) ++end;
      int top = y + 1;
      while (top < count.y &&
             std::all_of(&open[at(x, top)], &open[at(end, top)], [](uint8_t o) { return o; }))
        ++top;
      // Squares already taken are cleared, so no two rectangles overlap.
      for (int row = y; row < top; ++row) std::fill(&open[at(x, row)], &open[at(end, row)], 0);
      rectangles.emplace_back(x * kSquare, y * kSquare, std::min(end * kSquare, size.x),
                              std::min(top * kSquare, size.y));
      x = end - 1;
    }
  }
  return rectangles;
}

// Compares triangle by triangle, which makes sense only while both lists have the same indices and
// batches; otherwise it gives up before marking anything.
bool ScreenLayer::FindChanges(const DrawList& screen, Squares& changed) const {
  if (drawn_.Vertices().size() != screen.Vertices().size() || drawn_.Indices() != screen.Indices() ||
      drawn_.Batches() != screen.Batches())
    return false;
  const std::vector<uint32_t> textures = screen.TextureVersions();
  std::vector<uint8_t> moved(screen.Vertices().size());
  for (size_t vertex = 0; vertex < moved.size(); ++vertex) {
    // Bytes are compared, so a change of colour or uv counts as much as one of position.
    moved[vertex] =
        std::memcmp(&drawn_.Vertices()[vertex], &screen.Vertices()[vertex], sizeof(DrawVertex)) != 0;
  }
  for (size_t batch = 0; batch < screen.Batches().size(); ++batch) {
    const DrawList::Batch& drawn = screen.Batches()[batch];
    // A new texture version changes the look of the whole batch, even where no corner moved.
    const bool repainted = drawnTextures_[batch] != textures[batch];
    for (size_t first = drawn.firstIndex; first + 2 < drawn.firstIndex + drawn.indexCount; first += 3) {
      const uint32_t* corners = &screen.Indices()[first];
      if (!repainted && !moved[corners[0]] && !moved[corners[1]] && !moved[corners[2]]) continue;
      // Where it was, and where it is.
      changed.Mark(TriangleArea(drawn_, first).Joined(TriangleArea(screen, first)));
    }
  }
  return true;
}

void ScreenLayer::Update(const DrawList& screen, glm::ivec2 size) {
  if (!picture_ || picture_->Size() != size) {
    picture_.emplace(size, false, true);
    drawn_ = {};
  }
  // Rounded up, so that a partial square at the edge counts: 100 pixels need 7 squares.
  const glm::ivec2 count = (size + kSquare - 1) / kSquare;
  Squares changed{count, std::vector<uint8_t>(static_cast<size_t>(count.x) * count.y, 0)};
  if (!FindChanges(screen, changed)) std::ranges::fill(changed.marked, 1);
  const std::vector<glm::ivec4> rectangles = changed.Rectangles(size);
  if (!rectangles.empty()) {
    std::vector<ScreenArea> batchAreas;
    batchAreas.reserve(screen.Batches().size());
    for (const DrawList::Batch& batch : screen.Batches()) {
      ScreenArea area;
      for (size_t first = batch.firstIndex; first + 2 < batch.firstIndex + batch.indexCount; first += 3)
        area = area.Joined(TriangleArea(screen, first));
      batchAreas.push_back(area);
    }
    // Framebuffer and viewport stay set afterwards, and only if something was redrawn, so whoever
    // draws next must set both.
    glBindFramebuffer(GL_FRAMEBUFFER, picture_->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    const Mat4 toClip = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -1e5f, 1e5f);
    std::vector<DrawList::Batch> touching;
    for (const glm::ivec4& rectangle : rectangles) {
      // The scissor limits glClear as well, which keeps the rest of the picture as it was.
      glScissor(rectangle.x, rectangle.y, rectangle.z - rectangle.x, rectangle.w - rectangle.y);
      glClear(GL_COLOR_BUFFER_BIT);
      touching.clear();
      for (size_t batch = 0; batch < batchAreas.size(); ++batch) {
        // Batches that did not change are drawn too, since the clear wiped their pixels here. They
        // keep the list's order, on which blending depends.
        if (Overlap(batchAreas[batch], rectangle)) touching.push_back(screen.Batches()[batch]);
      }
      lists_.Draw(touching, toClip, false);
    }
    // Left on, it would cut later drawing to the last rectangle.
    glDisable(GL_SCISSOR_TEST);
  }
  drawn_ = screen;
  drawnTextures_ = screen.TextureVersions();
}

}  // namespace engine::gl
