#pragma once

#include <memory>
#include <string>
#include <vector>

#include "promotion/net/game_info.h"
#include "promotion/net/request_bodies.h"

namespace PromotSystem {

/// A tap on a promoted game or a broadcast, and which of its reports the server has confirmed.
struct InnerInstallOtherRecordData {
  std::string gameName;  ///< these three are "" for a broadcast without a game
  std::string gameId;
  std::string gameUrl;
  std::string promot_account_id;
  std::string promot_game_id;
  std::string promot_broadcast_id;
  std::string showBroadcast_game_id;  ///< the app that showed the broadcast
  bool hasSendInnerInstallOther = false;
  bool hasSendInnerFirstClick = false;

  void ResetValues(const PromotResponseGameInfo* game, const std::string& accountId,
                   const std::string& promotGameId, const std::string& broadcastId);
  const std::string& GetSendGameId() const;
  PromotEventBodyGameInnerInstallClick ReportedIds() const;
};

using ClickRecordPtr = std::shared_ptr<InnerInstallOtherRecordData>;

/// Click records kept under one preference key: read on first use, and saved whole.
class StoredClickRecords {
 public:
  explicit StoredClickRecords(std::string key) : key_(std::move(key)) {}

  const std::vector<ClickRecordPtr>& All();
  ClickRecordPtr CheckGetFromList_ByGameId(const std::string& gameId);
  ClickRecordPtr CheckGetFromList_ByBroadcastId(const std::string& broadcastId);

  /// Puts the values in place of the `old` record, or appends them when there is none, and saves.
  ClickRecordPtr Store(ClickRecordPtr old, const InnerInstallOtherRecordData& values);
  /// Call after changing a record in place.
  void Save();

 private:
  ClickRecordPtr Find(std::string InnerInstallOtherRecordData::*field, const std::string& value);

  std::string key_;
  bool loaded_ = false;
  std::vector<ClickRecordPtr> records_;
};

}  // namespace PromotSystem
