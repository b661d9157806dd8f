/*
 * Opens and closes a broadcast panel on timers and fills it with text, pictures and videos. On
 * each frame CheckControlConfig works out from the state shared by equal type sequences whether
 * the panel is open, and only then are polling and the media slots served. CheckInfoState fetches
 * a broadcast and DisplayInfo fills the panel and reports it. OnCloseClick changes only the shared
 * state and leaves the hiding to the frame check.
 */
#include "promotion/views/promot_broadcast.h"

#include <map>

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "promotion/core/promot_system_managers.h"

namespace PromotSystem {

COMPONENT(PromotBroadcast, RotatingView,
          FIELDS(closeWaitForShowDuration, firstCloseButtonDelay, normalCloseButtonDelay, closeButton,
                 closeDelayRoot, m_txtCloseDelayLeft, requireTypes, textInfoRoot, showStateItems,
                 hideStateItems, m_textInfo, imageInfos, videoInfos),
          METHODS(OnClickBroadcast, OnCloseClick));

/// Whether the broadcasts of one sequence of types are open or closed, and since when in game time.
struct PromotBroadcast::BroadcastControlConfig {
  bool isFirstTimeShow = true;
  bool inShowState = true;
  bool hasShowCloseButton = false;
  double lastShowTime = engine::Time().game;
  double lastCloseTime = -1;

  // Opening restarts the countdown to the close button and ends the first-time phase, so
  // normalCloseButtonDelay applies from then on. Closing only stamps the time from which the wait
  // to reopen is measured.
  void ChangeToState(bool showFlag) {
    inShowState = showFlag;
    (showFlag ? lastShowTime : lastCloseTime) = engine::Time().game;
    if (showFlag) isFirstTimeShow = hasShowCloseButton = false;
  }
};

PromotBroadcast::BroadcastControlConfig& PromotBroadcast::GetConfig() const {
  auto& controlConfigs =
      engine::RunState<std::map<std::vector<PromotBroadcastType>, BroadcastControlConfig>>();
  // The whole sequence is the key, so the same types in another order have their own state. The
  // first lookup creates the entry, with the countdown starting at that moment.
  return controlConfigs[requireTypes];
}

void PromotBroadcast::OnFirstFrame() {
  if (closeButton) closeButton->onClick.Listen(this, [this] { OnCloseClick(); });
  ToggleShowState(false);
  CheckControlConfig();  // may find the wait over, and display a broadcast
}

void PromotBroadcast::OnFrame() {
  if (!CheckControlConfig()) return;
  Poll();
  if (broadcastInfo) CheckDetailInfos(imageInfos, videoInfos);
}

bool PromotBroadcast::CheckControlConfig() {
  BroadcastControlConfig& config = GetConfig();
  // Until the first broadcast has arrived the start time moves along with the clock, so time spent
  // with nothing to show does not use up firstCloseButtonDelay.
  if (config.isFirstTimeShow && !broadcastInfo) config.lastShowTime = engine::Time().game;
  if (config.inShowState) {
    CountDownToCloseButton(config);
  } else if (engine::Time().game > config.lastCloseTime + closeWaitForShowDuration) {
    // With a wait of 100, a panel closed at 50 reopens on the first check after 150. The new
    // broadcast is fetched right away instead of at the next poll.
    config.ChangeToState(true);
    CheckInfoState();
  } else {
    ToggleShowState(false);
  }
  return config.inShowState;
}

void PromotBroadcast::CountDownToCloseButton(BroadcastControlConfig& config) {
  if (!config.hasShowCloseButton) {
    const float delay = config.isFirstTimeShow ? firstCloseButtonDelay : normalCloseButtonDelay;
    // With a delay of 5, shown at 10, the time 12 leaves 5 + (10 - 12) = 3. The button appears
    // once the result is below zero, and stays until the state is opened anew.
    const double left = delay + (config.lastShowTime - engine::Time().game);
    config.hasShowCloseButton = left < 0;
    SetText(m_txtCloseDelayLeft, engine::ToText(static_cast<int>(left)));
  }
  if (closeButton) closeButton->object->SetActive(config.hasShowCloseButton);
  SetActive(closeDelayRoot, !config.hasShowCloseButton);
}

void PromotBroadcast::CheckInfoState() {
  const BroadcastPtr previous = broadcastInfo;
  // The current broadcast goes in as the one to move on from, and is kept aside to tell whether
  // the answer is a different one.
  broadcastInfo = PromotSystemManagers::Instance()->broadcasts.GetPromotBroadcastInfo(previous, requireTypes);
  const bool found = broadcastInfo != nullptr;
  if (NoteCheck(found, broadcastInfo == previous)) DisplayInfo(*broadcastInfo);
  ToggleShowState(found);
}

void PromotBroadcast::DisplayInfo(const PromotResponseBroadcastInfo& broadcast) {
  SetText(m_textInfo, broadcast.content);
  SetActive(textInfoRoot, !broadcast.content.empty());
  const auto image = broadcast.imageResourceInfo();
  const auto video = broadcast.videoResourceInfo();
  // Slots are visited even when the broadcast lacks such media; they are then handed null instead
  // of keeping the last broadcast's media unvisited.
  for (ImageInfo& slot : imageInfos) GetInfoLoader(slot, image ? &*image : nullptr);
  for (VideoInfo& slot : videoInfos) GetInfoLoader(slot, video ? &*video : nullptr);
  CheckDetailInfos(imageInfos, videoInfos);
  PromotSystemManagers::Instance()->statistics.SendBroadcastDisplayEvent(broadcast);
}

void PromotBroadcast::ToggleShowState(bool shown) {
  SetActive(itemRoot, shown);
  SetActive(showStateItems, shown);
  SetActive(hideStateItems, !shown);
}

void PromotBroadcast::OnClickBroadcast() {
  // A broadcast without a link is not clickable, so no click is reported for it either.
  if (!broadcastInfo || broadcastInfo->link.empty()) return;
  engine::TheDevice().OpenAddress(broadcastInfo->link);
  PromotSystemManagers::Instance()->statistics.SendBroadcastClickEvent(*broadcastInfo);
}

void PromotBroadcast::OnCloseClick() {
  GetConfig().ChangeToState(false);
  ignoreCheckSameInfo = true;
}

}  // namespace PromotSystem
