#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/video/video_player.h"
#include "promotion/views/view_parts.h"
#include "shell/ui/animations/tween_loops.h"

namespace PromotSystem {

/// Switches parts of a view by whether its player has a video.
class PromotVideoPlayerStates : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Component>> availableBehaviours, unAvailableBehaviours;
  Objects availableItems, unAvailableItems;

  void SetTargetState(bool availableState);
};

/// Loops a downloaded video in a raw image.
class PromotVideoPlayer : public engine::Component {
 public:
  bool _mute = false;
  std::string videoFilePath;                             ///< "" for no video
  engine::Ref<shell::ColorAnimation> loadFaceAnimation;  ///< restarts with each video
  engine::Ref<engine::RawImage> videoRawImage;
  engine::Ref<engine::VideoPlayer> videoCtrl;  ///< by default one on or below this object, or a new one
  std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;
  std::shared_ptr<engine::Texture> empty_VideoTexture;  ///< while there is no frame; by default black

  static void SetMute(const engine::Ref<engine::VideoPlayer>& player, bool flag);
  static bool GetMute(const engine::Ref<engine::VideoPlayer>& player);
  /// The file to play: a copy in the app's own cache, which no other app prunes, or else the original.
  static std::string CheckCopyVideoFile(const std::string& originPath);
  static std::string GetInnerCacheFilePath(const std::string& originPath);

  bool isPlaying() const { return videoCtrl && videoCtrl->IsPlaying(); }
  void SetMuted(bool mute);
  void FreshMuteState() { SetMute(videoCtrl, _mute); }
  /// Also while the object is inactive: the video then starts when it is activated.
  void SetVideoFilePath(const std::string& path);
  void PlayVideo();

 private:
  struct OwnCopy {
    std::string path;
    bool renewed = false;  ///< the copy was made just now
  };

  /// Copies again when the original has changed since.
  static OwnCopy CopyVideoFile(const std::string& originPath);
  void OnCreated() override { CheckAndInitVideoCtrl(); }
  void OnEnabled() override { FreshState(); }
  void OnFrame() override { FreshState(); }
  void CheckAndInitVideoCtrl();
  void FreshState();
};

/// Sizes the image of a video, or of a sprite, for the area that it is given.
class PromotVideoAspectAdjust : public engine::Component {
 public:
  enum class AspectAdjustType {
    NoScaling,
    FitVertically,
    FitHorizontally,
    FitInside,
    FitOutside,
    FitBetweenInsideAndOutSide
  };

  AspectAdjustType adjustType = AspectAdjustType::NoScaling;  ///< `NoScaling` stretches it over the area
  engine::Vec2 videoSourceSize{100};                          ///< kept while there is no picture
  engine::Ref<engine::Rect> limitAreaRect;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::RawImage> videoImage;
  engine::Ref<engine::Image> spriteImage;  ///< sized when there is no raw image

  void FreshImageSize();

 private:
  void OnReset() override;
  void OnFrame() override { FreshImageSize(); }
  std::shared_ptr<engine::Texture> sourceTexture() const;
  engine::Ref<engine::Rect> adjustTargetRect() const;
};

}  // namespace PromotSystem
