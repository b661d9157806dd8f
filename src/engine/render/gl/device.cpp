#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/rehearsal.h"

namespace engine::gl {
namespace {

bool Mentions(GLenum text, std::string_view word) {
  return std::string_view(reinterpret_cast<const char*>(glGetString(text))).find(word) !=
         std::string_view::npos;
}

/// Pixels from which the smoothing of edges sees a change, at most.
constexpr float kSmoothingReach = 3;

bool IsSoftwareRenderer() {
  constexpr std::array kNames = {"llvmpipe", "softpipe", "SwiftShader"};
  return std::ranges::any_of(kNames, [](const char* name) { return Mentions(GL_RENDERER, name); });
}

bool WantsAnisotropy(Quality quality) {
  const bool affordable = quality == Quality::High || (quality == Quality::Auto && !IsSoftwareRenderer());
  return affordable && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
}

}  // namespace

Device::Device(Quality quality)
    : smoothing_(quality == Quality::Low                            ? Smoothing::None
                 : quality == Quality::Auto && IsSoftwareRenderer() ? Smoothing::Filter
                                                                    : Smoothing::Multisample),
      resources_(WantsAnisotropy(quality)),
      handOver_(IsSoftwareRenderer()) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Device::DrawAhead(std::span<const ViewPlan> views) {
  if (!views.empty()) world_.DrawShadowMap(views.front());
}

bool Device::FinishesLater() {
  handOver_.Last();
  return handOver_.InPieces();
}

void Device::FinishFrame() {
  if (!copyDue_) return;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, copyDue_->x, copyDue_->y);
  copyDue_.reset();
  CopyScene(0, true);
  handOver_.Now();
}

void Device::Show(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size, bool keep,
                  bool later) {
  const bool smoothed = smoothing_ != Smoothing::None && !views.empty();
  keep = keep && smoothed;
  if (!keep) {
    picture_.reset();
  } else if (!picture_ || picture_->Size() != size) {
    picture_.emplace(size, false);
  }
  Compose(views, screen, size, keep ? picture_->Framebuffer() : 0, later);
  if (keep) Present(size);
  sceneShown_ = smoothed;
  pictureShown_ = keep;
}

bool Device::DrawPartOverLastViews(const ViewPlan& view, std::span<const ScreenArea> parts, bool sky,
                                   const DrawList& screen, std::span<const ScreenArea> areas,
                                   glm::ivec2 size) {
  FinishFrame();
  if (!sceneShown_ || scene_->Size() != size) return false;
  for (const ScreenArea& part : parts) world_.DrawPart(view, scene_->Framebuffer(), part.min, part.max);
  std::vector<ScreenArea> changed(areas.begin(), areas.end());
  changed.insert(changed.end(), parts.begin(), parts.end());
  // The sky after the parts, which were drawn with it, so that what is see-through before it is blended once.
  if (sky) {
    for (ScreenArea band : world_.DrawSkyAgain(view, scene_->Framebuffer())) {
      // With the pixels next to it, which the smoothing of the edges sees.
      band.min -= Vec2(kSmoothingReach);
      band.max += Vec2(kSmoothingReach);
      changed.push_back(band);
    }
  }
  return DrawOverLastViews(screen, changed, size);
}

bool Device::DrawOverLastViews(const DrawList& screen, std::span<const ScreenArea> areas, glm::ivec2 size) {
  FinishFrame();
  if (!sceneShown_ || scene_->Size() != size) return false;
  glViewport(0, 0, size.x, size.y);
  if (pictureShown_) {
    ComposeAgain(areas, screen, size);
    return true;
  }
  CopyScene(0);
  handOver_.Now();
  DrawScreen(screen, size);
  return true;
}

void Device::ComposeAgain(std::span<const ScreenArea> areas, const DrawList& screen, glm::ivec2 size) {
  // Each area whole again, the views and the whole list over them: so areas may overlap, and what lies
  // under or over a change in the list is drawn as it should be.
  lists_.Upload(screen);
  glEnable(GL_SCISSOR_TEST);
  for (const ScreenArea& area : areas) {
    const glm::ivec2 from = glm::max(glm::floor(area.min), Vec2(0));
    const glm::ivec2 to = glm::min(glm::ceil(area.max), Vec2(size));
    if (glm::any(glm::lessThanEqual(to, from))) continue;
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    CopyScene(picture_->Framebuffer());
    glEnable(GL_BLEND);
    lists_.Draw(screen.Batches(), glm::orthoLH_NO<float>(0, size.x, 0, size.y, -1e5f, 1e5f), false);
  }
  glDisable(GL_SCISSOR_TEST);
  resources_.Sweep();
  Present(size);
}

void Device::Present(glm::ivec2 size) {
  handOver_.Now();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::DrawOffscreen(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size) {
  if (!offscreen_ || offscreen_->Size() != size) offscreen_.emplace(size, false);
  Compose(views, screen, size, offscreen_->Framebuffer());
  glFinish();
}

Bitmap Device::Photograph(ViewPlan plan) {
  // Drawn twice as large and halved, an eighth at a time: a level's map, taken as it starts, when the most is
  // held, then needs a large picture of an eighth of its size, tens of megabytes fewer.
  constexpr glm::ivec2 kPieces{2, 4};
  const glm::ivec2 size = plan.view.size;
  const glm::ivec2 piece = (size + kPieces - 1) / kPieces;
  plan.view.size *= 2;
  Target large(piece * 2, false);
  Target halved(size, false, true);
  for (int row = 0; row < kPieces.y; ++row) {
    for (int column = 0; column < kPieces.x; ++column) {
      const glm::ivec2 from = glm::ivec2(column, row) * piece;
      const glm::ivec2 to = glm::min(from + piece, size);
      if (glm::any(glm::lessThanEqual(to, from))) continue;
      plan.view.origin = Vec2(-2 * from);
      world_.Draw(plan, large.Framebuffer());
      // A program of its own rather than a blit, which a software renderer compiles anew in each run.
      glBindTexture(GL_TEXTURE_2D, large.Resolve());
      glBindFramebuffer(GL_FRAMEBUFFER, halved.Framebuffer());
      glViewport(from.x, from.y, to.x - from.x, to.y - from.y);
      glDisable(GL_BLEND);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glBindVertexArray(noVertices_);
      const Program& program = programs_.Use(kHalvingShader);
      glUniform2i(program.placement, 2 * from.x, 2 * from.y);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glEnable(GL_DEPTH_TEST);
      glEnable(GL_BLEND);
    }
  }
  return halved.Read();
}

void Device::Prepare() {
  const Rehearsal rehearsal;
  Target target(Rehearsal::kSize, false);
  Compose(std::span(&rehearsal.View(), 1), rehearsal.Screen(), Rehearsal::kSize, target.Framebuffer());
  Photograph(rehearsal.Map());
  glFinish();
}

void Device::Compose(std::span<const ViewPlan> views, const DrawList& screen, glm::ivec2 size,
                     uint32_t framebuffer, bool later) {
  FinishFrame();
  sceneShown_ = false;
  pictureShown_ = false;
  resources_.KeepShown(screen);
  const bool smoothed = smoothing_ != Smoothing::None && !views.empty();
  if (smoothed && (!scene_ || scene_->Size() != size))
    scene_.emplace(size, smoothing_ == Smoothing::Multisample);
  // Into the window of a software renderer, the list goes into a layer of its own first, which the copy of
  // the views lays over them: the renderer's threads then draw the list while the views are still being
  // handed to them, and only where it changed, rather than after the views, which the next frame waits for.
  const bool layered = smoothed && framebuffer == 0 && handOver_.InPieces();
  if (layered) {
    lists_.Upload(screen);
    layer_.Update(screen, size);
  }
  const uint32_t sceneBuffer = smoothed ? scene_->Framebuffer() : framebuffer;
  if (views.empty() || views.front().view.size != Vec2(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneBuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Copying waits until the views are drawn, and the threads take longest over their last piece, which
  // holds the ground: with `later`, the next frame is simulated and planned meanwhile.
  later = later && layered;
  for (const ViewPlan& view : views) world_.Draw(view, sceneBuffer, later && &view == &views.back());
  if (later) {
    copyDue_ = size;
    resources_.Sweep();
    return;
  }

  glViewport(0, 0, size.x, size.y);
  if (smoothed) {
    CopyScene(framebuffer, layered);
    handOver_.Now();  // the screen's list is set up while the picture is copied
  }
  if (layered) {
    resources_.Sweep();
    return;
  }
  DrawScreen(screen, size);
}

void Device::DrawScreen(const DrawList& screen, glm::ivec2 size) {
  glEnable(GL_BLEND);
  lists_.Upload(screen);
  lists_.Draw(screen.Batches(), glm::orthoLH_NO<float>(0, size.x, 0, size.y, -1e5f, 1e5f), false);
  resources_.Sweep();
}

void Device::CopyScene(uint32_t framebuffer, bool layered) {
  if (layered) {
    glActiveTexture(GL_TEXTURE0 + kLayerUnit);
    glBindTexture(GL_TEXTURE_2D, layer_.Picture());
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  }
  const uint32_t features = layered ? uint32_t(kLayered) : 0u;
  glBindTexture(GL_TEXTURE_2D, scene_->Resolve());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices_);
  programs_.Use(kCopyShader, features);
  glDepthMask(true);
  glDepthFunc(GL_ALWAYS);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(false);
  glDepthFunc(GL_LEQUAL);
  if (smoothing_ != Smoothing::Filter) return;

  // Only the depth test lets a software renderer skip the pixels that lie on no edge.
  const Vec2 pixel = 1.f / Vec2(scene_->Size());
  glUniform4f(programs_.Use(kSmoothingShader, features).tiling, pixel.x, pixel.y, 0, 0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
