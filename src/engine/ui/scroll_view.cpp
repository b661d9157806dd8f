/*
 * Scrolls a content rectangle within the rectangle of its parent. Drag events move the content at
 * once and add the way moved to `dragged_`. After the frame that sum feeds the velocity, if
 * inertia is on, and the velocity carries the content on once the finger is gone. Range gives the
 * limits in anchored positions, from which the overshoot and the normalised position follow. The
 * scrollbars are tied in both directions: their events set the position, and the position is
 * written back to them without an event.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/core.h"

namespace engine {

ENUM(ScrollEnds, Elastic, Clamped, Free);
COMPONENT(ScrollView, Component,
          FIELDS(content, horizontal, vertical, ends, inertia, deceleration, wheelStep, horizontalBar,
                 verticalBar, onScrolled));

namespace {

constexpr float kRestingSpeed = 1;     // units a second
constexpr float kSpringRate = 16;      // a second
constexpr float kSpeedAveraging = 20;  // a second
constexpr float kPullShare = 0.5f;     // of the finger's way, just past an end

/// One step of a critically damped spring whose rest is at 0.
void Spring(float& offset, float& speed, float seconds) {
  // This is the exact solution, not an approximation by small steps, so a long frame cannot make
  // it swing up. From offset 10 at speed 0, a step of 1/16 s gives drive 10 and decay 0.37, hence
  // offset 7.4 and speed -59.
  const float drive = (speed + kSpringRate * offset) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  offset = (offset + drive) * decay;
  speed = (speed - kSpringRate * drive) * decay;
  if (std::abs(offset) < 0.05f && std::abs(speed) < kRestingSpeed) offset = speed = 0;
}

}  // namespace

Box2 ScrollView::Range() const {
  const Box2 view = ViewBounds();
  const Vec2 size = content->Size() * Vec2(content->object->LocalScale());
  const Vec2 travel = glm::max(size - view.Size(), Vec2(0));
  // A content smaller than the view rests where its pivot points.
  const Vec2 origin = Vec2(content->object->LocalPosition() - content->object->Offset());
  // With a view from 0 to 100, a content 300 wide, pivot 0.5 and origin 0, travel is 200 and the
  // range runs from -50 to 150. The highest position shows the content's lower or left end.
  const Vec2 highest = view.At(content->Pivot()) + travel * content->Pivot() - origin;
  return {highest - travel, highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (ends == ScrollEnds::Free) return Vec2(0);
  const Box2 range = Range();
  return (position - glm::clamp(position, range.min, range.max)) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Box2 range = Range();
  // An axis without travel keeps these values, which stand for the left and the top.
  Vec2 share(0, 1);
  for (const int axis : {0, 1}) {
    if (range.Size()[axis] > 0)
      share[axis] = (range.max - content->AnchoredPosition())[axis] / range.Size()[axis];
  }
  return share;
}

void ScrollView::SetNormalizedPosition(UiAxis axis, float share) {
  Vec2 position = content->AnchoredPosition();
  // The share runs against the position, hence 1 - share: in a range from -50 to 150, share 0.25
  // gives 100.
  position[IndexOf(axis)] = Range().At(Vec2(1 - share))[IndexOf(axis)];
  velocity[IndexOf(axis)] = 0;
  content->SetAnchoredPosition(position);
}

void ScrollView::MoveContent(Vec2 position) {
  content->SetAnchoredPosition(ends == ScrollEnds::Clamped ? position - Overshoot(position) : position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (finger_ || !content) return;
  finger_ = event.id;
  velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger_ != event.id) return;
  // The content moves by steps rather than from the press, so that code may shift it during a drag.
  const Vec2 from = content->AnchoredPosition();
  Vec2 to = from + event.DeltaIn(*content->object->Parent()) * Axes();
  if (ends == ScrollEnds::Elastic) {
    const Vec2 stretch = glm::abs(Overshoot(from)) / glm::max(ViewBounds().Size(), Vec2(1));
    // Resistance grows with the stretch: just past an end the content follows half the finger's
    // way, at a quarter of the view's size a quarter of it. From half the view on, the floor
    // leaves 2.5 %, so it never sticks entirely.
    const Vec2 give = kPullShare * glm::max(1.0f - 2.0f * stretch, Vec2(0.05f));
    to -= (Overshoot(to) - Overshoot(from)) * (1.0f - give);
  }
  MoveContent(to);
  // Counts the way really moved, so pushing against a clamped end builds up no speed.
  dragged_ += content->AnchoredPosition() - from;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (finger_ == event.id) finger_.reset();
}

void ScrollView::OnWheel(float notches) {
  // Free ends belong to a pager or a carousel, which only a drag may move.
  if (!content || ends == ScrollEnds::Free) return;
  const Vec2 to = content->AnchoredPosition() + (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * wheelStep;
  velocity = Vec2(0);
  // Takes the overshoot off for elastic ends too, so the wheel stops at an end instead of
  // stretching past it.
  MoveContent(to - Overshoot(to));
}

void ScrollView::OnFirstFrame() {
  const auto follow = [this](const Ref<Scrollbar>& bar, UiAxis axis) {
    if (bar) bar->onChanged.Listen(this, [this, axis](float share) { SetNormalizedPosition(axis, share); });
  };
  follow(horizontalBar, UiAxis::Horizontal);
  follow(verticalBar, UiAxis::Vertical);
}

void ScrollView::OnAfterFrame() {
  const float seconds = Time().unscaledStep;
  // Leaves before `dragged_` is emptied, so a frame without time keeps its movement for the next
  // one and nothing is divided by 0.
  if (!content || seconds <= 0) return;
  const Vec2 dragged = std::exchange(dragged_, Vec2(0));
  if (!IsDragging()) {
    Coast(seconds);
  } else if (inertia) {
    // Averaging evens out uneven pointer events. A finger that rests before it lifts adds zeros,
    // so the content is not flung.
    velocity = Lerp(velocity, dragged / seconds, kSpeedAveraging * seconds);
  }
  ShowOnBars();
  const Vec2 position = content->AnchoredPosition();
  // Comparing positions also catches moves made by a bar or by other code. The first frame has
  // nothing to compare with and raises nothing.
  if (std::exchange(reportedPosition_, position).value_or(position) != position) {
    onScrolled.Raise(NormalizedPosition());
  }
}

void ScrollView::Coast(float seconds) {
  Vec2 position = content->AnchoredPosition();
  const Vec2 overshoot = Overshoot(position);
  for (const int axis : {0, 1}) {
    if (overshoot[axis] != 0 && ends == ScrollEnds::Elastic) {
      float left = overshoot[axis];
      Spring(left, velocity[axis], seconds);
      position[axis] += left - overshoot[axis];
      continue;
    }
    // The power makes the slowdown independent of the frame rate: 1000 units a second become 135
    // after one second, however it is divided. A locked axis is multiplied by 0.
    velocity[axis] *= inertia ? std::pow(deceleration, seconds) * Axes()[axis] : 0;
    if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
    position[axis] += velocity[axis] * seconds;
    if (ends == ScrollEnds::Clamped && Overshoot(position)[axis] != 0) velocity[axis] = 0;
  }
  MoveContent(position);
}

void ScrollView::ShowOnBars() const {
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar>& bar = axis == 0 ? horizontalBar : verticalBar;
    if (!bar || !content) continue;
    const float view = ViewBounds().Size()[axis];
    bar->size = view > 0 ? view / (view + Range().Size()[axis]) : 1;
    // Written directly rather than through SetValue, whose event would come back here as a request
    // to scroll.
    bar->value = Clamp01(NormalizedPosition()[axis]);
  }
}

void ScrollView::OnDisabled() {
  finger_.reset();
  velocity = Vec2(0);
}

}  // namespace engine
