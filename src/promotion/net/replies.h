#pragma once

#include <string>
#include <vector>

#include "promotion/net/broadcast_info.h"
#include "promotion/net/game_info.h"

namespace PromotSystem {

/// What every reply of the promotion server holds.
struct PromotResponseBodyBaseMessage {
  std::string code;  ///< "0000" on success
  std::string msg;

  virtual ~PromotResponseBodyBaseMessage() = default;

  /// Finishes a reply that has just been read.
  void ExplainValues();
  bool ExplainedValueFlag() const { return _explainedValueFlag; }
  std::string ResponeState() const { return "{" + code + "," + msg + "}"; }

 private:
  virtual void CheckAndFixNullError() {}

  bool _explainedValueFlag = false;
};

/// What the server lets this app do. The text switches count as on when they are empty.
struct PromotResponseBodyPromotFlag : PromotResponseBodyBaseMessage {
  bool enable_promote_other = false;
  std::string enable_cash_ad_banner;
  std::string enable_cash_ad_interstitial;
  std::string enable_cash_ad_rewardedvideo;
  std::string enable_offerwall;
  std::string enable_moregame_interstitial;
  std::string enable_interstitial_pos;  ///< numbers of `InterstitialAdPosition`; none allows all
  std::string account_id;
  std::string game_id;
  std::string account_url;  ///< the publisher's store page
  std::string game_url;     ///< this app's store page

  bool CheckAllowInterstitialAd(InterstitialAdPosition position) const;

 private:
  void CheckAndFixNullError() override;

  std::vector<int> enable_interstitial_posList;
};

/// The games to promote.
struct PromotResponseBodyOnPromotGames : PromotResponseBodyBaseMessage {
  std::vector<PromotResponseGameInfoAndResource> special_games;
  std::vector<PromotResponseGameInfoAndResource> inner_games;
  std::vector<PromotResponseGameInfoAndResource> ext_games;

  /// The special games if there are any, else the inner and then the external ones. Gives their count.
  int SetPromotGameList(GameList& target) const;
  bool CheckIfInSpecialGameList(const std::string& gameId) const;

 private:
  void CheckAndFixNullError() override;
};

/// One page of the games that are not promoted.
struct PromotResponseBodyUnPromotGames : PromotResponseBodyBaseMessage {
  std::vector<PromotResponseGameInfoAndResource> games;

 private:
  void CheckAndFixNullError() override;
};

/// The media of the games that were asked about.
struct PromotResponseBodyPromotResources : PromotResponseBodyBaseMessage {
  std::vector<PromotResponseGameIDResource> results;
};

/// The broadcasts for this app and language.
struct PromotResponseBodyGameBroadcasts : PromotResponseBodyBaseMessage {
  std::vector<PromotResponseBroadcastInfo> result;

 private:
  void CheckAndFixNullError() override;
};

}  // namespace PromotSystem
