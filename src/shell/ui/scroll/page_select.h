#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace shell {

/// The page that a pager shows. Other code turns it by writing `nowPage`.
class PageSelect : public engine::Component {
 public:
  int nowPage = 0;
  int maxPage = 5;  ///< the number of pages

 protected:
  void SetPageWithinRange(int page) { nowPage = std::min(std::max(page, 0), maxPage - 1); }
};

/// A strip of pages that is dragged or flicked, and glides to its page when it is let go.
class SelectType1 : public PageSelect, public engine::PressListener, public engine::DragListener {
 public:
  bool draging = false;
  float moveScale = 3;
  float moveSpeed = 5;             ///< of the glide, a second
  float movePageByDragSpeed = 50;  ///< pixels in a drag's last step that make a flick
  engine::Ref<engine::Rect> rectTransfrom;
  bool moveX = true, moveY = false;
  bool fixLimit = false;  ///< a drag stops at the first and the last page
  float pageDistance = 1280;

  void OnPointerDown(const engine::PointerEvent&) override { oldPage = nowPage; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  void OnCreated() override;
  void OnFrame() override;
  std::vector<int> WorkingAxes() const;

  engine::Vec2 vec;                  ///< the drag's last step
  engine::Vec2 oldAnchoredPosition;  ///< of page 0
  int oldPage = 0;
  float screenScale = 1;
};

/// A dot for each page of a pager, with the present one marked.
class PagePoint1 : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> choosePoint, noChoosePoint;
  std::vector<engine::Ref<engine::Image>> points;
  float xDistance = 10, yDistance = 0;
  engine::Vec2 positionOffset;
  engine::Ref<PageSelect> selector;
  bool freashPositionInRuntime = false;

  void Creat();
  void FreashPosition();
  void FreashPoint();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace shell
