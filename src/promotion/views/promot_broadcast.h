#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "promotion/core/broadcasts.h"
#include "promotion/views/media_slots.h"
#include "promotion/views/rotating_view.h"

namespace PromotSystem {

/// A panel that shows the server's messages in turn. It can be closed after a while, and later comes back.
class PromotBroadcast : public RotatingView {
 public:
  // In seconds of game time.
  float closeWaitForShowDuration = 100;
  float firstCloseButtonDelay = 100;
  float normalCloseButtonDelay = 100;

  engine::Ref<engine::Button> closeButton;
  ObjectRef closeDelayRoot;  ///< stands in for the close button during the delay
  engine::Ref<engine::Text> m_txtCloseDelayLeft;
  std::vector<PromotBroadcastType> requireTypes;  ///< views with the same sequence close together
  ObjectRef textInfoRoot;
  Objects showStateItems, hideStateItems;
  engine::Ref<engine::Text> m_textInfo;
  std::vector<ImageInfo> imageInfos;
  std::vector<VideoInfo> videoInfos;

  PromotBroadcast() { updateTimeInterval = 60; }

  void CheckInfoState() override;
  void OnClickBroadcast();
  void OnCloseClick();

 private:
  struct BroadcastControlConfig;

  void OnFirstFrame() override;
  void OnFrame() override;
  BroadcastControlConfig& GetConfig() const;
  /// Whether broadcasts may show now.
  bool CheckControlConfig();
  void CountDownToCloseButton(BroadcastControlConfig& config);
  void DisplayInfo(const PromotResponseBroadcastInfo& broadcast);
  void ToggleShowState(bool shown);

  BroadcastPtr broadcastInfo;
};

}  // namespace PromotSystem
