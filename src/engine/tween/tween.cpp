/*
 * Keeps the running animations in one list, steps them once a frame and gives callers weak handles
 * to them. Play adds an animation to the list, and the setters reach it through Set, which passes
 * over one that has ended. Entries leave the list only at the end of Step, so the list can grow
 * during a step but never shrinks under it.
 */
#include "engine/tween/tween.h"

#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "engine/tween/animation.h"

namespace tween {

ENUM(LoopType, Restart, Yoyo, Incremental);
ENUM(RotateMode, Shortest, Full);

namespace {

using Animations = std::vector<std::shared_ptr<Animation>>;

/// Owns the running tweens and steps them, oldest first.
class Player {
 public:
  // The frame callback holds this, so the player must stay at its address.
  Player() {
    engine::EveryFrame(engine::Phase::Tweens, [this] { Step(); });
  }

  Animations playing;

 private:
  void Step() {
    // Tweens that callbacks add are beyond this count, and so start in the next frame.
    const std::size_t count = playing.size();
    // Goes by index because a callback may add a tween and so move the vector's storage. The
    // animation itself lives on the heap, and the reference to it stays good.
    for (std::size_t index = 0; index < count; ++index) Advance(*playing[index]);
    // An animation in a sequence can leave the list, since Append gave the timeline a shared
    // pointer to it.
    std::erase_if(playing,
                  [](const auto& animation) { return !animation->IsRunning() || animation->inSequence; });
  }

  static void Advance(Animation& animation) {
    const float step = animation.unscaled ? engine::Time().unscaledStep : engine::Time().step;
    // Checked again for each animation, because a callback earlier in the same step may have ended
    // this one. With a time scale of 0, only unscaled tweens move on.
    if (step <= 0 || !animation.IsRunning() || animation.inSequence) return;
    try {
      animation.Advance(step);
    } catch (...) {
      // A tween that throws is ended, so that it can't fail again in each frame, and the others
      // still get their step.
      engine::ReportFault(nullptr);
      animation.Kill();
    }
  }
};

Animations& Playing() { return engine::RunState<Player>().playing; }

// The list holds the owning pointer from the start. A Tween keeps only a weak one, so dropping the
// handle doesn't stop the animation.
template <class Kind, class... Arguments>
std::shared_ptr<Animation> Play(Arguments&&... arguments) {
  return Playing().emplace_back(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
}

std::vector<Tween> TweensOf(const Target& target) {
  std::vector<Tween> tweens;
  // An empty target matches nothing, rather than every tween whose id is empty too.
  if (!target) return tweens;
  for (const auto& animation : Playing()) {
    const bool matches =
        animation->target.Target() == target.Target() || animation->id.Target() == target.Target();
    if (matches && animation->IsRunning()) tweens.emplace_back(animation);
  }
  return tweens;
}

}  // namespace

template <class Edit>
Tween Tween::Set(Edit edit) const {
  // The locked pointer keeps the animation alive during the edit.
  if (const auto animation = animation_.lock(); animation && animation->IsRunning()) edit(*animation);
  return *this;
}

Tween Tween::Ease(tween::Ease ease) const {
  return Set([&](Animation& animation) {
    animation.ease = ease;
    // Drops an earlier curve, so that the last call to either form of Ease wins.
    animation.curve = {};
  });
}

Tween Tween::Ease(const engine::Curve& curve) const {
  // Linear has to be set first, because that call clears the curve.
  return Ease(tween::Ease::Linear).Set([&](Animation& animation) { animation.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
  return Set([&](Animation& animation) { animation.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopType type) const {
  return Set([&](Animation& animation) {
    // A count of 0 plays once; a negative one, such as kForever, is kept as it is.
    animation.loops = count == 0 ? 1 : count;
    animation.loopType = type;
  });
}

Tween Tween::Relative(bool relative) const {
  return Set([&](Animation& animation) { animation.relative = relative; });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Set([&](Animation& animation) { animation.unscaled = unscaled; });
}

Tween Tween::Id(Target id) const {
  return Set([&](Animation& animation) { animation.id = std::move(id); });
}

Tween Tween::OnUpdate(Owner owner, Callback callback) const {
  // There is one slot, so a second call replaces the first callback.
  return Set([&](Animation& animation) { animation.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
  return Set([&](Animation& animation) { animation.onComplete = {owner, std::move(callback)}; });
}

bool Tween::IsRunning() const {
  const auto animation = animation_.lock();
  return animation && animation->IsRunning();
}

void Tween::Kill() const {
  Set([](Animation& animation) { animation.Kill(); });
}

void Tween::Complete() const {
  Set([](Animation& animation) {
    if (animation.loops > 0) animation.Seek(animation.Length());
  });
}

// Puts a Timeline behind the handle, which the casts in Append and Wait rely on.
Sequence::Sequence(Owner owner) : Tween(Play<Timeline>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // An expired tween is left out. If the sequence itself has ended, Set skips the edit and the
  // tween plays on alone.
  if (auto step = tween.animation_.lock()) {
    Set([&](Animation& timeline) { static_cast<Timeline&>(timeline).Append(std::move(step)); });
  }
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  Set([&](Animation& timeline) { static_cast<Timeline&>(timeline).Wait(seconds); });
  return *this;
}

Tween After(Owner owner, float seconds, Callback callback) {
  // A sequence of nothing but a wait. Wait has to come before Unscaled, which returns a plain
  // Tween.
  return Sequence(owner).Wait(seconds).Unscaled().OnComplete(owner, std::move(callback));
}

Tween Drive(Target target, float seconds, Begin begin) {
  // The target is passed on as an lvalue here, and may be moved from only afterwards.
  const auto animation = Play<Change>(target, seconds, std::move(begin));
  animation->target = std::move(target);
  return Tween(animation);
}

void Kill(const Target& target) {
  // Works on a list of weak handles, so a tween that ends before its turn is passed over.
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Complete(const Target& target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(const Target& target) { return !TweensOf(target).empty(); }

void KillAll() {
  // Walks the live list, so nothing that Kill sets off may add a tween.
  for (const auto& animation : Playing()) animation->Kill();
}

}  // namespace tween
