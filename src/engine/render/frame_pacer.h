#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

namespace engine {

/// Keeps a window from drawing more often than its display can show. Where a swap waits for the display,
/// frames follow it by themselves; where it does not (software renderers, virtual displays, drivers that
/// ignore the swap interval), as the first swaps show, each frame waits for the display's refresh.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// `refreshRate` in hertz; 0 when it is unknown, which is taken for 60.
  explicit FramePacer(int refreshRate);

  /// After each frame that was shown.
  void Swapped(Clock::time_point at);
  /// After a frame that showed nothing new, and so did not swap.
  void Skipped();
  /// When a frame that started at `start` may be followed by the next.
  Clock::time_point NextFrame(Clock::time_point start) const;

  /// For a screen that asks for fewer pictures a second than the display shows: whether, after one shown at
  /// `shown`, the next is due at `now` to keep `rate` of them a second. Frames fall on the display's
  /// refresh, so that such a screen takes every so many of them, evenly.
  bool Due(Clock::time_point shown, Clock::time_point now, float rate) const;

  /// Whether swapping has been seen not to wait for the display.
  bool IsCapping() const { return capping_; }
  Clock::duration Period() const { return period_; }

 private:
  static constexpr size_t kSamples = 8;

  Clock::duration period_;
  std::optional<Clock::time_point> lastSwap_;
  std::array<Clock::duration, kSamples> intervals_{};
  size_t sampled_ = 0;
  bool capping_ = false;
  bool skippedLast_ = false;
};

}  // namespace engine
