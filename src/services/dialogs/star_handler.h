#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/pointer.h"

namespace services {

/// The star panel of the rating dialog. Any star opens the store.
class StarHandler : public engine::Component {
 public:
  std::string menuAnalyticsName = "rating";
  engine::Ref<engine::Object> StarRoot;  ///< each child has an image and a StarButton
  std::shared_ptr<engine::Sprite> SelectedSprite, UnselectedSprite;

  void StarClicked();
  void NeverClicked();
  void MaybeClicked();
  void HoverStar(int id) { ShowUpTo(id, SelectedSprite); }
  void HoverExitStar(int id) { ShowUpTo(id, UnselectedSprite); }
  void LogButtonClickEvent(const std::string& buttonType) const;

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
  void ShowUpTo(int id, const std::shared_ptr<engine::Sprite>& sprite);
};

/// One star of the panel.
class StarButton : public engine::Component, public engine::ClickListener, public engine::HoverListener {
 public:
  int ID = 0;
  engine::Ref<StarHandler> Handler;

  void OnClick(const engine::PointerEvent&) override { Handler->StarClicked(); }
  void OnPointerEnter(const engine::PointerEvent&) override { Handler->HoverStar(ID); }
  void OnPointerExit(const engine::PointerEvent&) override { Handler->HoverExitStar(ID); }
};

}  // namespace services
