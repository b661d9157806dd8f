#include "engine/tween/animation.h"

#include <limits>

namespace tween {
namespace {

/// Keeps rounding in a sum of frame times from putting an end off by a whole frame.
constexpr double kTolerance = 1e-5;

}  // namespace

void OwnedCallback::Run() const {
  if (owner && callback) engine::Guarded(static_cast<const engine::Component*>(owner.Target()), callback);
}

double Animation::Length() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(seconds_) * loops;
}

void Animation::Seek(double time) {
  time_ = time;
  const double played = time - static_cast<double>(delay);
  if (!IsAlive() || (!begun_ && played < -kTolerance)) return;
  begun_ = true;

  const bool atEnd = time >= Length() - kTolerance;
  if (atEnd && finished_) return;
  finished_ = atEnd;
  ShowPlayed(std::max(played, 0.0), atEnd);
  if (IsAlive()) onUpdate.Run();
  if (IsAlive() && atEnd) onComplete.Run();
}

void Animation::ShowPlayed(double played, bool atEnd) {
  const double loopsPlayed = seconds_ > 0 ? played / static_cast<double>(seconds_) : 0;
  const int loop = atEnd ? loops - 1 : static_cast<int>(loopsPlayed);
  // A sequence has to see the end of a loop, or its last steps would be skipped.
  if (loop > loop_) ShowProgress(ProgressAt(loop_, 1));
  loop_ = loop;
  if (IsAlive()) ShowProgress(ProgressAt(loop, atEnd ? 1 : static_cast<float>(loopsPlayed - loop)));
}

float Animation::ProgressAt(int loop, float share) const {
  if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  const float eased =
      curve.keys.empty() ? Evaluate(ease, share) : curve.Evaluate(share * curve.keys.back().time);
  return loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
}

void Change::ShowProgress(float progress) {
  if (!show_) show_ = begin_(relative);
  show_(progress);
}

void Timeline::Append(std::shared_ptr<Animation> animation) {
  animation->inSequence = true;
  animation->loops = std::max(animation->loops, 1);
  const auto length = static_cast<float>(animation->Length());
  steps_.push_back({seconds_, std::move(animation)});
  seconds_ += length;
}

void Timeline::ShowProgress(float progress) {
  const float from = std::exchange(position_, progress * seconds_);
  const float reached = std::max(from, position_);
  // Rewinding goes from the last step to the first, so that the earliest start value is what remains.
  for (std::size_t walked = 0; walked < steps_.size() && IsAlive(); ++walked) {
    const Step step = steps_[position_ >= from ? walked : steps_.size() - 1 - walked];
    if (step.start > reached) continue;
    step.animation->Seek(progress >= 1 ? step.animation->Length()
                                       : static_cast<double>(position_ - step.start));
  }
}

}  // namespace tween
