/*
 * Describes the server's replies to the engine's reflection and prepares their contents for use.
 * After a reply has been read, ExplainValues marks it and runs CheckAndFixNullError, which derives
 * the list of allowed interstitial positions or cleans the game names. Queries and copies should
 * follow that step, because they use the prepared values.
 */
#include "promotion/net/replies.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/reflect.h"
#include "engine/core/text.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

RECORD(PromotResponseBodyBaseMessage, FIELDS(code, msg));
// enable_interstitial_posList is not among the fields: it is worked out from the text in
// enable_interstitial_pos.
DERIVED_RECORD(PromotResponseBodyPromotFlag, PromotResponseBodyBaseMessage,
               FIELDS(enable_promote_other, enable_cash_ad_banner, enable_cash_ad_interstitial,
                      enable_cash_ad_rewardedvideo, enable_offerwall, enable_moregame_interstitial,
                      enable_interstitial_pos, account_id, game_id, account_url, game_url));
DERIVED_RECORD(PromotResponseBodyOnPromotGames, PromotResponseBodyBaseMessage,
               FIELDS(special_games, inner_games, ext_games));
DERIVED_RECORD(PromotResponseBodyUnPromotGames, PromotResponseBodyBaseMessage, FIELDS(games));
DERIVED_RECORD(PromotResponseBodyPromotResources, PromotResponseBodyBaseMessage, FIELDS(results));
DERIVED_RECORD(PromotResponseBodyGameBroadcasts, PromotResponseBodyBaseMessage, FIELDS(result));

void PromotResponseBodyBaseMessage::ExplainValues() {
  _explainedValueFlag = true;
  CheckAndFixNullError();
}

void PromotResponseBodyPromotFlag::CheckAndFixNullError() {
  // The text "1,4" becomes 1 and 4, which allows SplashScreen and GameComplete.
  enable_interstitial_posList = JsonCustom::StringForceToListInt(enable_interstitial_pos);
}

bool PromotResponseBodyPromotFlag::CheckAllowInterstitialAd(InterstitialAdPosition position) const {
  const std::vector<int>& allowed = enable_interstitial_posList;
  const int number = static_cast<int>(position);
  // An empty list allows every position. It is also empty before ExplainValues has run, which is
  // why the log line shows that flag.
  const bool result = allowed.empty() || engine::Holds(allowed, number);
  PromotDebug::LogToDoTestInfo(fmt::format("CheckAllowInterstitialAd. result:({0}) AdPosition:({1}:{2})",
                                           engine::ToText(result), engine::EnumName(position), number) +
                               fmt::format("   ExplainedValueFlag:({0}), enable_interstitial_pos:({1})",
                                           engine::ToText(ExplainedValueFlag()), enable_interstitial_pos) +
                               fmt::format("\n    enable_interstitial_posList. Count:({0}):({1})",
                                           allowed.size(), fmt::join(allowed, "")));
  return result;
}

int PromotResponseBodyOnPromotGames::SetPromotGameList(GameList& target) const {
  // Special games replace the others entirely: one special game gives a list of 1 whatever else
  // was sent, while none, with 2 inner and 3 ext games, gives 5 with the inner ones first. The
  // former contents of `target` are dropped.
  target = ShareGames(special_games);
  if (target.empty()) {
    target = ShareGames(inner_games);
    std::ranges::move(ShareGames(ext_games), std::back_inserter(target));
  }
  return static_cast<int>(target.size());
}

bool PromotResponseBodyOnPromotGames::CheckIfInSpecialGameList(const std::string& gameId) const {
  return engine::Holds(special_games, gameId, &PromotResponseGameInfo::game_id);
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
  // Goes through pointers so that the reply's own lists are changed and not copies. It has to
  // precede SetPromotGameList, which copies the records along with their names.
  for (auto* games : {&special_games, &inner_games, &ext_games}) {
    for (auto& game : *games) game.CheckAndFixNullError();
  }
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
  for (auto& game : games) game.CheckAndFixNullError();
}

void PromotResponseBodyGameBroadcasts::CheckAndFixNullError() {
  // A broadcast without a game has an empty name here, which the replacement leaves as it is.
  for (auto& broadcast : result) broadcast.game.CheckAndFixNullError();
}

}  // namespace PromotSystem
