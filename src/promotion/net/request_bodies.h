#pragma once

#include <string>
#include <vector>

namespace PromotSystem {

// What is sent to the promotion server. Field names are the JSON keys, and numbers go as decimal text.

/// Names the running app.
struct PromotRequestBodyGameKey {
  std::string bundle;
  std::string platform;
};

/// Asks for games with media of these types.
struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
  std::vector<std::string> resource_type;
};

/// Asks for one page of games, counted from 1.
struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
  std::string page;
};

/// The media wanted for one game.
struct PromotRequestBodyGameIDResourceType {
  std::string game_id;
  std::vector<std::string> resource_type;
};

/// Asks for the media of several games.
struct PromotRequestBodyGameResourceList {
  std::vector<PromotRequestBodyGameIDResourceType> game_ids;
};

/// Asks for the running app's broadcasts.
struct PromotRequestBodyGameBroadcast {
  std::string game_id;
  std::string lang;
};

/// One impression or click: a game, and the media its card showed.
struct PromotEventBodyPromotIDs {
  std::string game_id;
  std::vector<std::string> resource_ids;
};

/// A batch of impressions or clicks.
struct PromotEventBodyDeviceAndPromotIds {
  std::string device_id;
  std::vector<PromotEventBodyPromotIDs> info;
};

/// The app has started on this device.
struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
  std::string device_id;
};

/// The app has been installed.
struct PromotEventBodyGameInstallStart {
  std::string game_id;
  std::string country;
  std::string lang;
};

/// A tap on a game or a broadcast, or the install that followed it. An id that does not apply is "".
struct PromotEventBodyGameInnerInstallClick {
  std::string game_id;
  std::string promot_account_id;
  std::string promot_game_id;
  std::string promot_broadcast_id;
};

/// A broadcast was shown.
struct PromotEventBodyBroadcastDisplayIds {
  std::string game_id;
  std::string promot_broadcast_id;
};

/// The tags of a tapped game.
struct PromotEventBodyGameFavorite {
  std::string game_id;
  std::vector<std::string> tags;
};

}  // namespace PromotSystem
