#pragma once

#include <memory>
#include <string>
#include <vector>

#include "promotion/net/promot_enums.h"

namespace PromotSystem {

using ResourceTypes = std::vector<PromotResourceType>;

/// One downloadable picture or video.
struct PromotResponseResourceInfo {
  std::string resource_id;
  PromotResourceType resource_type = PromotResourceType::Icon;
  std::string name;
  std::string size;
  std::string md5;  ///< lower-case; empty accepts any bytes
  std::string url;

  /// "" for a medium without a name. Server text: the cache checks it before use.
  std::string GetCacheFileName() const;
  std::string ToString() const;
  std::string Info() const;
};

/// The media of one game.
struct PromotResponseResourceInfoList {
  std::vector<PromotResponseResourceInfo> resources;

  /// The first medium of the type, or null.
  const PromotResponseResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const;
  /// Logs the first type that is missing.
  bool ContainTargetResourceTypes(const ResourceTypes& types) const;
};

/// The media of a game that is about to be promoted.
struct PromotResponseGameIDResource : PromotResponseResourceInfoList {
  std::string game_id;

  std::string ToString() const;
};

/// A genre or theme of a game.
struct PromotResponseGameTagInfo {
  std::string tag_id;
  std::string name;
};

/// One of the maker's games.
struct PromotResponseGameInfo {
  std::string name;
  std::string game_id;
  std::string gtoken;       ///< the offer wall's reward
  std::string gtoken_desc;  ///< what the offer wall asks for it
  std::string price;
  std::string url;  ///< store link
  bool interstitial = false;
  std::string install;     ///< a count, or two joined by "-"
  float rating_value = 0;  ///< 0 to 5
  std::string rating_count;

  static bool IsNullOrEmpty(const PromotResponseGameInfo* game) { return !game || game->game_id.empty(); }

  bool IsFreeDownload() const { return price.empty(); }
  std::string GetRatingValueShowString() const;
  std::string GetRatingCountShowString() const;
  std::string GetInstallCountShowString() const;
  std::string ToString() const;
};

/// A game with its media and tags.
struct PromotResponseGameInfoAndResource : PromotResponseGameInfo, PromotResponseResourceInfoList {
  std::vector<PromotResponseGameTagInfo> tags;

  std::vector<std::string> GetTagIds() const;
  void CheckAndFixNullError();
  std::string ToString() const;
};

/// The manager and the views share one record of each game.
using GamePtr = std::shared_ptr<PromotResponseGameInfoAndResource>;
using GameList = std::vector<GamePtr>;

GameList ShareGames(const std::vector<PromotResponseGameInfoAndResource>& games);
/// -1 when the list has no such game.
int FindGameInfoListIndex(const GameList& games, const std::string& gameId);
/// Drops the games that lack a medium of any of the types.
void CullUnMatchResourceTypesGameList(GameList& games, const ResourceTypes& types);

}  // namespace PromotSystem
