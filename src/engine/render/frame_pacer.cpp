#include "engine/render/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kUnknownRate = 60;
/// Keeps a display that paces itself from being run at a loss, without holding up its swaps.
constexpr std::chrono::milliseconds kShortestFrame{4};
/// Swaps that wait for the display come no closer than this share of its period, give or take.
constexpr double kWaitingShare = 0.75;

}  // namespace

FramePacer::FramePacer(int refreshRate)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : kUnknownRate)))) {}

void FramePacer::Swapped(Clock::time_point at) {
  skippedLast_ = false;
  if (const std::optional<Clock::time_point> last = std::exchange(lastSwap_, at); last && !capping_) {
    intervals_[sampled_++ % kSamples] = at - *last;
    // Frames that take longer than the period tell nothing, so the judgement waits for quick ones; the
    // middle of several swaps in a row is not fooled by one that came early.
    if (sampled_ >= kSamples) {
      std::array<Clock::duration, kSamples> sorted = intervals_;
      std::ranges::nth_element(sorted, sorted.begin() + kSamples / 2);
      capping_ = sorted[kSamples / 2] < std::chrono::duration_cast<Clock::duration>(period_ * kWaitingShare);
    }
  }
}

void FramePacer::Skipped() {
  lastSwap_.reset();
  skippedLast_ = true;
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point start) const {
  return start + (capping_ || skippedLast_ ? period_ : Clock::duration(kShortestFrame));
}

bool FramePacer::Due(Clock::time_point shown, Clock::time_point now, float rate) const {
  if (rate <= 0) return true;
  // Half a refresh early, so that a frame which comes a little soon is not put off by a whole one.
  const auto wanted = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  return now - shown >= wanted - period_ / 2;
}

}  // namespace engine
