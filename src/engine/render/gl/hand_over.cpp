#include "engine/render/gl/hand_over.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gl {
namespace {

/// Enough that each hand-over pays for itself, as it wakes every one of the renderer's threads; few enough
/// that the threads start early and that the memory of a piece stays small. Handing over smaller pieces
/// whenever the threads are idle costs the issuing thread more in waking them than the threads gain.
constexpr size_t kTrianglesPerPiece = 8000;
constexpr size_t kMostWaiting = 1;
constexpr uint64_t kLongestWaitNs = 1'000'000'000;

}  // namespace

HandOver::~HandOver() {
  for (void* fence : waiting_) glDeleteSync(static_cast<GLsync>(fence));
}

void HandOver::Issued(size_t triangles) {
  if (!inPieces_) return;
  held_ += triangles;
  if (held_ >= kTrianglesPerPiece) Now();
}

void HandOver::Now() {
  if (!inPieces_) return;
  while (waiting_.size() >= kMostWaiting) {
    glClientWaitSync(static_cast<GLsync>(waiting_.front()), 0, kLongestWaitNs);
    glDeleteSync(static_cast<GLsync>(waiting_.front()));
    waiting_.pop_front();
  }
  Last();
}

void HandOver::Last() {
  if (!inPieces_) return;
  glFlush();
  waiting_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  held_ = 0;
}

}  // namespace engine::gl
