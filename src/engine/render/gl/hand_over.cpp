#include "engine/render/gl/hand_over.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gl {
namespace {

/// Enough that each hand-over pays for itself, as it wakes every one of the renderer's threads; few enough
/// that the threads start early and that the memory of a piece stays small. As the threads finish a frame
/// while the next one is simulated, they seldom wait for a piece; in a virtual machine, where waking them is
/// dear, pieces of 8,000 cost the issuing thread more than a millisecond a frame more than these, and pieces
/// of 16,000 cost 3 to 6% of the frame rate, for a peak about 2 MB lower. A whole frame in one piece is no
/// faster.
constexpr size_t kTrianglesPerPiece = 24000;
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
