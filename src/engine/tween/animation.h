#pragma once

#include <vector>

#include "engine/tween/tween.h"

// What stands behind the handles of tween.h. Only this folder includes it.
namespace tween {

/// A callback that runs only while its owner lives.
struct OwnedCallback {
  engine::Handle owner;
  Callback callback;

  void Run() const;
};

/// The timing that all tweens share: delay, loops and ease turn a time into a progress.
class Animation {
 public:
  Target target;
  Target id;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  engine::Curve curve;  ///< replaces the ease when it has keys
  bool relative = false;
  bool unscaled = false;
  bool inSequence = false;  ///< played by its sequence, not by the player
  OwnedCallback onUpdate;
  OwnedCallback onComplete;

  /// It dies with `life`.
  Animation(engine::Handle life, float seconds) : seconds_(std::max(seconds, 0.f)), life_(std::move(life)) {}
  virtual ~Animation() = default;

  bool IsRunning() const { return IsAlive() && !finished_; }
  /// With its delay and all loops; infinite for an endless one.
  double Length() const;

  void Advance(float step) { Seek(time_ + static_cast<double>(step)); }
  /// Shows the moment `time` seconds after its creation. It may go backwards.
  void Seek(double time);
  void Kill() { life_ = {}; }

 protected:
  bool IsAlive() const { return static_cast<bool>(life_); }

  float seconds_;  ///< of one loop

 private:
  virtual void ShowProgress(float progress) = 0;

  void ShowPlayed(double played, bool atEnd);
  float ProgressAt(int loop, float share) const;

  engine::Handle life_;
  double time_ = 0;
  int loop_ = 0;
  bool begun_ = false;
  bool finished_ = false;
};

/// Takes one property from its start value to its end value.
class Change final : public Animation {
 public:
  Change(engine::Handle life, float seconds, Begin begin)
      : Animation(std::move(life), seconds), begin_(std::move(begin)) {}

 private:
  void ShowProgress(float progress) override;

  Begin begin_;
  Show show_;
};

/// The body of a sequence.
class Timeline final : public Animation {
 public:
  explicit Timeline(Owner owner) : Animation(owner, 0) { ease = Ease::Linear; }

  void Append(std::shared_ptr<Animation> animation);
  void Wait(float seconds) { seconds_ += std::max(seconds, 0.f); }

 private:
  struct Step {
    float start;
    std::shared_ptr<Animation> animation;
  };

  void ShowProgress(float progress) override;

  std::vector<Step> steps_;
  float position_ = 0;
};

}  // namespace tween
