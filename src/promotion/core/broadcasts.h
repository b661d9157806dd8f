#pragma once

#include <memory>
#include <vector>

#include "promotion/net/replies.h"

namespace PromotSystem {

class PromotSystemManagers;

using BroadcastPtr = std::shared_ptr<PromotResponseBroadcastInfo>;

/// The server's messages to the player, in the order in which they take turns.
class Broadcasts {
 public:
  explicit Broadcasts(PromotSystemManagers& manager) : manager_(manager) {}

  const std::vector<BroadcastPtr>& promotBroadcasts() const { return _promotBroadcasts; }
  /// The ready broadcast that follows `shown`, of one of the types (of any, when none is given); or null.
  BroadcastPtr GetPromotBroadcastInfo(const BroadcastPtr& shown,
                                      const std::vector<PromotBroadcastType>& displayTypes = {});

  void Reset() { _promotBroadcasts.clear(); }
  void RequestPromotBroadcastsFromServer();
  void CullInstallBroadcastGame();

 private:
  void RequestPromotBroadcastsSuccess(const PromotResponseBodyGameBroadcasts& result);
  bool IsReady(const PromotResponseBroadcastInfo& broadcast);

  PromotSystemManagers& manager_;
  std::vector<BroadcastPtr> _promotBroadcasts;
};

}  // namespace PromotSystem
