#include "promotion/core/click_record.h"

#include <algorithm>
#include <utility>

#include "engine/core/reflect.h"
#include "promotion/core/promot_player_prefs.h"

namespace PromotSystem {

RECORD(InnerInstallOtherRecordData,
       FIELDS(gameName, gameId, gameUrl, promot_account_id, promot_game_id, promot_broadcast_id,
              showBroadcast_game_id, hasSendInnerInstallOther, hasSendInnerFirstClick));

void InnerInstallOtherRecordData::ResetValues(const PromotResponseGameInfo* game,
                                              const std::string& accountId, const std::string& promotGameId,
                                              const std::string& broadcastId) {
  *this = InnerInstallOtherRecordData();
  if (!PromotResponseGameInfo::IsNullOrEmpty(game)) {
    gameName = game->name;
    gameId = game->game_id;
    gameUrl = game->url;
  }
  if (broadcastId.empty()) {
    promot_account_id = accountId;
    promot_game_id = promotGameId;
  } else {
    promot_broadcast_id = broadcastId;
    showBroadcast_game_id = promotGameId;
  }
}

const std::string& InnerInstallOtherRecordData::GetSendGameId() const {
  return promot_broadcast_id.empty() ? gameId : showBroadcast_game_id;
}

PromotEventBodyGameInnerInstallClick InnerInstallOtherRecordData::ReportedIds() const {
  return {GetSendGameId(), promot_account_id, promot_game_id, promot_broadcast_id};
}

const std::vector<ClickRecordPtr>& StoredClickRecords::All() {
  if (!std::exchange(loaded_, true)) {
    for (const auto& record : PromotPlayerPrefs::GetListValue<InnerInstallOtherRecordData>(key_)) {
      records_.push_back(std::make_shared<InnerInstallOtherRecordData>(record));
    }
  }
  return records_;
}

ClickRecordPtr StoredClickRecords::CheckGetFromList_ByGameId(const std::string& gameId) {
  return Find(&InnerInstallOtherRecordData::gameId, gameId);
}

ClickRecordPtr StoredClickRecords::CheckGetFromList_ByBroadcastId(const std::string& broadcastId) {
  return Find(&InnerInstallOtherRecordData::promot_broadcast_id, broadcastId);
}

ClickRecordPtr StoredClickRecords::Find(std::string InnerInstallOtherRecordData::*field,
                                        const std::string& value) {
  const auto found = std::ranges::find(All(), value, field);
  return found == records_.end() ? nullptr : *found;
}

ClickRecordPtr StoredClickRecords::Store(ClickRecordPtr old, const InnerInstallOtherRecordData& values) {
  All();
  ClickRecordPtr record = old ? old : records_.emplace_back(std::make_shared<InnerInstallOtherRecordData>());
  *record = values;
  Save();
  return record;
}

void StoredClickRecords::Save() {
  std::vector<InnerInstallOtherRecordData> values;
  for (const ClickRecordPtr& record : All()) values.push_back(*record);
  PromotPlayerPrefs::SetListValue(key_, values);
}

}  // namespace PromotSystem
