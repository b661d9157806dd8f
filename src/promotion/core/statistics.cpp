/*
 * Queues card impressions and clicks and sends them to the server in batches, while starts,
 * installs, favourite tags and broadcast impressions go out at once as single requests. An event
 * enters an EventQueue's waiting_ list, moves to inSending_ when a batch leaves, and is dropped on
 * success or put back on failure. Requests run as routines on the manager and answer through
 * callbacks, so the two lists are the state that lasts between a send and its reply. Delayed
 * events leave only if CheckAutoSendDelayEvents is called repeatedly.
 */
#include "promotion/core/statistics.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/text.h"
#include "promotion/core/promot_player_prefs.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {
namespace {

using Reply = const PromotResponseBodyBaseMessage&;

// The returned callback keeps only the pointer, so `beginning` has to outlive the request; the
// callers pass string literals.
auto PrintReply(const char* beginning) {
  return [beginning](Reply reply) { PromotDebug::PrintMessage(beginning + reply.ResponeState()); };
}

auto LogFailure(const char* beginning) {
  return [beginning](const std::string& failInfo) { PromotDebug::LogError(beginning + failInfo); };
}

void SendGameInstalledEventSuccess(Reply reply) {
  // Only the success reply sets this flag, so a failed install report is sent again by the next
  // SendGameInstalledEventToServer.
  PromotPlayerPrefs::SetHasSendInstalledEvent(true);
  PromotDebug::PrintMessage("SendGameInstalledEventSuccess:" + reply.ResponeState());
}

void SendBroadcastDisplayEventSuccess(Reply reply) {
  PromotDebug::Log("SendBroadcastDisplayEventSuccess:" + reply.ResponeState());
}

}  // namespace

// Reads card.gameInfo without a null check; both callers in Statistics test it first. A card
// without resource ids is logged and not queued, and a card added twice is reported twice.
void EventQueue::AddPromotEvents(const ShownCard& card) {
  if (card.resource_ids.empty()) {
    return PromotDebug::LogError(
        fmt::format("{0} -> Null Promot Event Resource Ids of {0}, ", card.gameInfo->name), card.source);
  }
  waiting_.push_back({card.gameInfo->game_id, card.resource_ids});
}

void EventQueue::CheckSendPromotEventsToServer() {
  const float now = PromotSystemManagers::NowTime();
  // One batch at a time: while inSending_ holds events, new ones gather in waiting_. With a least
  // gap of 10, a batch sent at 100 sets nextSendTime_ to 110, so a check at 105 does nothing and
  // one at 110 may send.
  if (waiting_.empty() || !inSending_.empty() || nextSendTime_ > now) return;
  // The gap counts from the departure and not from the reply, so a batch that fails quickly is not
  // repeated at once.
  nextSendTime_ = now + manager_.minSendEventOffsetTime;
  // Filled before the request is built, because the request takes its ids from inSending_ and the
  // failure callback puts the same list back. The callbacks are bound to `this`, so the queue has
  // to outlive the routine.
  inSending_ = std::exchange(waiting_, {});
  manager_.Run(
      (manager_.server.*send_)(inSending_, {std::bind_front(&EventQueue::SendPromotEventsSuccess, this),
                                            std::bind_front(&EventQueue::SendPromotEventsFail, this)}));
}

void EventQueue::CheckAutoSend() {
  // Subtracts the gap a second time. With a gap of 10 and a batch sent at 100, nextSendTime_ is
  // 110 and the automatic send starts only after 120.
  const float checkAutoSendTime = PromotSystemManagers::NowTime() - manager_.minSendEventOffsetTime;
  if (checkAutoSendTime > nextSendTime_) CheckSendPromotEventsToServer();
}

void EventQueue::SendPromotEventsSuccess(Reply reply) {
  inSending_.clear();
  PromotDebug::Log(fmt::format("{}:{}", successName_, reply.ResponeState()));
}

void EventQueue::SendPromotEventsFail(const std::string& failInfo) {
  // Failed events go behind those that arrived meanwhile: C waiting and A, B in flight become C,
  // A, B. The copy must come before the clear, and nothing is sent here; the next check does that.
  waiting_.insert(waiting_.end(), inSending_.begin(), inSending_.end());
  inSending_.clear();
  PromotDebug::LogError(fmt::format("{}:{}", failName_, failInfo));
}

void EventQueue::Reset() {
  waiting_.clear();
  inSending_.clear();
  // With the time back at 0, the next explicit check need not wait for the gap.
  nextSendTime_ = 0;
}

Statistics::Statistics(PromotSystemManagers& manager)
    : manager_(manager),
      currentClickEventIds(manager, &ServerConnector::SendClickEvenst, "SendClickEventSuccess",
                           "SendClickEventFail"),
      currentDisplayedEventIds(manager, &ServerConnector::SendDisplayedEvenst, "SendDisplayedEventSuccess",
                               "SendDisplayedEventFail") {}

void Statistics::AddDisplayedEvent(const ShownCard& card, bool checkSendCondition) {
  if (!card.gameInfo) return;
  currentDisplayedEventIds.AddPromotEvents(card);
  // By default an impression is only queued and waits for a later check, so that several cards can
  // share one request.
  if (checkSendCondition) currentDisplayedEventIds.CheckSendPromotEventsToServer();
}

void Statistics::AddClickEvent(const ShownCard& card) {
  if (!card.gameInfo) return;
  currentClickEventIds.AddPromotEvents(card);
  // A tap asks for a send at once, yet the queue may still hold it back for the gap or a batch in
  // flight.
  currentClickEventIds.CheckSendPromotEventsToServer();
  manager_.clicks.CheckAddInnerInstallOtherAndClickEvent(*card.gameInfo, "");
  SendFavoriteTagEventToServer(*card.gameInfo);
  PromotOfferWallList::AddOfferWallItem(card);
}

// Broadcast impressions pass no queue: a failure is logged and the event is not tried again.
void Statistics::SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcast) {
  manager_.Run(manager_.server.SendBroadcastDisplayEvent(
      manager_.flags.promotFlag.game_id, broadcast.id,
      {SendBroadcastDisplayEventSuccess, LogFailure("SendBroadcastDisplayEventEventFail:")}));
}

void Statistics::SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcast) {
  // Without a promoted game there is no game record or tag to report, so the click is recorded by
  // the broadcast's id alone.
  if (!broadcast.PromotesGame()) return manager_.clicks.CheckAddBroadcastClickEvent(broadcast.id);
  manager_.clicks.CheckAddInnerInstallOtherAndClickEvent(broadcast.game, broadcast.id);
  SendFavoriteTagEventToServer(broadcast.game);
}

void Statistics::Reset() {
  currentClickEventIds.Reset();
  currentDisplayedEventIds.Reset();
}

void Statistics::CheckAutoSendDelayEvents() {
  currentClickEventIds.CheckAutoSend();
  currentDisplayedEventIds.CheckAutoSend();
}

void Statistics::SendGameStartEventToServer() {
  PromotDebug::PrintMessage("SendGameStartEventToServer:", &manager_);
  manager_.Run(manager_.server.SendGameStartEvent(
      manager_.bundle(), manager_.platform(),
      {PrintReply("SendGameStartEventSuccess:"), LogFailure("SendGameStartEventFail:")}));
}

void Statistics::SendGameInstalledEventToServer() {
  // The request carries country and language, so nothing is sent, and the stored flag is not read,
  // until the manager has both.
  if (!manager_.RequireCountryAndLang("SendGameInstalledEventToServer")) return;
  const bool sent = PromotPlayerPrefs::hasSendInstalledEvent();
  PromotDebug::PrintMessage(
      fmt::format("SendGameInstallEventToServer.hasSendInstalledEvent:({0})", engine::ToText(sent)));
  if (sent) return;
  manager_.Run(manager_.server.SendGameInstalledEvent(
      manager_.flags.promotFlag.game_id, manager_.country(), manager_.lang(),
      {SendGameInstalledEventSuccess, LogFailure("SendGameInstalledEventFail:")}));
}

void Statistics::SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& game) {
  if (game.tags.empty()) {
    return PromotDebug::Log(
        fmt::format("SendFavoriteTagEventToServer:, GameID:({0}) didn't contain any tags ", game.game_id));
  }
  // The event pairs the running game's id with the tags of the game that was tapped, not with that
  // game's own id.
  const std::string& runningGameId = manager_.flags.promotFlag.game_id;
  PromotDebug::PrintMessage(
      fmt::format("SendFavoriteTagEventToServer:, runging GameID:({0})", runningGameId));
  manager_.Run(manager_.server.SendGameFavoriteTagEventEvent(
      runningGameId, game.GetTagIds(),
      {PrintReply("SendFavoriteTagEventSuccess:"), LogFailure("SendFavoriteTagEventFail:")}));
}

}  // namespace PromotSystem
