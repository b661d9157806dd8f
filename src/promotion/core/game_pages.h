#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "promotion/core/get_game_info_request.h"
#include "promotion/core/replacements.h"
#include "promotion/net/replies.h"

namespace PromotSystem {

class PromotSystemManagers;

/// Fetches the games that are not promoted, page by page, and answers the list views' requests.
class GamePages {
 public:
  explicit GamePages(PromotSystemManagers& manager) : replacements(manager), manager_(manager) {}

  GameList unPromotGames;
  Replacements replacements;

  /// The promoted games, as soon as they are known.
  GameInfoRequestPtr GetPromotGameInfos(engine::Ref<engine::Object> item,
                                        GetGameInfoRequest::Callback callback);
  /// A page's worth of the other games. After the last of them the callback also gets an empty list.
  GameInfoRequestPtr GetUnPromotGameInfos(engine::Ref<engine::Object> item,
                                          GetGameInfoRequest::Callback callback, int startIndex);
  bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == kEndReached; }
  /// A further page will be asked for shortly, without a view asking.
  bool WillAskForNextPage() const { return nextPageDue_; }

  void Reset();
  void RequestUnPromotListFromServer();
  /// Answers the waiting requests that can be answered; after a failure, all of them.
  void InvokePromotGameInfosCallback(bool failed = false);
  void InvokeUnPromotGameInfosCallback(bool failed = false);

 private:
  static constexpr int kEndReached = -1;
  // Pages that bring nothing, or not enough for a view, are followed by the next one without a view asking.
  // However the server answers, such pages come no faster than one a second, and no more than 20 per list.
  static constexpr float kNextPageDelay = 1;  ///< unscaled seconds
  static constexpr int kMaxFollowingPages = 20;

  void RequestUnPromotListSuccess(int page, const PromotResponseBodyUnPromotGames& resultUnPromotGames);
  void RequestUnPromotListFail(int page, const std::string& failInfo);
  /// Whether any game of the page was kept.
  bool TakeIn(GameList page);
  void RequestFollowingPage();
  engine::Routine RequestUnPromotListLater();
  bool NeedLoadMore(int targetIndex) const;
  void AnswerPageRequest(GetGameInfoRequest& request, bool failed);

  PromotSystemManagers& manager_;
  int unPromotGamesCurrentPage = 1;
  int unPromotGamesPageElementCount = -1;  ///< the first page's size, which the views are served in
  bool stalled_ = false;                   ///< a request has failed, and only a view will ask again
  int followingPages_ = 0;                 ///< pages of this list asked for without a view asking
  bool nextPageDue_ = false;
  std::vector<GameInfoRequestPtr> cacheGetPromotGameInfosCallbacks;
  std::vector<GameInfoRequestPtr> cacheGetUnPromotGameInfosCallbacks;
};

}  // namespace PromotSystem
