#pragma once

#include <optional>
#include <string>
#include <vector>

#include "promotion/net/game_info.h"

namespace PromotSystem {

/// A message from the server: text, a picture or a video, and perhaps a game that it promotes.
struct PromotResponseBroadcastInfo {
  std::string id;
  std::string content;
  std::string image;
  std::string video;
  std::string link;
  int sort = 0;
  std::string type;                        ///< reads as true when a game is promoted
  PromotResponseGameInfoAndResource game;  ///< without a `game_id` when the server sent none

  /// No types, or `None` among them, lets every type through.
  static bool CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes,
                                         PromotBroadcastType type);
  static PromotResponseResourceInfo GetResourceInfoFormUrl(const std::string& url, bool isVideo);

  bool type_bool() const;
  bool PromotesGame() const;
  PromotBroadcastType CheckBroadcastType() const;
  std::optional<PromotResponseResourceInfo> imageResourceInfo() const;
  std::optional<PromotResponseResourceInfo> videoResourceInfo() const;
};

}  // namespace PromotSystem
