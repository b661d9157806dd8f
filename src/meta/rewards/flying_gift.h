#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/spline/spline.h"
#include "engine/ui/text.h"

namespace meta {

class FlyRewardControl;

/// Moves its object along a spline, and raises an event near the end.
class FlyFollowSpline : public engine::Component {
 public:
  enum class Moment { Frame, AfterFrame, PhysicsStep };

  bool needTransformPointFlag = true;  ///< the path is in its own object's space, not the world's
  engine::Ref<engine::Spline> Spline;
  engine::PathEnds Clamping = engine::PathEnds::Clamp;
  float InitialF = 0;
  float Speed = 0;
  bool Forward = true;
  Moment UpdateIn = Moment::Frame;
  engine::Event<> overEvents;

  void StartMove();
  void ReStart() { StartMove(); }
  void MoveOver();

 private:
  void OnFirstFrame() override { StartMove(); }
  void OnFrame() override { MoveAt(Moment::Frame); }
  void OnAfterFrame() override { MoveAt(Moment::AfterFrame); }
  void OnPhysicsStep() override { MoveAt(Moment::PhysicsStep); }
  void MoveAt(Moment moment);
  void Place();

  float mTF = 0;
  bool isMoving = false;
};

/// The gift's dialog: the offer, or a tip. The game stands while it is open.
class DialogPanel_FlyReward : public engine::Component {
 public:
  using Handler = std::function<void()>;
  /// Wrap each in its owner's WhileAlive.
  struct Answers {
    Handler OKFunction, WatchAdSucceedFunction, NoAdFunction, NoFunction;
  };

  engine::Ref<engine::Text> info;
  engine::Ref<engine::Object> ok, yes, no, closeButton;
  std::vector<engine::Ref<engine::Object>> noAdStateItems, normalStateItems;
  engine::Ref<FlyRewardControl> m_FlyRewardControl;

  /// Opens 0.1 s from now, so that an answer can show the next text after its own close.
  void ShowInfo(const std::string& text, bool isTip, const Answers& answers);
  void OnOK() { Answer(pending_.OKFunction); }
  void OnWatchAdSucceed() { Answer(pending_.WatchAdSucceedFunction); }
  void OnNoAD() { Answer(pending_.NoAdFunction); }
  void OnNo() { Answer(pending_.NoFunction); }
  void Open();
  void Close();
  void SetNoAdTip() { ShowLook(false); }
  void SetHaveAdTip() { ShowLook(true); }

 private:
  void Answer(Handler& handler);
  void ShowLook(bool normal);

  Answers pending_;
};

/// Sends a gift across the screen every so often, and offers it for a video when it is tapped.
class FlyRewardControl : public engine::Component {
 public:
  float intervalTime = 120;
  float nowTime = 120;
  std::vector<std::string> giftBGMusics{"GIFT"};
  engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
  std::vector<engine::Ref<engine::Spline>> pathList;
  engine::Ref<engine::Object> flyingGift;
  engine::Event<> watchAdSucceedEvents;
  bool isShowing = false;

  void StartShow();
  void ShowOver();
  void Close() { ShowOver(); }
  void OnClickGift();
  void OnWatchAdSucceed();
  void OnNoAD();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  engine::Ref<FlyFollowSpline> flyFollowSpline() const {
    return object->GetInChildren<FlyFollowSpline>(engine::Search::All);
  }
  engine::Ref<engine::Spline> RandomGiftPath() const;
  std::string RandomGiftBgMusic() const;

  std::string gameBGMusic;  ///< the playlist to go back to
};

}  // namespace meta
