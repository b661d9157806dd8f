#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class Text;

/// A developer's read-out over all of the UI. It may sit on any object.
class DebugLabel : public Component {
 public:
  std::string text;
  Vec2 corner{10, 10};  ///< pixels from the screen's upper left
  Vec2 size{150, 30};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

  Ref<Text> shown_;
};

}  // namespace engine
