#pragma once

#include "promotion/views/promot_scroll_list_page_select.h"

namespace PromotSystem {

/// A dot for each page of a pager, with the present page's dot on.
class PromotScrollListPagePoint : public engine::Component {
 public:
  engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
  bool alwayFreshPointState = false;
  bool spriteChangeState = true;
  bool useNativeSize = true;
  std::shared_ptr<engine::Sprite> spriteOn, spriteOff;
  bool colorChangeState = false;
  engine::Color colorOn = engine::kWhite, colorOff = engine::kWhite;
  bool setPointPosiiton = true;
  bool alwaySetPointPosition = false;
  engine::Vec2 pointOffset{50, 0};  ///< from one dot to the next
  engine::Align positionAlignment = engine::Align::Center;
  engine::Ref<engine::Image> pointTemplate;  ///< by default a plain image
  engine::Ref<engine::Rect> pointParent;     ///< by default this object

  std::vector<engine::Ref<engine::Image>> pointList;

  int nowPageIndex() const { return scrollPageSelect ? scrollPageSelect->nowPage : 0; }
  int pageCount() const { return scrollPageSelect ? scrollPageSelect->maxPage : 0; }

  void FreshPointIndex();
  void FreshPositions();

 private:
  void OnFirstFrame() override { FreshPointIndex(); }
  void OnFrame() override;
  void MakePoints();
  void SetPointState(engine::Image& point, bool on) const;

  int prePointCount = -1;
};

/// A window on a long row of dots. It keeps the present one in view, with an arrow where more are hidden.
class PromotScrollListPagePointArea : public engine::Component {
 public:
  int displayCount = 6;
  ObjectRef minArrowFlag, maxArrowFlag;
  ObjectRef minHidePoint, maxHidePoint;  ///< dots beyond them are hidden; by default the arrows
  engine::Ref<PromotScrollListPagePoint> pagePoint;
  engine::Ref<engine::Rect> pageRect;  ///< the row that slides; by default the dots' object

  void FreshPointState();

 private:
  void OnFirstFrame() override { InitPointRange(); }
  void OnFrame() override { FreshPointState(); }
  void InitPointRange();
  void SlideRow();
  void HideOuterPoints();

  engine::UiAxis axisDirection = engine::UiAxis::Horizontal;
  float pointOffset = 0;
  int firstShown_ = 0;
};

}  // namespace PromotSystem
