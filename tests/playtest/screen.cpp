/*
 * Works out which UI objects a player could see and touch, finds a script's targets among them,
 * and plays a finger's touches into the input. IsShown is the base: the lists of texts and objects
 * are filtered by it, and Aim picks its target from them. Visibility and cover are both judged at
 * an object's middle, which is also where Aim points. Aim and Stroke run frames, so the UI can
 * change under them, while the rest looks at the present moment. Stroke takes a bare point, so it
 * should follow its Aim directly.
 */
#include "playtest/screen.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kArrivalSeconds = 2;
constexpr float kNearlyFullSize = 0.9f;
constexpr int kFinger = 9;  // leaves the low numbers to whatever plays alongside the script

// Judges one holder; IsShown asks it of the object and of each ancestor. A disabled canvas hides
// what it holds, but a disabled group or mask has no effect. A point that cannot be mapped into an
// enabled mask counts as outside it.
bool Hides(const Object& holder, Vec2 screenPoint) {
  const CanvasGroup* group = holder.Find<CanvasGroup>();
  const Canvas* canvas = holder.Find<Canvas>();
  const Mask* mask = holder.Find<Mask>();
  const std::optional<Vec2> point = ScreenToLocal(holder, screenPoint);
  return (group && group->IsEnabled() && group->alpha <= 0) || (canvas && !canvas->IsEnabled()) ||
         (mask && mask->IsEnabled() && !(point && mask->AdmitsPointer(*point)));
}

// Empty stands for "no shown text", so a text of nothing but spaces counts as not shown.
std::string ShownText(const Object& object) {
  const Text* text = object.Find<Text>();
  const bool shown = text && text->IsEnabled() && text->color.a > 0 && !text->text.empty() && IsShown(object);
  return shown ? std::string(Trim(text->PlainText())) : "";
}

std::vector<Object*> ShownObjects() {
  std::vector<Object*> objects;
  for (Component* component : AllComponents()) {
    const bool isUi = dynamic_cast<Rect*>(component) || dynamic_cast<UiElement*>(component);
    // An object can have both a Rect and other UI components. Only the last entry is compared, so
    // this relies on an object's components coming one after another.
    if (isUi && (objects.empty() || objects.back() != component->object))
      objects.push_back(component->object);
  }
  std::erase_if(objects, [](const Object* object) { return !IsShown(*object); });
  return objects;
}

bool Listens(const Object& object) {
  return object.Find<ClickListener>() || object.Find<PressListener>() || object.Find<DragListener>();
}

const Object* ListenerOf(const Object* object) {
  while (object && !Listens(*object)) object = object->ParentPointer();
  return object;
}

/// What would be hit at the object's middle if its own graphic took hits: the object, unless it is covered.
Ref<Object> TopmostOver(const Object& object) {
  Graphic* graphic = object.Find<Graphic>();
  // A graphic that takes no hits, as a label may be, would let the test through to whatever lies
  // behind it. The flag is put back before returning, so the game never runs with it changed.
  const bool tookHits = graphic && std::exchange(graphic->takesHits, true);
  Ref<Object> topmost = UiObjectAt(ScreenCenterOf(object));
  if (graphic) graphic->takesHits = tookHits;
  return topmost;
}

// The object hit may also be a part of this one, a holder of it, or a neighbour under the same
// listener, such as the icon beside a button's label: a touch there still reaches the same place.
bool IsUncovered(const Object& object) {
  const Ref<Object> topmost = TopmostOver(object);
  if (!topmost) return false;
  const Object* listener = ListenerOf(&object);
  return topmost->IsWithin(object) || object.IsWithin(*topmost) ||
         (listener && listener == ListenerOf(topmost.Pointer()));
}

std::vector<Object*> Matches(const std::string& target) {
  std::vector<Object*> matches = ShownObjects();
  std::erase_if(matches, [&](const Object* object) {
    // The added slashes make whole names match: `Plus` finds Coins/Plus but not Coins/BigPlus.
    return ShownText(*object) != target && !("/" + object->Path()).ends_with("/" + target);
  });
  // A button goes before a title that reads the same.
  std::stable_partition(matches.begin(), matches.end(),
                        [](const Object* object) { return ListenerOf(object) != nullptr; });
  return matches;
}

// `10` is found in "10%" but not in "100". The search goes on one character after a miss, so `car`
// is still found in "scar car".
bool HoldsWords(std::string_view text, std::string_view words) {
  const auto isEdge = [&](size_t at) {
    return at >= text.size() || !std::isalnum(static_cast<unsigned char>(text[at]));
  };
  for (size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1)) {
    if ((at == 0 || isEdge(at - 1)) && isEdge(at + words.size())) return true;
  }
  return false;
}

}  // namespace

bool IsShown(const Object& object) {
  if (!object.IsActive() || !Canvas::RootOf(object)) return false;
  const Vec2 center = ScreenCenterOf(object);
  // An object whose middle is off the screen is not shown, even if its edge is. One scaled to
  // nothing has no local point.
  if (!Box2{Vec2(0), TheScreen().Size()}.Contains(center) || !ScreenToLocal(object, center)) return false;
  for (const Object* holder = &object; holder; holder = holder->ParentPointer()) {
    if (Hides(*holder, center)) return false;
  }
  return true;
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : FindAllByType<Text>()) {
    if (std::string shown = ShownText(*text->object); !shown.empty()) texts.push_back(std::move(shown));
  }
  return texts;
}

bool ShowsText(const std::string& words) {
  return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return HoldsWords(text, words); });
}

std::vector<Ref<Object>> Touchables() {
  std::vector<Ref<Object>> touchables;
  for (Object* object : ShownObjects()) {
    if (Listens(*object) && IsInteractable(*object) && IsUncovered(*object)) touchables.emplace_back(object);
  }
  return touchables;
}

Vec2 Aim(Driver& driver, const std::string& target) {
  float lastSize = 0;
  for (const double deadline = Time().real + kArrivalSeconds;; driver.Frame()) {
    // Looked up again after each frame, as the game may have destroyed the objects these pointers
    // name.
    const std::vector<Object*> matches = Matches(target);
    const auto open = std::ranges::find_if(matches, [](const Object* match) { return IsUncovered(*match); });
    if (open != matches.end()) {
      // A button in a window that is still popping up would slip from under the finger.
      const float size = (*open)->Scale().x / Canvas::RootOf(**open)->object->Scale().x;
      // Sizes of 0.5, 0.7 and 0.7 on successive frames return on the third, as it has stopped
      // growing; anything above 0.9 returns at once. The exchange keeps this size for the next
      // pass. At the deadline it settles for the size it has.
      if (size > kNearlyFullSize || size <= std::exchange(lastSize, size) || Time().real >= deadline)
        return ScreenCenterOf(**open);
    }
    if (Time().real < deadline && !driver.HasQuit()) continue;
    if (matches.empty())
      throw Failure(fmt::format("\"{}\" is not shown{}", target, SuggestNearest(target, ShownTexts())));
    // Only the first match is explained; Matches puts those with a listener first.
    const Ref<Object> cover = TopmostOver(*matches[0]);
    throw Failure(matches[0]->Path() + (cover ? " is covered by " + cover->Path() : " takes no touches"));
  }
}

void Stroke(Driver& driver, Vec2 from, Vec2 to, double seconds) {
  Input().Push(TouchEvent{kFinger, TouchPhase::Began, from});
  driver.Frame();
  // At least one step, so that even a stroke of no length has a frame between touch and lift. At
  // 60 frames a second, 0.05 s makes 3 steps.
  const int steps = std::max(static_cast<int>(std::lround(seconds * driver.options.fps)), 1);
  for (int step = 1; step <= steps && !driver.HasQuit(); ++step) {
    // A finger that stays put sends no moves. The last step lands exactly on `to`.
    if (from != to) Input().Push(TouchEvent{kFinger, TouchPhase::Moved, Lerp(from, to, float(step) / steps)});
    driver.Frame();
  }
  // Once the game has quit, the finger is not lifted and no more frames run.
  if (driver.HasQuit()) return;
  Input().Push(TouchEvent{kFinger, TouchPhase::Ended, to});
  driver.Frame();
}

}  // namespace playtest
