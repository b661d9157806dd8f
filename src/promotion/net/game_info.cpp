/*
 * Holds the logic of the game and media records: cache file names, display texts, and searching
 * and filtering of lists. ShareGames turns the plain records of a reply into shared ones, and the
 * list functions then work on those. Media are looked up by type through GetResource, on which the
 * filtering of whole games also rests.
 */
#include "promotion/net/game_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/reflect.h"
#include "engine/core/text.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

RECORD(PromotResponseResourceInfo, FIELDS(resource_id, resource_type, name, size, md5, url));
RECORD(PromotResponseGameIDResource, FIELDS(resources, game_id));
RECORD(PromotResponseGameTagInfo, FIELDS(tag_id, name));
RECORD(PromotResponseGameInfoAndResource, FIELDS(name, game_id, gtoken, gtoken_desc, price, url, interstitial,
                                                 install, rating_value, rating_count, resources, tags));

std::string PromotResponseResourceInfo::GetCacheFileName() const {
  if (name.empty()) return "";
  const std::size_t dot = name.rfind('.');
  // With an id, only the extension is taken from the name: type 101, id "pic" and name "pic.png"
  // give "101_pic.png". Without an id or a dot the whole name is appended, so type 0, id "7" and
  // name "logo" give "0_7logo".
  const bool extensionOnly = !resource_id.empty() && dot != std::string::npos;
  return fmt::format("{}_{}{}", static_cast<int>(resource_type), resource_id,
                     extensionOnly ? name.substr(dot) : name);
}

std::string PromotResponseResourceInfo::ToString() const {
  return fmt::format("({0},{1},{2})", resource_id, engine::EnumName(resource_type), url);
}

std::string PromotResponseResourceInfo::Info() const {
  return fmt::format("({0},{1},{2},{3},{4})", name, size, engine::EnumName(resource_type), GetCacheFileName(),
                     url);
}

// The result points into `resources`, so it is valid only while that list is unchanged. An empty
// list is logged even when logTargetTypeError is false.
const PromotResponseResourceInfo* PromotResponseResourceInfoList::GetResource(PromotResourceType type,
                                                                              bool logTargetTypeError) const {
  const auto found = std::ranges::find(resources, type, &PromotResponseResourceInfo::resource_type);
  if (found != resources.end()) return &*found;
  if (resources.empty()) {
    PromotDebug::PrintMessage(fmt::format(" Empty Resource List, Require {}", engine::EnumName(type)));
  } else if (logTargetTypeError) {
    PromotDebug::PrintMessage(fmt::format(" Not Find Target Resource type {}", engine::EnumName(type)));
  }
  return nullptr;
}

bool PromotResponseResourceInfoList::ContainTargetResourceTypes(const ResourceTypes& types) const {
  // Stops at the first missing type. An empty list of types is satisfied by any game, so culling
  // with it removes nothing.
  return std::ranges::all_of(types, [this](PromotResourceType type) { return GetResource(type, true); });
}

std::string PromotResponseGameIDResource::ToString() const {
  return fmt::format("game_id: {} {}", game_id, resources.size());
}

std::string PromotResponseGameInfo::GetRatingValueShowString() const {
  return fmt::format("({:.1f})", rating_value);
}

std::string PromotResponseGameInfo::GetRatingCountShowString() const {
  return rating_count.empty() ? "" : "(" + rating_count + ")";
}

std::string PromotResponseGameInfo::GetInstallCountShowString() const {
  if (install.empty()) return "";
  // Shows the lower end of a range: "10 - 50" gives "(10)", and "500" without a dash gives
  // "(500)".
  const std::size_t dash = install.find('-');
  const std::string_view count = install;
  return fmt::format("({0})", dash == std::string::npos ? count : engine::Trim(count.substr(0, dash)));
}

std::string PromotResponseGameInfo::ToString() const {
  return fmt::format("id:({0}), name:({1}), url:({2}), interstitial:({3})", game_id, name, url,
                     engine::ToText(interstitial));
}

std::vector<std::string> PromotResponseGameInfoAndResource::GetTagIds() const {
  std::vector<std::string> ids;
  for (const PromotResponseGameTagInfo& tag : tags) ids.push_back(tag.tag_id);
  return ids;
}

void PromotResponseGameInfoAndResource::CheckAndFixNullError() {
  // Store names can arrive with an escaped ampersand, which would otherwise be shown literally; no
  // other escape is converted.
  name = engine::ReplaceAll(name, "&amp;", "&");
}

std::string PromotResponseGameInfoAndResource::ToString() const {
  return fmt::format("{0}, resourceCount:({1}), tagCount:({2})", PromotResponseGameInfo::ToString(),
                     resources.size(), tags.size());
}

GameList ShareGames(const std::vector<PromotResponseGameInfoAndResource>& games) {
  GameList shared;
  // Each record is copied, so later changes to a shared game do not reach the reply it came from.
  for (const auto& game : games) shared.push_back(std::make_shared<PromotResponseGameInfoAndResource>(game));
  return shared;
}

int FindGameInfoListIndex(const GameList& games, const std::string& gameId) {
  // The id is read through each shared pointer, so the list must not hold a null. Of games with
  // the same id, the first is found.
  const auto found = std::ranges::find(games, gameId, &PromotResponseGameInfo::game_id);
  return found == games.end() ? -1 : static_cast<int>(found - games.begin());
}

void CullUnMatchResourceTypesGameList(GameList& games, const ResourceTypes& types) {
  // Keeps the order of the remaining games. A dropped game lives on if something else still shares
  // it.
  std::erase_if(games, [&](const GamePtr& game) { return !game->ContainTargetResourceTypes(types); });
}

}  // namespace PromotSystem
