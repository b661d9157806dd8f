#pragma once

#include <functional>

#include "engine/ads/ad_network.h"

namespace engine {

class Image;
class Rect;
class Text;

/// An ad of the built-in network on the screen. It outlives scene changes.
class StandInAd : public Component {
 public:
  std::function<void()> onClicked;

  void Click() { onClicked(); }

 private:
  void OnCreated() override { object->KeepAcrossScenes(); }
};

/// The stand-in banner.
class StandInBanner : public StandInAd {
 public:
  Ref<Rect> strip;  ///< saved at the standard size

  void Place(BannerSize size, BannerPosition position);
};

/// The stand-in video or interstitial. The game is suspended for as long as it is there.
class StandInScreen : public StandInAd {
 public:
  float seconds = 0;  ///< real time after which it ends by itself; 0 waits to be closed
  Ref<Image> progress;
  Ref<Text> secondsLeft;
  bool paused = false;
  std::function<void(bool watchedToTheEnd)> onClosed;

  void Close() { End(false); }

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void ShowProgress();
  void End(bool watchedToTheEnd);

  float played_ = 0;
};

/// Moves its object round and round on the real clock, since tweens stand still under an ad.
class RealTimeLoop : public Component {
 public:
  Vec3 by{0};
  Vec3 turn{0};
  float seconds = 1;
  bool toAndFro = false;

 private:
  void OnCreated() override { home_ = object->Offset(); }
  void OnBeforeDraw() override;

  Vec3 home_{0};
};

}  // namespace engine
