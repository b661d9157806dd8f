#include "engine/render/gl/hand_over.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gl {
namespace {

/// Enough that each hand-over pays for itself and that, while the threads are still busy with the piece
/// before, setting up goes on rather than waiting for them; few enough to keep the memory of a piece small.
constexpr size_t kTrianglesPerPiece = 12000;
/// Enough that threads which have nothing left to draw are better handed these at once.
constexpr size_t kTrianglesToStart = 1000;
constexpr size_t kMostWaiting = 1;
constexpr uint64_t kLongestWaitNs = 1'000'000'000;

}  // namespace

HandOver::~HandOver() {
  for (void* fence : waiting_) glDeleteSync(static_cast<GLsync>(fence));
}

void HandOver::Issued(size_t triangles) {
  if (!inPieces_) return;
  held_ += triangles;
  if (held_ >= kTrianglesPerPiece || (held_ >= kTrianglesToStart && IsIdle())) Now();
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

bool HandOver::IsIdle() {
  if (waiting_.empty()) return true;
  const GLenum state = glClientWaitSync(static_cast<GLsync>(waiting_.back()), 0, 0);
  if (state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED) return false;
  for (void* fence : waiting_) glDeleteSync(static_cast<GLsync>(fence));
  waiting_.clear();
  return true;
}

void HandOver::Last() {
  if (!inPieces_) return;
  glFlush();
  waiting_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  held_ = 0;
}

}  // namespace engine::gl
