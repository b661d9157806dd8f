/*
 * Shows the days of a bonus round a second after the window starts, and pays today's entry by
 * itself. ShowWindow works out from two stored numbers, the last visit and the last entry, how
 * many days are claimed, marks those and starts the payment on the next one. DayItem pays a second
 * later, when the visit is already stored.
 */
#include "meta/economy/five_day_window.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "meta/economy/daily_bonus.h"
#include "shell/data/progress.h"

namespace meta {

using engine::Prefs;

COMPONENT(DayItem, engine::Component,
          FIELDS(coins, hideMoney, dayText, moneyText, image, claimedImage, sound),
          METHODS(PlayGetCoins, PlaySound));
COMPONENT(DailyBonusCtrl, engine::Component, FIELDS(list, days, closeButton),
          METHODS(ShowWindow, ShowCloseButton, Close));
COMPONENT(DailyBonusExample, engine::Component, FIELDS(d), METHODS(OnOpen, OneDayLater));

namespace {

constexpr std::string_view kEntryKey = "DailyBouns";
constexpr std::string_view kVisitKey = "NowDay";

}  // namespace

void DayItem::OnCreated() {
  object->Add<engine::AudioSource>()->clip = sound;
  moneyText->text = hideMoney ? "+???" : fmt::format("+{}", coins);
}

void DayItem::ShowAnimate() {
  dayText->text = "TODAY";
  dayText->color = engine::kWhite;
  CallLater("PlayGetCoins", 1);
}

void DayItem::PlayGetCoins() {
  shell::AddCoins(coins);
  ShowClaimed(fmt::format("+{}", coins));
  object->Send("Fire", std::string("GetCoins"));
  PlaySound();
}

void DayItem::PlaySound() { Get<engine::AudioSource>()->Play(); }

void DayItem::ShowClaimed(const std::string& caption) {
  moneyText->text = caption;
  image->SetActive(false);
  claimedImage->SetActive(true);
}

bool DailyBonusCtrl::IsGot() { return Prefs().GetInt(kVisitKey) == Today(); }

void DailyBonusCtrl::OnFirstFrame() {
  // Parked far away until ShowWindow moves it back.
  object->SetOffset({0, -10000, 0});
  CallLater("ShowWindow", 1);
}

void DailyBonusCtrl::ShowWindow() {
  object->SetOffset(engine::Vec3(0));
  const int stored = engine::Clamp(Prefs().GetInt(kEntryKey, -1), -1, days - 1);
  const bool inARow = Prefs().GetInt(kVisitKey) == Today() - 1;
  // With days at 5, entry 1 stored yesterday gives 2, so two entries are marked and the third
  // pays. Entry 4 wraps to 0 and a new round begins, as it does after a missed day. When today is
  // claimed, the stored entry is marked too.
  const int claimed = IsGot() ? stored + 1 : inARow ? (stored + 1) % days : 0;
  for (int entry = 0; entry < claimed; ++entry) list.at(entry)->SetToHasGet();
  closeButton->SetActive(IsGot());
  if (IsGot()) return;
  // From here on IsGot is true, so this has to follow the checks above.
  Prefs().SetInt(kVisitKey, Today());
  Prefs().SetInt(kEntryKey, claimed);
  list.at(claimed)->ShowAnimate();
  CallLater("ShowCloseButton", 1);
}

void DailyBonusExample::OnOpen() { engine::Spawn("DailyBonusCanvas"); }

void DailyBonusExample::OneDayLater() {
  constexpr int kDaysInYear = 365;
  Prefs().SetInt("HasGotReward", 0);
  const int day = Today() - d++;
  // On day 3 with d at 5 the result is -2, which is stored as 363.
  Prefs().SetInt(kVisitKey, day > 0 ? day : day + kDaysInYear);
  engine::LogInfo("OneDayLater");
}

}  // namespace meta
