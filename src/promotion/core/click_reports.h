#pragma once

#include <deque>
#include <string>

#include "promotion/core/click_record.h"
#include "promotion/net/replies.h"

namespace PromotSystem {

class PromotSystemManagers;

/// Reports every tap on a game or broadcast, the first of each, and the installs that follow.
class ClickReports {
 public:
  explicit ClickReports(PromotSystemManagers& manager);

  /// A tap on a game: on its card, or in the broadcast of that id.
  void CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo& game,
                                              const std::string& broadcastId);
  /// A tap on a broadcast that promotes no game.
  void CheckAddBroadcastClickEvent(const std::string& broadcastId);

  /// Reports the first tapped game that has been installed since.
  void CheckSendInnerInstallOtherEvent();
  /// Every frame: the next install check when it is due, and the next waiting click.
  void SendDueReports();
  /// The requests in flight have been stopped, so their clicks wait again.
  void RequeueStopped();

 private:
  using Records = std::deque<ClickRecordPtr>;

  InnerInstallOtherRecordData MakeRecord(const PromotResponseGameInfo& game,
                                         const std::string& broadcastId) const;
  void QueueFirstClick(const ClickRecordPtr& record);
  void CheckSendFirstClickAndEachClickEvent();
  void SendGameInnerFirstClickEvent(const ClickRecordPtr& record);
  void SendGameInnerEachClickEvent(const ClickRecordPtr& record);
  void SendInnerInstallOtherEvent(const ClickRecordPtr& record);

  PromotSystemManagers& manager_;
  StoredClickRecords innerInstallOtherRecordDatas;
  StoredClickRecords innerFirstClickRecordList;
  StoredClickRecords broadcastFirstClickRecordDatas;

  Records waitForSendFirstClickDatas;
  Records waitForSendEachClickDatas;
  // One entry for each request in flight. They can overlap, so each reply takes out its own.
  Records nowSendFirstClickData;
  Records nowSendEachClickData;
  Records nowSendInstallOtherData;
  float nextSendInnerInstallOtherEventTime = -1;  ///< 0 or less: no check is planned
};

}  // namespace PromotSystem
