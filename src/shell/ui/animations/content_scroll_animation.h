#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace shell {

/// A marquee: moves its content through a window, and round to the far side again.
class ContentScrollAnimation : public engine::Component {
 public:
  static constexpr engine::Vec2 centerPivot{0.5f, 0.5f};
  static constexpr float maxDefaultFontSizeRatio = 0.89f;  ///< of the content's height

  engine::Ref<engine::Rect> showArea, content;
  engine::TrackDirection direction = engine::TrackDirection::LeftToRight;
  float addtionOffset = 0;  ///< how far beyond the window the content goes before it comes round
  bool ignoreTimeScale = true;
  float moveSpeed = 300;

 private:
  void OnFrame() override;
  void SetUp();
  void LimitFontSize();

  bool readyToMove = false;
  bool isHorizontal = true;
  float moveDirectonSign = 1;
  engine::Vec2 showAreaSize, contentSize, moveRange;
};

}  // namespace shell
