#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "promotion/net/server_connector.h"

namespace PromotSystem {

class PromotSystemManagers;

/// What a game card was showing when it was seen or tapped.
struct ShownCard {
  GamePtr gameInfo;
  std::vector<std::string> resource_ids;
  const engine::Component* source = nullptr;  ///< for the log
  bool isOfferWallRewardItem = false;
};

/// Card events of one kind, sent in batches that lie a least time apart.
class EventQueue {
 public:
  using Sender = engine::Routine (ServerConnector::*)(const ServerConnector::CardIds&, Callbacks<>);

  EventQueue(PromotSystemManagers& manager, Sender send, const char* successName, const char* failName)
      : manager_(manager), send_(send), successName_(successName), failName_(failName) {}

  void AddPromotEvents(const ShownCard& card);
  /// Sends what waits, unless a batch is in flight or the last one left too short a while ago.
  void CheckSendPromotEventsToServer();
  /// The same for events that nothing has followed; they wait twice as long.
  void CheckAutoSend();
  void Reset();

 private:
  void SendPromotEventsSuccess(const PromotResponseBodyBaseMessage& reply);
  void SendPromotEventsFail(const std::string& failInfo);

  PromotSystemManagers& manager_;
  Sender send_;
  const char* successName_;
  const char* failName_;
  ServerConnector::CardIds waiting_;
  ServerConnector::CardIds inSending_;
  float nextSendTime_ = 0;
};

/// Tells the server of starts, installs, impressions and taps.
class Statistics {
 public:
  explicit Statistics(PromotSystemManagers& manager);

  void AddDisplayedEvent(const ShownCard& card, bool checkSendCondition = false);
  void AddClickEvent(const ShownCard& card);
  void SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcast);
  void SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcast);

  /// Drops the impressions and clicks that the server has not confirmed.
  void Reset();
  void CheckAutoSendDelayEvents();
  void SendGameStartEventToServer();
  void SendGameInstalledEventToServer();

 private:
  void SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& game);

  PromotSystemManagers& manager_;
  EventQueue currentClickEventIds;
  EventQueue currentDisplayedEventIds;
};

}  // namespace PromotSystem
