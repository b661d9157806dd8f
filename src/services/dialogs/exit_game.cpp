/*
 * Opens an exit dialog on Escape and handles its buttons. CheckExitGame watches the key and
 * creates the dialog from a template when nothing stands in the way, optionally asking for an ad
 * first. ExitGame sits on the dialog, counts its display and taps in analytics, and then quits,
 * closes or moves on to more games. QuitGame is static, so other code can use it without a dialog.
 */
#include "services/dialogs/exit_game.h"

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "services/ads/service_buttons.h"
#include "services/analytics/analytics_event.h"
#include "shell/scenes/scene_loading.h"

namespace services {

COMPONENT(CheckExitGame, engine::Component, FIELDS(showAdaBeforeDialog, exitGameTemplate));
COMPONENT(ExitGame, engine::Component, FIELDS(menuAnalyticsName, moreGamesPublisherPageFlag, dialogType),
          METHODS(Yes, No, ShowMoreGame, QuitGame));

void CheckExitGame::OnFrame() {
  if (!exitGameTemplate) engine::LogError("{} has no template for the exit dialog", object->name);
  if (engine::Input().WentDown(engine::Key::Escape) && MayOpen()) Open();
}

// Each of the three objects may be absent, so each is tested before it is asked; an absent one
// counts as not covering the scene.
bool CheckExitGame::IsCoveredByPromotion() {
  const auto promotion = engine::Remembered<PromotSystem::PromotSystemManagers>();
  const auto list = engine::Remembered<PromotSystem::PromotMoreGamesList>();
  const auto wall = engine::Remembered<PromotSystem::PromotOfferWallList>();
  if (wall && wall->IsInShowing()) return true;
  if (list && list->InShowingPromotMoregameList()) return true;
  return promotion && (promotion->views.InShowingInterstitalTypePromotItem() ||
                       promotion->views.InShowingPromotMoregames());
}

bool CheckExitGame::MayOpen() const {
  // Any scene whose name contains "Loading" blocks the dialog, and so does a dialog that is
  // already open, which keeps a second Escape from stacking another.
  return !engine::Contains(shell::SceneLoading::GetCurrentSceneName(), "Loading") && !exitGameInstance &&
         !wasCovered_ && !IsCoveredByPromotion();
}

void CheckExitGame::Open() {
  // The ad is requested before the template is tested, so it can appear even when no dialog
  // follows.
  if (showAdaBeforeDialog)
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition::ExitDialog, false);
  if (!exitGameTemplate) return;
  exitGameInstance = engine::Instantiate(exitGameTemplate);
  exitGameInstance->name = "ExitGame";
}

void ExitGame::QuitGame() {
  engine::RequestQuit();
  engine::LogInfo("The game quits");
}

// The "{0}" is passed on unfilled, as part of the text given to LogEventCount.
void ExitGame::OnFirstFrame() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void ExitGame::Yes() {
  // Logged ahead of the quit request, so the tap is recorded while the game is still running
  // normally.
  LogButtonClickEvent("exit");
  QuitGame();
}

void ExitGame::No() {
  LogButtonClickEvent("close");
  object->Destroy();
}

void ExitGame::ShowMoreGame() {
  LogButtonClickEvent("moregames");
  // Uses this component's fields, so it comes before the dialog's object is destroyed.
  MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
  object->Destroy();
}

void ExitGame::LogButtonClickEvent(const std::string& button) const {
  // A menu name of "Menu" and the button "exit" give "Menu exit tap times {0}".
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + button + " tap times {0}");
}

}  // namespace services
