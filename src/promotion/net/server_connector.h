#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "promotion/net/replies.h"
#include "promotion/net/request_bodies.h"

namespace PromotSystem {

/// The `promotion:` settings. Without a host nothing is requested and promotion is off.
struct PromotionSettings {
  std::string host;  ///< may carry its own port
  std::string app_key;
  std::string app_secret;
  std::string ca_file;  ///< authorities to trust in place of the system's
};

/// Who hears how a request ended. Either may be left out.
template <class Reply = PromotResponseBodyBaseMessage>
struct Callbacks {
  std::function<void(const Reply& reply)> success;
  std::function<void(const std::string& failInfo)> failure;
};

/// The promotion server's client. Each request is a routine, and nothing is sent until that is run.
class ServerConnector {
 public:
  using Text = const std::string&;
  using CardIds = std::vector<PromotEventBodyPromotIDs>;
  using ClickIds = PromotEventBodyGameInnerInstallClick;

  static bool IsConfigured();
  /// A flag or page request is under way, or was stopped before its reply.
  bool inActioning() const { return _inActioning; }

  engine::Routine RequestGamePromotFlag(Text bundle, PromotPlatformType platform,
                                        Callbacks<PromotResponseBodyPromotFlag> then);
  engine::Routine RequestPromotGameList(Text bundle, PromotPlatformType platform, const ResourceTypes& types,
                                        Callbacks<PromotResponseBodyOnPromotGames> then);
  engine::Routine RequestUnPromotGameList(Text bundle, PromotPlatformType platform, int page,
                                          const ResourceTypes& types,
                                          Callbacks<PromotResponseBodyUnPromotGames> then);
  engine::Routine RequestGamePromotResources(const std::vector<PromotRequestBodyGameIDResourceType>& games,
                                             Callbacks<PromotResponseBodyPromotResources> then);
  engine::Routine RequestGameBroadcastList(Text gameId, Text lang,
                                           Callbacks<PromotResponseBodyGameBroadcasts> then);

  engine::Routine SendDisplayedEvenst(const CardIds& cards, Callbacks<> then);
  engine::Routine SendClickEvenst(const CardIds& cards, Callbacks<> then);
  engine::Routine SendGameStartEvent(Text bundle, PromotPlatformType platform, Callbacks<> then);
  engine::Routine SendGameInstalledEvent(Text gameId, Text country, Text lang, Callbacks<> then);
  engine::Routine SendGameInnerInstallOtherEvent(const ClickIds& ids, Callbacks<> then);
  engine::Routine SendGameInnerFirstClickEvent(const ClickIds& ids, Callbacks<> then);
  engine::Routine SendGameInnerEachClickEvent(const ClickIds& ids, Callbacks<> then);
  engine::Routine SendBroadcastDisplayEvent(Text gameId, Text broadcastId, Callbacks<> then);
  engine::Routine SendGameFavoriteTagEventEvent(Text gameId, const std::vector<std::string>& tagIds,
                                                Callbacks<> then);

 private:
  enum class Guarded { No, Yes };

  template <class Reply>
  engine::Routine Connect(const char* path, std::string body, Callbacks<Reply> then,
                          Guarded guarded = Guarded::No);

  bool _inActioning = false;
};

}  // namespace PromotSystem
