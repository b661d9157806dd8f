#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "shell/ui/panels/widget.h"

namespace meta {

class DailyBonusControl;

/// The panel around the daily bonus.
class DailyPanel : public Plumeo::Widget::Widget {
 public:
  static void gainCoin(int coins);
};

/// Opens the daily panel by itself once a day, and on a click.
class DailyBtn : public engine::Component {
 public:
  static void DailyClick();

 private:
  void OnFirstFrame() override;
};

/// Scrolls the row of days so that today's is in view.
class DayLayoutMove : public engine::Component {
 public:
  engine::Ref<engine::Rect> LayoutRoot;
  engine::Ref<DailyBonusControl> dailyBonusControl;
  engine::Ref<engine::LineLayout> horizontalLayoutGroup;
  float offset_XX = 0;  ///< of today's entry from the row's left edge
  int showNumber = 5;   ///< entries in view at once
  bool AlwaysUpdatePosition = false;

  void FreshPosition();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  /// Where the root goes to bring today's entry into view, from the root's x given.
  float TargetX(float rootX) const;
  void SetX(float x) const { LayoutRoot->SetAnchoredPosition({x, LayoutRoot->AnchoredPosition().y}); }
  engine::Routine Glide(float target);

  float LayoutRootX = 0;
};

}  // namespace meta
