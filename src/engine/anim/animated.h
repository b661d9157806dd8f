#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationSet;
struct Motion;

/// Plays and fades the motions of an animation set on the objects below its own. Time, cues and states
/// advance in every frame, but the bones move only before a picture is drawn: hang no collider on them.
class Animated : public Component {
 public:
  std::shared_ptr<const AnimationSet> animations;
  std::string start;  ///< played when enabled, in place of the set's own start
  float speed = 1;

  /// Changes to another set and plays its start.
  void Use(std::shared_ptr<const AnimationSet> set);
  void Play(const std::string& name) { PlayFrom(name, 0); }
  /// `progress` is a share of the motion's length.
  void PlayFrom(std::string_view name, float progress);
  /// Does not restart a motion that is playing or being faded to.
  void FadeTo(std::string_view name, float seconds = 0.3f);
  /// The fade lasts `share` of the length of the motion that is left.
  void FadeToOverShare(std::string_view name, float share);

  /// The motion being faded to counts as the current one.
  bool IsIn(std::string_view name) const;
  /// False before the first motion, and after the end of one that does not loop.
  bool IsPlaying() const;
  /// Moves the bones now, for whoever reads them in a frame that may not be drawn.
  virtual void Pose();

 protected:
  /// One motion of the mix; the last is the current one.
  struct Layer {
    const Motion* motion;
    float progress;  ///< counts on past 1 in a loop
    float weight;
  };

  virtual void Advance(float seconds);
  virtual float Value(std::string_view /*parameter*/) const { return 0; }
  virtual bool Loops(const Motion& motion) const;
  void FadeTo(const Motion& motion, float seconds);
  float Seconds(const Motion& motion) const;
  const Layer* Current() const { return layers_.empty() ? nullptr : &layers_.back(); }

 private:
  friend class AnimationSystem;
  /// Two neighbouring clips of a blend, and the share of the upper one.
  struct Mix {
    const Clip& lower;
    const Clip& upper;
    float share;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnBeforeDraw() override { Pose(); }
  void PlayStart(std::string_view name);
  const Motion& Named(std::string_view name) const;
  Mix MixOf(const Motion& motion) const;
  void AdvanceFade(float seconds);
  void SendCues(const Motion& motion, float from, float to);

  std::vector<Layer> layers_;
  float fadeLeft_ = 0;
  Skeleton skeleton_;
  std::vector<BoneOffset> pose_;
};

/// Plays clips by name, one after another.
class ClipPlayer : public Animated {
 public:
  bool playOnce = false;  ///< stops looping clips after one pass too

 private:
  bool Loops(const Motion& motion) const override { return !playOnce && Animated::Loops(motion); }
};

}  // namespace engine
