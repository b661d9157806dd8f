/*
 * Interprets a broadcast record from the server: which kind of content it has, whether it promotes
 * a game, and which media it needs. Media arrive as bare URLs, so resource records are built from
 * them on each call and nothing is stored.
 */
#include "promotion/net/broadcast_info.h"

#include <algorithm>

#include "engine/core/reflect.h"
#include "promotion/net/json_custom.h"

namespace PromotSystem {

RECORD(PromotResponseBroadcastInfo, FIELDS(id, content, image, video, link, sort, type, game));

bool PromotResponseBroadcastInfo::CheckContainInDisplayTypes(
    const std::vector<PromotBroadcastType>& displayTypes, PromotBroadcastType type) {
  return displayTypes.empty() || std::ranges::any_of(displayTypes, [type](PromotBroadcastType wanted) {
           return wanted == PromotBroadcastType::None || wanted == type;
         });
}

PromotResponseResourceInfo PromotResponseBroadcastInfo::GetResourceInfoFormUrl(const std::string& url,
                                                                               bool isVideo) {
  // For "a/pic.png?v=2" the path is "a/pic.png", the name "pic.png" and the id "pic". Without a
  // "?", "/" or "." the matching cut keeps the whole text, while the url field keeps its query.
  const std::string path = url.substr(0, url.find('?'));
  PromotResponseResourceInfo resource;
  resource.url = url;
  resource.resource_type = isVideo ? PromotResourceType::BroadcastVideo : PromotResourceType::BroadcastImage;
  resource.name = path.substr(path.rfind('/') + 1);
  resource.resource_id = resource.name.substr(0, resource.name.rfind('.'));
  return resource;
}

bool PromotResponseBroadcastInfo::type_bool() const { return JsonCustom::StringForceToBool(type); }

bool PromotResponseBroadcastInfo::PromotesGame() const {
  // Both tests are needed: `type` may read as true although the game came without an id.
  return type_bool() && !PromotResponseGameInfo::IsNullOrEmpty(&game);
}

PromotBroadcastType PromotResponseBroadcastInfo::CheckBroadcastType() const {
  // Picture and video count alike; a link alone still gives None.
  const bool hasMedia = !image.empty() || !video.empty();
  if (content.empty()) return hasMedia ? PromotBroadcastType::MediaOnly : PromotBroadcastType::None;
  return hasMedia ? PromotBroadcastType::TextAndMedia : PromotBroadcastType::TextOnly;
}

std::optional<PromotResponseResourceInfo> PromotResponseBroadcastInfo::imageResourceInfo() const {
  if (image.empty()) return std::nullopt;
  return GetResourceInfoFormUrl(image, false);
}

std::optional<PromotResponseResourceInfo> PromotResponseBroadcastInfo::videoResourceInfo() const {
  if (video.empty()) return std::nullopt;
  return GetResourceInfoFormUrl(video, true);
}

}  // namespace PromotSystem
