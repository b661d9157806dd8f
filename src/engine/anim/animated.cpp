/*
 * Keeps a stack of weighted layers, one for each motion that still shows, and turns it into bone
 * offsets when Pose asks. While enabled, an object sits in the list of AnimationSystem, whose step
 * moves on progress, then fade weights, then cues. A fade shifts weight from the older layers to
 * the last one, so the weights keep adding up to 1. Layers point at motions without owning them,
 * so the set must outlive them.
 */
#include "engine/anim/animated.h"

#include <algorithm>

#include "engine/anim/animation_set.h"
#include "engine/core/core.h"
#include "engine/core/world.h"

namespace engine {

COMPONENT(Animated, Component, FIELDS(animations, start, speed), METHODS(Play));
COMPONENT(ClipPlayer, Animated, FIELDS(playOnce));

/// Advances every running Animated in the animation phase.
class AnimationSystem {
 public:
  AnimationSystem() {
    EveryFrame(Phase::Animation, [this] { Step(); });
  }

  void Add(Animated& animated) { running_.emplace_back(animated); }
  void Remove(Animated& animated) {
    std::ranges::replace(running_, Ref<Animated>(animated), Ref<Animated>());
  }

 private:
  // A cue may add and remove entries, so the walk goes by index and the gaps close afterwards.
  void Step() {
    const float step = Time().step;
    for (size_t i = 0; i < running_.size(); ++i) {
      // The pointer is copied out before the call, because an Add made by a cue can reallocate the
      // list.
      Animated* animated = running_[i].Pointer();
      if (animated) Guarded(animated, [&] { animated->Advance(step * animated->speed); });
    }
    std::erase(running_, Ref<Animated>());
  }

  std::vector<Ref<Animated>> running_;
};

void Animated::OnEnabled() {
  RunState<AnimationSystem>().Add(*this);
  // Layers outlive a disable, so enabling again carries on with the old motion instead of
  // restarting.
  if (layers_.empty() && animations) PlayStart(start.empty() ? animations->start : start);
}

void Animated::OnDisabled() { RunState<AnimationSystem>().Remove(*this); }

// The order matters: without layers, Pose writes zero offsets and so brings the old bones back to
// rest. Only then may the skeleton go, since the next one takes the pose it finds as its rest
// pose.
void Animated::Use(std::shared_ptr<const AnimationSet> set) {
  layers_.clear();
  Pose();
  skeleton_ = {};
  animations = std::move(set);
  if (animations) PlayStart(animations->start);
}

void Animated::PlayStart(std::string_view name) {
  if (!name.empty()) PlayFrom(name, 0);
}

const Motion& Animated::Named(std::string_view name) const {
  if (!animations) throw std::runtime_error("no animations to play \"" + std::string(name) + "\" from");
  return animations->Named(name);
}

void Animated::PlayFrom(std::string_view name, float progress) {
  // The name is looked up before the layers are replaced, so an unknown one throws and leaves them
  // as they were.
  layers_ = {{&Named(name), progress, 1}};
  fadeLeft_ = 0;
}

void Animated::FadeTo(std::string_view name, float seconds) { FadeTo(Named(name), seconds); }

void Animated::FadeToOverShare(std::string_view name, float share) {
  // A share of 0.25 of a 2 second motion fades for 0.5 seconds.
  FadeTo(name, Current() ? share * Seconds(*Current()->motion) : 0);
}

void Animated::FadeTo(const Motion& motion, float seconds) {
  if (IsPlaying() && Current()->motion == &motion) return;
  fadeLeft_ = layers_.empty() ? 0 : seconds;
  // Without time to fade, the old layers go at once and the new one starts at full weight.
  // Otherwise it starts at 0, and AdvanceFade raises it.
  if (fadeLeft_ <= 0) layers_.clear();
  layers_.push_back({&motion, 0, layers_.empty() ? 1.0f : 0.0f});
}

bool Animated::IsIn(std::string_view name) const { return Current() && Current()->motion->name == name; }

bool Animated::IsPlaying() const {
  return Current() && (Current()->progress < 1 || Loops(*Current()->motion));
}

bool Animated::Loops(const Motion& motion) const { return motion.stops.front().clip->loops; }

Animated::Mix Animated::MixOf(const Motion& motion) const {
  const std::vector<Motion::Stop>& stops = motion.stops;
  if (stops.size() == 1) return {*stops[0].clip, *stops[0].clip, 0};
  const float value = Value(motion.parameter);
  // The first and last stops are left out of the search, so `upper` has a lower neighbour even for
  // values beyond the ends. With stops at 0, 2 and 6, a value of 3 gives the clips at 2 and 6 and
  // a share of 0.25.
  const auto upper =
      std::ranges::lower_bound(stops.begin() + 1, stops.end() - 1, value, {}, &Motion::Stop::at);
  return {*upper[-1].clip, *upper->clip, InverseLerp(upper[-1].at, upper->at, value)};
}

// Paces are blended rather than lengths, or a slow idle would drag a half-started walk almost to a halt.
float Animated::Seconds(const Motion& motion) const {
  const Mix mix = MixOf(motion);
  // Clips of 1 and 2 seconds at a share of 0.5 have a pace of 0.75, which makes 1.33 seconds.
  return 1 / Lerp(1 / mix.lower.seconds, 1 / mix.upper.seconds, mix.share);
}

void Animated::Advance(float seconds) {
  if (layers_.empty()) return;
  const float before = Current()->progress;
  for (Layer& layer : layers_) {
    layer.progress += seconds / Seconds(*layer.motion);
    if (!Loops(*layer.motion)) layer.progress = std::min(layer.progress, 1.0f);
  }
  AdvanceFade(seconds);
  SendCues(*Current()->motion, before, Current()->progress);
}

void Animated::AdvanceFade(float seconds) {
  if (layers_.size() == 1) return;
  // Scaling by what is left makes the fade linear: with 0.3 seconds left and steps of 0.1, 2/3,
  // then 1/2, then nothing is kept, so an old weight of 1 goes to 0.67, 0.33 and 0.
  const float kept = seconds < fadeLeft_ ? 1 - seconds / fadeLeft_ : 0;
  fadeLeft_ -= seconds;
  for (Layer& layer : layers_) layer.weight *= kept;
  layers_.back().weight += 1 - kept;

  constexpr float kUnseen = 0.001f;
  // The current layer is exempt, as its own weight may still be tiny when a fade begins.
  const auto current = layers_.end() - 1;
  layers_.erase(std::remove_if(layers_.begin(), current, [](const Layer& l) { return l.weight < kUnseen; }),
                current);
}

void Animated::SendCues(const Motion& motion, float from, float to) {
  const Mix mix = MixOf(motion);
  // Only the stronger clip of a blend sends its cues, or one step would sound twice.
  for (const Clip::Cue& cue : (mix.share < 0.5f ? mix.lower : mix.upper).cues) {
    // The floor rises when progress passes the cue, in any round of a loop: for a cue at 0.25,
    // going from 1.2 to 1.3 takes it from 0 to 1.
    if (std::floor(to - cue.at) > std::floor(from - cue.at)) object->Send(cue.method);
  }
}

void Animated::Pose() {
  if (!animations) return;
  if (skeleton_.Size() == 0) skeleton_ = Skeleton(*object, animations->bones);
  pose_.assign(skeleton_.Size(), {});
  for (const Layer& layer : layers_) {
    const Motion& motion = *layer.motion;
    const Mix mix = MixOf(motion);
    mix.lower.AddTo(pose_, layer.progress, layer.weight * (1 - mix.share));
    mix.upper.AddTo(pose_, layer.progress, layer.weight * mix.share);
    if (motion.lean) motion.lean->AddTo(pose_, layer.progress, layer.weight * Value(motion.leanParameter));
  }
  skeleton_.Pose(pose_);
}

}  // namespace engine
