/*
 * Adds the given coins at once and then names the amount in a tip, so the payment does not wait
 * for the box to be closed.
 */
#include "services/ads/offer_wall_coins.h"

#include "engine/core/core.h"
#include "shell/data/progress.h"
#include "shell/ui/dialogs/message_box.h"

namespace services {

COMPONENT(OfferWallCoins, engine::Component, METHODS(Pay));

void OfferWallCoins::Pay(int totalReward) {
  shell::AddCoins(totalReward);
  shell::MessageBox::ShowTip(fmt::format("Thanks for playing! You get {} coins.", totalReward), "OK",
                             [] { shell::MessageBox::Instance()->CloseMessageBox(); });
}

}  // namespace services
