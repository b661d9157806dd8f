/*
 * Drives the star panel: hovering repaints the stars, while a star, "never" or "maybe later" ends
 * the dialog. Each of the three answers logs its tap and then calls
 * RatemeLevelHandler::FinishDialog, which runs the callback left by CompleteLevel.
 */
#include "services/dialogs/star_handler.h"

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "services/device/app_infos.h"
#include "services/dialogs/rateme_level_handler.h"

namespace services {

COMPONENT(StarHandler, engine::Component,
          FIELDS(menuAnalyticsName, StarRoot, SelectedSprite, UnselectedSprite),
          METHODS(StarClicked, NeverClicked, MaybeClicked));
COMPONENT(StarButton, engine::Component);

void StarHandler::OnEnabled() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::OnFirstFrame() {
  for (int id = 0; id < StarRoot->ChildCount(); ++id) {
    const auto star = StarRoot->Child(id)->Get<StarButton>();
    // The child's position becomes its ID, so the children must stand in the order in which the
    // stars fill up.
    star->ID = id;
    star->Handler = this;
  }
}

void StarHandler::ShowUpTo(int id, const std::shared_ptr<engine::Sprite>& sprite) {
  // The range includes the star itself: ID 2 repaints children 0, 1 and 2.
  for (int star = 0; star <= id; ++star) StarRoot->Child(star)->Get<engine::Image>()->sprite = sprite;
}

void StarHandler::StarClicked() {
  LogButtonClickEvent("ok");
  SDKManager::Instance()->ShowGameRatePage();
  RatemeLevelHandler::Instance()->FinishDialog();
}

void StarHandler::NeverClicked() {
  LogButtonClickEvent("never");
  // The refusal is stored before FinishDialog, whose callback may go on to complete levels or
  // change scenes.
  SDKManager::Instance()->appInfos->SetRatemeDisabled(true);
  RatemeLevelHandler::Instance()->FinishDialog();
}

void StarHandler::MaybeClicked() {
  LogButtonClickEvent("maybelater");
  RatemeLevelHandler::Instance()->FinishDialog();
}

void StarHandler::LogButtonClickEvent(const std::string& buttonType) const {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

}  // namespace services
