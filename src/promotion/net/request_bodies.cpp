#include "promotion/net/request_bodies.h"

#include "engine/core/reflect.h"

namespace PromotSystem {

RECORD(PromotRequestBodyGameKey, FIELDS(bundle, platform));
DERIVED_RECORD(PromotRequestBodyResourceType, PromotRequestBodyGameKey, FIELDS(resource_type));
DERIVED_RECORD(PromotRequestBodyResourceTypeAndPage, PromotRequestBodyResourceType, FIELDS(page));
RECORD(PromotRequestBodyGameIDResourceType, FIELDS(game_id, resource_type));
RECORD(PromotRequestBodyGameResourceList, FIELDS(game_ids));
RECORD(PromotRequestBodyGameBroadcast, FIELDS(game_id, lang));

RECORD(PromotEventBodyPromotIDs, FIELDS(game_id, resource_ids));
RECORD(PromotEventBodyDeviceAndPromotIds, FIELDS(device_id, info));
DERIVED_RECORD(PromotEventBodyClientDevice, PromotRequestBodyGameKey, FIELDS(device_id));
RECORD(PromotEventBodyGameInstallStart, FIELDS(game_id, country, lang));
RECORD(PromotEventBodyGameInnerInstallClick,
       FIELDS(game_id, promot_account_id, promot_game_id, promot_broadcast_id));
RECORD(PromotEventBodyBroadcastDisplayIds, FIELDS(game_id, promot_broadcast_id));
RECORD(PromotEventBodyGameFavorite, FIELDS(game_id, tags));

}  // namespace PromotSystem
