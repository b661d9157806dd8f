/*
 * Counts a text from the number it shows to a new one, and feeds the player's money into it.
 * DoUpdate polls, FreashCoins decides whether to count or to show the value at once, and DoAnim
 * does the counting. FreshFlag links them: it is false from the start of a count until DoAnim's
 * last step or OnDisabled.
 */
#include "shell/ui/counting_numbers.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "shell/data/progress.h"
#include "shell/time/time_manager.h"

namespace shell {

COMPONENT(NumberShowWithAnim, engine::Component, FIELDS(text, money, firstEnter, FreshFlag),
          METHODS(StartUpdate, StopUpdate, FreashCoins));
ENUM(moneyShow::moneyType, money);
COMPONENT(moneyShow, NumberShowWithAnim, FIELDS(_moneyType));

void NumberShowWithAnim::FreashCoins(int target) {
  if (!FreshFlag || (!firstEnter && target == money)) return;
  // Starts from what is on screen, or from the last value if the text is not a number.
  const int from = engine::ParseInt(text->text).value_or(money);
  money = target;
  if (std::exchange(firstEnter, false) || !object->IsActive()) {
    text->text = engine::ToText(target);
    return;
  }
  FreshFlag = false;
  counting_ = Run(DoAnim(text, from, target, 1, [this] { FreshFlag = true; }));
  engine::Sounds().Play("GetReward");
}

engine::Routine NumberShowWithAnim::DoAnim(engine::Ref<engine::Text> label, int from, int to, float duration,
                                           std::function<void()> done) {
  for (float time = 0; time <= duration;) {
    time += TimeManager::UiStep();
    // Counting from 100 to 200 in one second, 0.25 seconds give 125. The cast drops fractions.
    label->text =
        engine::ToText(static_cast<int>(std::lerp(from, to, engine::InverseLerp(0, duration, time))));
    co_await engine::NextFrame();
  }
  label->text = engine::ToText(to);
  if (done) done();
}

void NumberShowWithAnim::OnDisabled() {
  StopUpdate();
  counting_.Stop();
  // A stopped count never reaches its done call, so the flag is set back here. Otherwise
  // FreashCoins would refuse each later value.
  if (!std::exchange(FreshFlag, true) && text) text->text = engine::ToText(money);
}

engine::Routine moneyShow::DoUpdate() {
  for (;;) {
    // A value dropped during a count still differs from the last one, so a later poll picks it up.
    FreashCoins(Player()->money);
    // Not one wait on one clock: a wait on game time would outlast a pause that begins during it.
    for (float waited = 0; waited < 0.5f; waited += TimeManager::UiStep()) co_await engine::NextFrame();
  }
}

}  // namespace shell
