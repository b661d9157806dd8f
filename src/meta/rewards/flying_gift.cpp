/*
 * Counts down to a gift, flies it along a random spline under its own music, and offers its reward
 * for a video. FlyRewardControl runs the cycle: StartShow swaps the playlist and starts
 * FlyFollowSpline, and ShowOver hides the gift, restarts the countdown and brings the music back.
 * A tap opens the dialog, which holds the answers as handlers and stops game time. Closing the
 * dialog ends the show as well, whatever the answer was.
 */
#include "meta/rewards/flying_gift.h"

#include "engine/audio/playlist_controller.h"
#include "engine/core/core.h"
#include "services/analytics/analytics_event.h"
#include "shell/time/time_manager.h"
#include "shell/ui/state_buttons.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

using engine::Time;
using services::AnalyticsEvent;

ENUM(FlyFollowSpline::Moment, Frame, AfterFrame, PhysicsStep);
COMPONENT(FlyFollowSpline, engine::Component,
          FIELDS(needTransformPointFlag, Spline, Clamping, InitialF, Speed, Forward, UpdateIn, overEvents),
          METHODS(StartMove, ReStart, MoveOver));
COMPONENT(DialogPanel_FlyReward, engine::Component,
          FIELDS(info, ok, yes, no, closeButton, noAdStateItems, normalStateItems, m_FlyRewardControl),
          METHODS(OnOK, OnWatchAdSucceed, OnNoAD, OnNo, Open, Close));
COMPONENT(FlyRewardControl, engine::Component,
          FIELDS(intervalTime, nowTime, giftBGMusics, dialogPanel_FlyReward, pathList, flyingGift,
                 watchAdSucceedEvents),
          METHODS(StartShow, ShowOver, Close, OnClickGift, OnWatchAdSucceed, OnNoAD));

namespace {

// The list must not be empty; both callers check that first.
template <class T>
T AnyOf(const std::vector<T>& choices) {
  return choices[engine::Random().Int(0, static_cast<int>(choices.size()))];
}

}  // namespace

// Direction is kept in Forward, so Speed is made non-negative. The object is placed at once, not
// at the next step. Without a ready spline it still counts as moving, and MoveAt waits until there
// is one.
void FlyFollowSpline::StartMove() {
  mTF = InitialF;
  Speed = std::abs(Speed);
  isMoving = true;
  if (Spline && Spline->IsReady()) Place();
}

void FlyFollowSpline::MoveAt(Moment moment) {
  if (moment != UpdateIn || !isMoving || !Spline || !Spline->IsReady()) return;
  int direction = Forward ? 1 : -1;
  Spline->Move(mTF, direction, Speed * Time().step, Clamping);
  // Read back after the move, so that a turn made by Move is kept for the next step.
  Forward = direction >= 0;
  Place();
  if (mTF >= 0.99f) MoveOver();
}

void FlyFollowSpline::Place() {
  const engine::Vec3 targetPos = Spline->AtFraction(mTF).position;
  object->SetPosition(needTransformPointFlag ? Spline->object->ToWorld(targetPos) : targetPos);
}

// The flag is cleared before the event, so a listener that calls StartMove is not stopped again.
void FlyFollowSpline::MoveOver() {
  isMoving = false;
  overEvents.Raise();
}

void DialogPanel_FlyReward::ShowInfo(const std::string& text, bool isTip, const Answers& answers) {
  tween::After(this, 0.1f, [=, this] {
    engine::LogInfo("{}", text);
    info->text = text;
    Open();
    pending_ = answers;
    ok->SetActive(isTip);
    yes->SetActive(!isTip);
    no->SetActive(!isTip);
    // The look depends on the wording: the message in OnNoAD must keep "No Ad Available". That
    // look hides the info text and the close button, and shows noAdStateItems in their place.
    engine::Contains(text, "No Ad Available") ? SetNoAdTip() : SetHaveAdTip();
  });
}

// The exchange lets a handler run once for each ShowInfo. Close follows even when no handler was
// given, so game time starts again in either case.
void DialogPanel_FlyReward::Answer(Handler& handler) {
  if (const Handler answer = std::exchange(handler, nullptr)) answer();
  Close();
}

void DialogPanel_FlyReward::Open() {
  object->SetActive(true);
  shell::UITween::SetTweenHide("DialogPanel");
  shell::UITween::ShowTween("DialogPanel");
  shell::TimeManager::SetScale(0);
}

void DialogPanel_FlyReward::Close() {
  shell::TimeManager::SetScale(1);
  object->SetActive(false);
  m_FlyRewardControl->Close();
}

void DialogPanel_FlyReward::ShowLook(bool normal) {
  info->object->SetActive(normal);
  closeButton->SetActive(normal);
  for (const auto& item : noAdStateItems) shell::SetActiveIfSet(item, !normal);
  for (const auto& item : normalStateItems) shell::SetActiveIfSet(item, normal);
}

void FlyRewardControl::OnFirstFrame() {
  std::erase(pathList, nullptr);
  flyingGift->SetActive(false);
  nowTime = intervalTime;
}

void FlyRewardControl::OnFrame() {
  if (isShowing) return;
  if (nowTime <= 0) return StartShow();
  nowTime -= Time().step;
}

void FlyRewardControl::StartShow() {
  // Noted before the playlist changes: RandomGiftBgMusic leaves this one out, and ShowOver returns
  // to it.
  gameBGMusic = engine::Playlists().PlaylistName();
  engine::Playlists().Start(RandomGiftBgMusic());
  flyingGift->SetActive(true);
  isShowing = true;
  const auto mover = flyFollowSpline();
  mover->Spline = RandomGiftPath();
  mover->StartMove();
  engine::LogInfo("{} StartShow {} --> Time {}", object->name,
                  mover->Spline ? mover->Spline->object->name : "", Time().game);
}

void FlyRewardControl::ShowOver() {
  engine::LogInfo("{} ShowOver --> Time {}", object->name, Time().game);
  flyingGift->SetActive(false);
  isShowing = false;
  nowTime = intervalTime;
  // An accepted video gets here twice, from OnWatchAdSucceed and then from the dialog's Close.
  // Emptying the name keeps the second call from starting the playlist again.
  if (!gameBGMusic.empty()) engine::Playlists().Start(std::exchange(gameBGMusic, ""));
}

engine::Ref<engine::Spline> FlyRewardControl::RandomGiftPath() const {
  if (!pathList.empty()) return AnyOf(pathList);
  engine::LogError("Empty Gift path");
  return flyFollowSpline()->Spline;
}

// Picks a playlist other than the one playing. If "GIFT" is the sole choice and already plays, the
// list is empty and the current name is returned.
std::string FlyRewardControl::RandomGiftBgMusic() const {
  std::vector<std::string> others = giftBGMusics;  // the first alone: one listed twice may go on playing
  if (const auto playing = std::ranges::find(others, gameBGMusic); playing != others.end())
    others.erase(playing);
  return others.empty() ? gameBGMusic : AnyOf(others);
}

void FlyRewardControl::OnClickGift() {
  dialogPanel_FlyReward->ShowInfo("Get a gift by watching a short video!", false,
                                  {.WatchAdSucceedFunction = WhileAlive([this] { OnWatchAdSucceed(); }),
                                   .NoAdFunction = WhileAlive([this] { OnNoAD(); })});
  AnalyticsEvent::LogEventName("Fly Git On Click Gift");
}

void FlyRewardControl::OnWatchAdSucceed() {
  watchAdSucceedEvents.Raise();
  ShowOver();
  AnalyticsEvent::LogEventName("Fly Git OnWatchAdSucceed");
}

void FlyRewardControl::OnNoAD() {
  dialogPanel_FlyReward->ShowInfo("No Ad Available!\n PLEASE CHECK YOUR INTERNET CONNECTION", true, {});
}

}  // namespace meta
