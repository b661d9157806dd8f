#pragma once

#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace shell {

/// A log that wraps each message and adds it at the bottom.
class ScrollableText : public engine::Component {
 public:
  std::vector<std::string> messages;  ///< every line shown
  int pageCount = 10;                 ///< the text is never shorter than this many lines
  engine::Ref<engine::Text> textCompoment;
  int widthCharLimit = 0;
  engine::Vec2 fontSizeScale{1, 1};  ///< a character's width and a line's height, in font sizes
  engine::Ref<engine::Scrollbar> scrollbar;
  std::string colorFormat = "<color={0}>{1}</color>";

  void ClearMessage();
  void Append(const std::string& message, engine::Color color = engine::kWhite);

 private:
  void OnFirstFrame() override { ClearMessage(); }
  void OnFrame() override;
  std::vector<std::string> Wrap(const std::string& message) const;
  void FitHeight();
};

}  // namespace shell
