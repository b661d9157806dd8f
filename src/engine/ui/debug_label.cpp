/*
 * Builds a separate canvas with a box and a text when enabled, copies the public fields into it
 * after each frame, and destroys it when disabled.
 */
#include "engine/ui/debug_label.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view kBox = R"(
name: DebugLabel
Canvas: {sortOrder: 30000}
children:
  - Rect: {anchor: TopLeft}
    Image: {color: "#0009", takesHits: false}
    children: [{Text: {size: 18, markup: false}}]
)";

}  // namespace

COMPONENT(DebugLabel, Component, FIELDS(text, corner, size));

void DebugLabel::OnEnabled() {
  shown_ = Build(ParseYaml(kBox))->GetInChildren<Text>();
  shown_->object->KeepAcrossScenes();
}

void DebugLabel::OnDisabled() {
  // The box hangs on a root of its own, so it would not go away with this object.
  if (shown_) shown_->object->Root()->Destroy();
}

void DebugLabel::OnAfterFrame() {
  const Ref<Object> box = shown_->object->Parent();
  // Offsets grow upwards, hence the minus to move down from the top.
  box->SetOffset({corner.x, -corner.y, 0});
  box->Get<Rect>()->SetSize(size);
  shown_->text = text;
}

}  // namespace engine
