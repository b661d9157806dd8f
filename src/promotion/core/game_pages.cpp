/*
 * Collects the games that are not promoted from numbered server pages and answers the views that
 * wait for games. A view's request is stored first and answered at once if the games are there;
 * otherwise it stays pending until a page arrives or a request fails. Each reply goes through
 * TakeIn, which moves the page number on and filters the games, before the pending requests are
 * looked at again. If that still isn't enough, the next page is asked for after a pause, up to a
 * fixed number of times, after which the views are told of a failure.
 */
#include "promotion/core/game_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {
namespace {

using State = PromotResourceInfoLoaderState;
using Requests = std::vector<GameInfoRequestPtr>;

GameInfoRequestPtr CreateInvokRequestList(Requests& requests, engine::Ref<engine::Object> item,
                                          GetGameInfoRequest::Callback callback, int targetIndex) {
  return requests.emplace_back(std::make_shared<GetGameInfoRequest>(
      GetGameInfoRequest{item, std::move(callback), targetIndex, State::InRequesting}));
}

/// Offers each pending request to `answer`, then drops those that are over or whose view is gone.
void InvokRequestList(Requests& requests, const std::function<void(GetGameInfoRequest&)>& answer) {
  const auto isOver = [](const GameInfoRequestPtr& request) {
    return !request->item || !request->InRequesting();
  };
  for (const GameInfoRequestPtr& request : Requests(requests)) {  // a callback may ask again
    if (!isOver(request)) answer(*request);
  }
  // Works on the live list, so requests added by a callback are still pending and stay.
  std::erase_if(requests, isOver);
}

// Ends the request before its callback runs. If the callback leads to another pass over the list,
// this request already counts as over and isn't answered twice.
GetGameInfoRequest::Callback Finish(GetGameInfoRequest& request, bool failed) {
  request.state = failed ? State::Failed : State::Success;
  return std::exchange(request.callback, nullptr);
}

}  // namespace

void GamePages::Reset() {
  unPromotGames.clear();
  replacements.Reset();
  unPromotGamesCurrentPage = 1;
  unPromotGamesPageElementCount = -1;
  stalled_ = false;
  followingPages_ = 0;
  nextPageDue_ = false;  // the manager has stopped the wait
  for (Requests* requests : {&cacheGetPromotGameInfosCallbacks, &cacheGetUnPromotGameInfosCallbacks}) {
    // The callbacks are not called here; whoever holds the request sees Failed in its state.
    for (const GameInfoRequestPtr& request : std::exchange(*requests, {})) request->state = State::Failed;
  }
}

void GamePages::RequestUnPromotListFromServer() {
  // Both callbacks carry this number, so a reply that comes after the page has moved on can be
  // recognised.
  const int page = unPromotGamesCurrentPage;
  PromotDebug::PrintMessage(fmt::format("RequestUnPromotListFromServer : target Page {}", page), &manager_);
  if (!manager_.flags.enablePromot()) return RequestUnPromotListFail(page, PromotDebug::HasDisablePromot);
  if (HasReachUnPromotListEnd()) return RequestUnPromotListFail(page, PromotDebug::HasReachTheEnd);
  stalled_ = false;
  const auto success = [this, page](const PromotResponseBodyUnPromotGames& reply) {
    PromotDebug::Guard("RequestUnPromotListSuccess Error:", [&] { RequestUnPromotListSuccess(page, reply); });
  };
  manager_.Run(manager_.server.RequestUnPromotGameList(
      manager_.bundle(), manager_.platform(), page, manager_.unPromotResourceTypes,
      {success, std::bind_front(&GamePages::RequestUnPromotListFail, this, page)}));
}

void GamePages::RequestUnPromotListFail(int page, const std::string& failInfo) {
  PromotDebug::LogError("RequestUnPromotListFail:" + failInfo, &manager_);
  const bool goesOutAnyway = failInfo == PromotDebug::WaitForLastOneRequest;
  // Only a failure of the current page concerns the views. If page 3 fails after page 4 has become
  // current, the requests go on waiting, and at the end of the list the failure is merely logged.
  if (goesOutAnyway || page != unPromotGamesCurrentPage || HasReachUnPromotListEnd()) return;
  InvokePromotGameInfosCallback(true);
  InvokeUnPromotGameInfosCallback(true);
}

void GamePages::RequestUnPromotListSuccess(int page,
                                           const PromotResponseBodyUnPromotGames& resultUnPromotGames) {
  if (page != unPromotGamesCurrentPage) return;  // it was asked for twice
  PromotDebug::PrintMessage(fmt::format("GetUnPromotListSuccess:{}, current page :{}, game Count :{}",
                                        resultUnPromotGames.ResponeState(), page,
                                        resultUnPromotGames.games.size()));
  const bool keptAny = TakeIn(ShareGames(resultUnPromotGames.games));
  InvokeUnPromotGameInfosCallback();
  PromotOfferWallList::CheckUpdateErrorRewardValue();
  // Goes on when the filters left nothing of this page, or when a view still lacks games. A page
  // that satisfied everyone is the last until a view asks.
  if (!keptAny || !cacheGetUnPromotGameInfosCallbacks.empty()) RequestFollowingPage();
}

void GamePages::RequestFollowingPage() {
  if (HasReachUnPromotListEnd()) return RequestUnPromotListFromServer();  // which says so
  if (nextPageDue_) return;
  // The count starts again only in Reset. Once it is used up, the pending views get a failure, and
  // their next request goes to the server directly, without being counted.
  if (followingPages_ == kMaxFollowingPages) {
    PromotDebug::LogWarning(fmt::format("RequestUnPromotListFromServer: {} pages in a row, until a view asks",
                                        kMaxFollowingPages));
    InvokePromotGameInfosCallback(true);
    return InvokeUnPromotGameInfosCallback(true);
  }
  ++followingPages_;
  nextPageDue_ = true;
  manager_.Run(RequestUnPromotListLater());
}

engine::Routine GamePages::RequestUnPromotListLater() {
  co_await engine::UnscaledSeconds(kNextPageDelay);
  // Cleared before the request, so that its reply can plan another page.
  nextPageDue_ = false;
  RequestUnPromotListFromServer();
}

bool GamePages::TakeIn(GameList page) {
  // The end is judged by the page as the server sent it. A page emptied by the filters below is
  // not the end.
  if (page.empty()) {
    PromotDebug::PrintMessage(
        fmt::format("RequestUnPromotListSuccess Reach End page :{}", unPromotGamesCurrentPage));
    unPromotGamesCurrentPage = kEndReached;
  } else {
    ++unPromotGamesCurrentPage;
    // Also taken before the filters: if the first page has 20 games and 5 are dropped, views are
    // still served 20 at a time.
    if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
  }
  CullUnMatchResourceTypesGameList(page, manager_.unPromotResourceTypes);
  if (manager_.cullInstalledGames()) {
    std::erase_if(page, [this](const GamePtr& game) { return manager_.IsInstalled(game->url); });
  }
  const bool replacing = replacements.ChooseFrom(page);
  unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
  if (!replacing) InvokePromotGameInfosCallback();
  return !page.empty();
}

GameInfoRequestPtr GamePages::GetPromotGameInfos(engine::Ref<engine::Object> item,
                                                 GetGameInfoRequest::Callback callback) {
  const auto request = CreateInvokRequestList(cacheGetPromotGameInfosCallbacks, item, std::move(callback), 0);
  // May answer at once, so the request can already be over when it is returned.
  InvokePromotGameInfosCallback();
  // With every promoted game installed, only a further page can bring replacements.
  if (request->InRequesting() && stalled_) RequestUnPromotListFromServer();
  return request;
}

void GamePages::InvokePromotGameInfosCallback(bool failed) {
  stalled_ |= failed;
  // A copy, as a callback may change the manager's list while the others are being answered.
  const GameList games = manager_.games.promotGames;
  const bool noneWillCome = HasReachUnPromotListEnd() && !replacements.IsFetching();
  if (games.empty() && !failed && !noneWillCome) return;
  InvokRequestList(cacheGetPromotGameInfosCallbacks, [&](GetGameInfoRequest& request) {
    // A failed page matters to these views only if no promoted games are known; otherwise they get
    // the games as a success. If the end is reached with none, they get an empty list that is not
    // a failure.
    const bool inVain = failed && games.empty();
    PromotDebug::Guard("Invoke PromotGameInfosCallback Error:",
                       [&] { Finish(request, inVain)(games, inVain); });
  });
}

GameInfoRequestPtr GamePages::GetUnPromotGameInfos(engine::Ref<engine::Object> item,
                                                   GetGameInfoRequest::Callback callback, int startIndex) {
  const auto request =
      CreateInvokRequestList(cacheGetUnPromotGameInfosCallbacks, item, std::move(callback), startIndex);
  InvokeUnPromotGameInfosCallback();
  // The first page is asked for when the promoted games arrive, and by a view only after that has failed.
  const bool mayAsk = unPromotGamesPageElementCount > 0 || stalled_;
  if (mayAsk && NeedLoadMore(startIndex) && !manager_.server.inActioning()) RequestUnPromotListFromServer();
  return request;
}

bool GamePages::NeedLoadMore(int targetIndex) const {
  if (HasReachUnPromotListEnd()) return false;
  // Asks for a full page beyond the index. With pages of 20 and index 20, 30 games are too few and
  // 40 are enough.
  return unPromotGamesPageElementCount <= 0 ||
         std::ssize(unPromotGames) < targetIndex + unPromotGamesPageElementCount;
}

void GamePages::InvokeUnPromotGameInfosCallback(bool failed) {
  InvokRequestList(cacheGetUnPromotGameInfosCallbacks, [&](GetGameInfoRequest& request) {
    // After a failure every request is answered, but one whose full page is already here is still
    // answered as a success.
    const bool lacksGames = NeedLoadMore(request.targetIndex);
    if (lacksGames && !failed) return;
    PromotDebug::Guard("Invoke UnPromotGameInfosCallBack Error:",
                       [&] { AnswerPageRequest(request, lacksGames); });
  });
}

void GamePages::AnswerPageRequest(GetGameInfoRequest& request, bool failed) {
  const int received = static_cast<int>(unPromotGames.size());
  // The limits keep the range inside the list: with 45 games, pages of 20 and index 40, the view
  // gets games 40 to 44. Before any page has come, the range is empty.
  const int first = std::clamp(request.targetIndex, 0, received);
  const int last = std::clamp(first + unPromotGamesPageElementCount, first, received);
  const GetGameInfoRequest::Callback callback = Finish(request, failed);
  callback({unPromotGames.begin() + first, unPromotGames.begin() + last}, failed);
  // The same callback is called a second time, with the empty list that marks the end. That is why
  // it was moved out of the request and kept in a local.
  if (last == received && HasReachUnPromotListEnd()) callback({}, false);
}

}  // namespace PromotSystem
