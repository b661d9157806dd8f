/*
 * Keeps the server's latest flag reply and answers from it what the app may do. The single
 * switches are texts read with true as the fallback, while promotion itself is a plain boolean
 * that the offer wall and the more-games interstitial need as well. A successful reply sets off
 * the start and install events, the game list and the broadcasts; a failed one is retried at most
 * once between resets.
 */
#include "promotion/core/server_flags.h"

#include <utility>

#include "promotion/core/promot_system_managers.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {
namespace {

bool IsOn(const std::string& text) { return JsonCustom::StringForceToBool(text, true); }

/// The server's final "no": asking again would not help.
bool IsRefusal(const std::string& failInfo) {
  // Both pieces must occur, in whatever order: "code:2001" is a refusal, while "code:500" or a
  // bare "2001" is not.
  return failInfo.find("code") != std::string::npos && failInfo.find("2001") != std::string::npos;
}

}  // namespace

bool ServerFlags::enableCashAd_Banner() const { return IsOn(promotFlag.enable_cash_ad_banner); }

bool ServerFlags::enableCashAd_Interstitial() const { return IsOn(promotFlag.enable_cash_ad_interstitial); }

bool ServerFlags::enableCashAd_RewardVideo() const { return IsOn(promotFlag.enable_cash_ad_rewardedvideo); }

bool ServerFlags::enableOfferWall() const { return enablePromot() && IsOn(promotFlag.enable_offerwall); }

bool ServerFlags::enableMoreGameInsterstitial() const {
  return enablePromot() && IsOn(promotFlag.enable_moregame_interstitial);
}

bool ServerFlags::CheckAllowInterstitialAd(InterstitialAdPosition position) const {
  return promotFlag.CheckAllowInterstitialAd(position);
}

void ServerFlags::Reset() {
  promotFlag = PromotResponseBodyPromotFlag();
  hasRetryRequestPromotFlag = false;
}

void ServerFlags::RequestPromotFlagFromServer() {
  PromotDebug::PrintMessage("RequestPromotFlagFromServer:", &manager_);
  manager_.Run(
      manager_.server.RequestGamePromotFlag(manager_.bundle(), manager_.platform(),
                                            {std::bind_front(&ServerFlags::RequestPromotFlagSuccess, this),
                                             std::bind_front(&ServerFlags::RequestPromotFlagFail, this)}));
}

void ServerFlags::RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& resultPromotFlag) {
  PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + resultPromotFlag.ResponeState());
  // Stored before the calls below, because RequestPromotListFromServer checks enablePromot() and
  // would fail at once on the old flags.
  promotFlag = resultPromotFlag;
  manager_.statistics.SendGameStartEventToServer();
  manager_.statistics.SendGameInstalledEventToServer();
  manager_.games.RequestPromotListFromServer();
  manager_.broadcasts.RequestPromotBroadcastsFromServer();
}

void ServerFlags::RequestPromotFlagFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestPromotFlagFail:" + failInfo);
  // The request goes out all the same; a retry would bring its reply, and all that follows it, twice.
  if (failInfo == PromotDebug::WaitForLastOneRequest) return;
  // The exchange is evaluated first, so a refusal uses up the retry too, whereas the return above
  // leaves it available.
  if (std::exchange(hasRetryRequestPromotFlag, true) || IsRefusal(failInfo)) return;
  PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
  RequestPromotFlagFromServer();
}

}  // namespace PromotSystem
