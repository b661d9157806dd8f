#include "promotion/core/click_reports.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "promotion/core/promot_player_prefs.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {
namespace {

using Reply = const PromotResponseBodyBaseMessage&;
using Records = std::deque<ClickRecordPtr>;

void RemoveOne(Records& records, const ClickRecordPtr& record) {
  records.erase(std::ranges::find(records, record));
}

ClickRecordPtr TakeFirst(Records& records) {
  ClickRecordPtr first = records.front();
  records.pop_front();
  return first;
}

void MoveToFront(Records& from, Records& to) {
  to.insert(to.begin(), from.begin(), from.end());
  from.clear();
}

/// The click of a broadcast without a game lets the next one go out beside it.
bool HoldsBackNextClick(const Records& inFlight) {
  return std::ranges::any_of(inFlight, [](const ClickRecordPtr& record) { return !record->gameId.empty(); });
}

}  // namespace

ClickReports::ClickReports(PromotSystemManagers& manager)
    : manager_(manager),
      innerInstallOtherRecordDatas(PromotPlayerPrefs::InnerInstallOtherPrefsKey),
      innerFirstClickRecordList(PromotPlayerPrefs::InnerFirstClickPrefsKey),
      broadcastFirstClickRecordDatas(PromotPlayerPrefs::BroadcastFirstClickPrefsKey) {}

void ClickReports::CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo& game,
                                                          const std::string& broadcastId) {
  const ClickRecordPtr old = innerInstallOtherRecordDatas.CheckGetFromList_ByGameId(game.game_id);
  // An install is watched for anew only after the last one was reported and the game removed again.
  const bool allow = !old || (old->hasSendInnerInstallOther && !manager_.IsInstalled(game.url));
  PromotDebug::Log(fmt::format(
      "CheckAddInnerInstallOtherAndClickEvent: GameID:({0}), oldData:({1}), allowAddCheckInstallFlag:({2})",
      game.game_id, engine::ToText(old != nullptr), engine::ToText(allow)));

  const InnerInstallOtherRecordData tap = MakeRecord(game, broadcastId);
  if (allow) innerInstallOtherRecordDatas.Store(old, tap);
  const ClickRecordPtr first = innerFirstClickRecordList.CheckGetFromList_ByGameId(game.game_id);
  QueueFirstClick(first ? first : innerFirstClickRecordList.Store(nullptr, tap));
  waitForSendEachClickDatas.push_back(std::make_shared<InnerInstallOtherRecordData>(tap));
}

InnerInstallOtherRecordData ClickReports::MakeRecord(const PromotResponseGameInfo& game,
                                                     const std::string& broadcastId) const {
  const PromotResponseBodyPromotFlag& app = manager_.flags.promotFlag;
  const bool special = manager_.games.promotGamesInfo.CheckIfInSpecialGameList(game.game_id);
  InnerInstallOtherRecordData record;
  record.ResetValues(&game, special ? "" : app.account_id, special || !broadcastId.empty() ? app.game_id : "",
                     broadcastId);
  return record;
}

void ClickReports::CheckAddBroadcastClickEvent(const std::string& broadcastId) {
  const std::string& runningGameId = manager_.flags.promotFlag.game_id;
  ClickRecordPtr record = broadcastFirstClickRecordDatas.CheckGetFromList_ByBroadcastId(broadcastId);
  const bool allow = !record || !record->hasSendInnerFirstClick;
  PromotDebug::Log(
      fmt::format("CheckAddBroadcastClickkEvent: GameID:({0}), oldData:({1}), allowAddCheckFlag:({2})",
                  runningGameId, engine::ToText(record != nullptr), engine::ToText(allow)));
  if (allow) {
    InnerInstallOtherRecordData tap;
    tap.ResetValues(nullptr, "", runningGameId, broadcastId);
    record = broadcastFirstClickRecordDatas.Store(record, tap);
  }
  QueueFirstClick(record);
  waitForSendEachClickDatas.push_back(record);
}

void ClickReports::QueueFirstClick(const ClickRecordPtr& record) {
  const bool underWay =
      engine::Holds(waitForSendFirstClickDatas, record) || engine::Holds(nowSendFirstClickData, record);
  if (!record->hasSendInnerFirstClick && !underWay) waitForSendFirstClickDatas.push_back(record);
}

void ClickReports::SendDueReports() {
  const float due = nextSendInnerInstallOtherEventTime;
  if (due > 0 && due <= PromotSystemManagers::NowTime() && nowSendInstallOtherData.empty()) {
    CheckSendInnerInstallOtherEvent();
  }
  CheckSendFirstClickAndEachClickEvent();
}

void ClickReports::RequeueStopped() {
  MoveToFront(nowSendFirstClickData, waitForSendFirstClickDatas);
  MoveToFront(nowSendEachClickData, waitForSendEachClickDatas);
  nowSendInstallOtherData.clear();  // the check that is already planned finds the record again
}

void ClickReports::CheckSendFirstClickAndEachClickEvent() {
  if (HoldsBackNextClick(nowSendFirstClickData) || HoldsBackNextClick(nowSendEachClickData)) return;
  if (!waitForSendFirstClickDatas.empty()) {
    SendGameInnerFirstClickEvent(TakeFirst(waitForSendFirstClickDatas));
  } else if (!waitForSendEachClickDatas.empty()) {
    SendGameInnerEachClickEvent(TakeFirst(waitForSendEachClickDatas));
  }
}

void ClickReports::SendGameInnerFirstClickEvent(const ClickRecordPtr& record) {
  const auto success = [this, record](Reply reply) {
    RemoveOne(nowSendFirstClickData, record);
    record->hasSendInnerFirstClick = true;
    PromotDebug::Log("SendGameInnerFirstClickEventSuccess:" + reply.ResponeState() +
                     " -> Data:" + JsonCustom::ToJson(*record));
    (record->gameId.empty() ? broadcastFirstClickRecordDatas : innerFirstClickRecordList).Save();
  };
  const auto failure = [this, record](const std::string& failInfo) {
    RemoveOne(nowSendFirstClickData, record);
    PromotDebug::LogError("SendGameInnerFirstClickEventFail:" + failInfo);
    SendGameInnerEachClickEvent(record);
  };
  nowSendFirstClickData.push_back(record);
  manager_.Run(manager_.server.SendGameInnerFirstClickEvent(record->ReportedIds(), {success, failure}));
}

void ClickReports::SendGameInnerEachClickEvent(const ClickRecordPtr& record) {
  const auto success = [this, record](Reply reply) {
    RemoveOne(nowSendEachClickData, record);
    PromotDebug::Log("SendGameInnerEachClickEventSuccess:" + reply.ResponeState());
  };
  const auto failure = [this, record](const std::string& failInfo) {
    RemoveOne(nowSendEachClickData, record);
    PromotDebug::LogError("SendGameInnerEachClickEventFail:" + failInfo);
  };
  nowSendEachClickData.push_back(record);
  manager_.Run(manager_.server.SendGameInnerEachClickEvent(record->ReportedIds(), {success, failure}));
}

void ClickReports::CheckSendInnerInstallOtherEvent() {
  nextSendInnerInstallOtherEventTime = -1;
  for (const ClickRecordPtr& record : innerInstallOtherRecordDatas.All()) {
    // A report that is under way would count the install twice.
    const bool due = !record->hasSendInnerInstallOther && !engine::Holds(nowSendInstallOtherData, record);
    if (!due || !manager_.IsInstalled(record->gameUrl)) continue;
    nextSendInnerInstallOtherEventTime = PromotSystemManagers::NowTime() + manager_.minSendEventOffsetTime;
    return SendInnerInstallOtherEvent(record);
  }
}

void ClickReports::SendInnerInstallOtherEvent(const ClickRecordPtr& record) {
  const auto success = [this, record](Reply reply) {
    RemoveOne(nowSendInstallOtherData, record);
    PromotDebug::PrintMessage("SendInnerInstallOtherEventSuccess:" + reply.ResponeState());
    record->hasSendInnerInstallOther = true;
    innerInstallOtherRecordDatas.Save();
  };
  const auto failure = [this, record](const std::string& failInfo) {
    RemoveOne(nowSendInstallOtherData, record);
    PromotDebug::LogError("SendInnerInstallOtherEventFail:" + failInfo);
  };
  nowSendInstallOtherData.push_back(record);
  manager_.Run(manager_.server.SendGameInnerInstallOtherEvent(record->ReportedIds(), {success, failure}));
}

}  // namespace PromotSystem
