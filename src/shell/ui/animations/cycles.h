#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace shell {

/// Shows one of some objects at a time, by scale.
class FrameImageAnimation : public engine::Component {
 public:
  bool ignoreTimeScale = false;
  float frameInterval = 0;
  float nextLeftTime = 0;
  int currentStateIndex = -1;
  engine::Ref<engine::Object> framesParent;
  std::vector<engine::Ref<engine::Object>> frames;

  void GetFrames() { frames = framesParent->Children(); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void ShowNext();
};

/// Steps a graphic through some colours, on unscaled time.
class ColorImageAnimation : public engine::Component {
 public:
  engine::Ref<engine::Graphic> item;
  float timeInterval = 1;
  float timeIntervalLeft = 0;
  int nowColorIndex = -1;
  std::vector<engine::Color> colors;

 private:
  void OnFirstFrame() override { timeIntervalLeft = 0; }
  void OnFrame() override;
};

/// The base of what shows a list's items in turn, from a random one on, fading each in.
class FadingCycle : public engine::Component {
 public:
  int nowIndex = 0;
  float changetime = 2;

  void Change();

 private:
  virtual int Count() const = 0;
  /// Gives the graphic that shows the item.
  virtual engine::Ref<engine::Graphic> ShowItem(int index) = 0;
  void OnFirstFrame() override;
};

/// Texts in turn, on its own object.
class ChangeText : public FadingCycle {
 public:
  std::vector<std::string> strs;

 private:
  int Count() const override { return static_cast<int>(strs.size()); }
  engine::Ref<engine::Graphic> ShowItem(int index) override;
};

/// Pictures in turn.
class ChangeTips : public FadingCycle {
 public:
  engine::Ref<engine::Image> tipsImage;
  std::vector<std::shared_ptr<engine::Sprite>> tipsSprite;

 private:
  int Count() const override { return static_cast<int>(tipsSprite.size()); }
  engine::Ref<engine::Graphic> ShowItem(int index) override;
};

}  // namespace shell
