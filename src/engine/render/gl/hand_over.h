#pragma once

#include <cstddef>
#include <deque>

namespace engine::gl {

/// A software renderer starts filling pixels only when it is handed what has been issued, and it is
/// otherwise handed a whole view at once. This hands it the work in pieces, so that its threads draw
/// while the rest is still being set up, and keeps one piece at most waiting, as each holds a large
/// share of the renderer's memory. Without `inPieces` it does nothing, as a graphics card needs no help.
class HandOver {
 public:
  explicit HandOver(bool inPieces) : inPieces_(inPieces) {}
  ~HandOver();
  HandOver(const HandOver&) = delete;
  HandOver& operator=(const HandOver&) = delete;

  /// Counts triangles just issued, and hands them over once there are enough.
  void Issued(size_t triangles);
  /// Hands over whatever has been issued, as before drawing somewhere else.
  void Now();
  /// Hands over the rest of a frame without waiting for the piece before it, so that the threads finish the
  /// frame while the next one is set up; the next hand-over waits for both.
  void Last();
  bool InPieces() const { return inPieces_; }

 private:
  bool inPieces_;
  size_t held_ = 0;            // triangles issued since the last hand-over
  std::deque<void*> waiting_;  // the fences of the pieces handed over, oldest first
};

}  // namespace engine::gl
