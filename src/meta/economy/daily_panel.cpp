/*
 * Opens the daily panel on the first visit of a day and brings today's entry into view. DailyBtn
 * compares the stored day with today's and goes through the same DailyClick as a tap.
 * DayLayoutMove computes one target position, which is glided to once or, with
 * AlwaysUpdatePosition, set on each frame.
 */
#include "meta/economy/daily_panel.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "meta/economy/daily_bonus.h"
#include "meta/menus/panel_stack.h"
#include "shell/data/progress.h"

namespace meta {

COMPONENT(DailyPanel, Plumeo::Widget::Widget, METHODS(gainCoin));
COMPONENT(DailyBtn, engine::Component, METHODS(DailyClick));
COMPONENT(DayLayoutMove, engine::Component,
          FIELDS(LayoutRoot, dailyBonusControl, horizontalLayoutGroup, offset_XX, showNumber,
                 AlwaysUpdatePosition),
          METHODS(FreshPosition));

void DailyPanel::gainCoin(int coins) {
  shell::AddCoins(coins);
  engine::Sounds().Play("Buy");
}

void DailyBtn::OnFirstFrame() {
  constexpr std::string_view kOpenedKey = "oldDailyDayNumber";
  if (engine::Prefs().GetInt(kOpenedKey) == Today()) return;
  engine::Prefs().SetInt(kOpenedKey, Today());
  DailyClick();
}

void DailyBtn::DailyClick() { TogglePanel(WidgetName::DailyPanel); }

void DayLayoutMove::OnFirstFrame() {
  if (!dailyBonusControl) dailyBonusControl = Get<DailyBonusControl>();
  if (!horizontalLayoutGroup) horizontalLayoutGroup = object->GetInChildren<engine::LineLayout>();
  CallLater("FreshPosition", 0.2f);
  // Kept as a fixed base for OnFrame. TargetX adds the root's x, so feeding it the current x each
  // frame would push the row further every time.
  LayoutRootX = LayoutRoot->AnchoredPosition().x;
}

void DayLayoutMove::OnFrame() {
  if (AlwaysUpdatePosition) SetX(TargetX(LayoutRootX));
}

float DayLayoutMove::TargetX(float rootX) const {
  // With showNumber at 5 the lower bound is 2, so entries 0, 1 and 2 all give the same target.
  const int Daynumber = std::max(dailyBonusControl->TodaysEntry(), showNumber / 2);
  const float entryX = dailyBonusControl->dayList.at(Daynumber)->object->Offset().x;
  return offset_XX + rootX - (entryX - horizontalLayoutGroup->padding.left);
}

void DayLayoutMove::FreshPosition() {
  if (showNumber < std::ssize(dailyBonusControl->dayList)) {
    Run(Glide(TargetX(LayoutRoot->AnchoredPosition().x)));
  } else if (const auto view = object->GetInChildren<engine::ScrollView>()) {
    view->SetEnabled(false);
  }
}

engine::Routine DayLayoutMove::Glide(float target) {
  for (float elapsed = 0; elapsed <= 1;) {
    // The lerp starts from the current x, not the first one, so the row slows down towards the
    // target; the SetX after the loop lands it exactly.
    SetX(engine::Lerp(LayoutRoot->AnchoredPosition().x, target, elapsed += engine::Time().step));
    co_await engine::NextFrame();
  }
  SetX(target);
}

}  // namespace meta
