#include "promotion/net/server_connector.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/core/clock.h"
#include "engine/net/fetch.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_debug.h"
#include "promotion/net/signing.h"

namespace PromotSystem {

RECORD(PromotionSettings, FIELDS(host, app_key, app_secret, ca_file));
SETTINGS(PromotionSettings, "promotion");

namespace {

using JsonCustom::ToJson;

constexpr std::string_view kSuccessCode = "0000";
// A longer reply fails as a transport error. A thousand games, each with five media behind long signed
// addresses, come to under 3 MiB. The reply is read within one frame.
constexpr std::size_t kMaxReplyBytes = 4 << 20;

const PromotionSettings& Settings() { return engine::RunState<PromotionSettings>(); }

std::string BaseAddress() {
  const std::string& host = Settings().host;
  const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
  return "https://" + host + (hasPort ? "" : ":8090");
}

std::string GetTimeStamp() { return std::to_string(engine::RunState<engine::WallClock>().UtcMilliseconds()); }

/// The path with its signed query.
std::string SignConnectUrl(const std::string& path, const std::string& body) {
  const std::string timestamp = GetTimeStamp();
  const std::string sign = GetSign(body, timestamp, Settings().app_secret, Settings().app_key);
  return path + "?timestamp=" + timestamp + "&sign=" + sign + "&appkey=" + Settings().app_key;
}

PromotRequestBodyGameKey GameKey(const std::string& bundle, PromotPlatformType platform) {
  return {bundle, std::to_string(static_cast<int>(platform))};
}

PromotRequestBodyResourceType GameKeyAndTypes(const std::string& bundle, PromotPlatformType platform,
                                              const ResourceTypes& types) {
  return {GameKey(bundle, platform), JsonCustom::EnumIntToString(types)};
}

std::string BatchBody(const ServerConnector::CardIds& cards) {
  return ToJson(PromotEventBodyDeviceAndPromotIds{engine::TheDevice().UniqueId(), cards});
}

template <class Reply>
void Fail(const Callbacks<Reply>& then, const std::string& failInfo) {
  if (then.failure) then.failure(failInfo);
}

template <class Reply>
void HandleReply(const std::string& path, const std::string& body, const engine::WebReply& web,
                 const Callbacks<Reply>& then) {
  if (!web.error.empty()) return Fail(then, "www.Error:" + web.error + " www.Text " + web.body);
  std::optional<Reply> reply = JsonCustom::ToObject<Reply>(web.body);
  if (!reply || reply->code != kSuccessCode) {
    PromotDebug::LogError(fmt::format(
        "Fail Request:\n json:({0}). \nignoreSSLCertificate:({1}). \n error:({2}). \n Text:({3})\n", body,
        "False", web.error, web.body));
    return Fail(then, " www.Text " + web.body);
  }
  PromotDebug::Guard("End Connect:" + path + " success callback Error:", [&] {
    reply->ExplainValues();
    if (then.success) then.success(*reply);
  });
}

}  // namespace

bool ServerConnector::IsConfigured() { return !Settings().host.empty(); }

template <class Reply>
engine::Routine ServerConnector::Connect(const char* path, std::string body, Callbacks<Reply> then,
                                         Guarded guarded) {
  if (!IsConfigured()) co_return Fail(then, PromotDebug::HasDisablePromot);
  if (guarded == Guarded::Yes) {
    // The guard only reports: a stopped request never clears it, so holding back could be for ever.
    if (_inActioning) Fail(then, PromotDebug::WaitForLastOneRequest);
    _inActioning = true;
  }
  const std::string signedPath = SignConnectUrl(path, body);
  engine::Fetch fetch({.url = BaseAddress() + signedPath,
                       .json = body,
                       .caFile = Settings().ca_file,
                       .maxBytes = kMaxReplyBytes});
  co_await fetch.Done();
  if (guarded == Guarded::Yes) _inActioning = false;
  PromotDebug::Guard("Connect " + signedPath + ", Exception:",
                     [&] { HandleReply(path, body, fetch.Reply(), then); });
}

engine::Routine ServerConnector::RequestGamePromotFlag(Text bundle, PromotPlatformType platform,
                                                       Callbacks<PromotResponseBodyPromotFlag> then) {
  return Connect("/game/promote/enable", ToJson(GameKey(bundle, platform)), std::move(then), Guarded::Yes);
}

engine::Routine ServerConnector::RequestPromotGameList(Text bundle, PromotPlatformType platform,
                                                       const ResourceTypes& types,
                                                       Callbacks<PromotResponseBodyOnPromotGames> then) {
  return Connect("/game/promote/active/list", ToJson(GameKeyAndTypes(bundle, platform, types)),
                 std::move(then));
}

engine::Routine ServerConnector::RequestUnPromotGameList(Text bundle, PromotPlatformType platform, int page,
                                                         const ResourceTypes& types,
                                                         Callbacks<PromotResponseBodyUnPromotGames> then) {
  const PromotRequestBodyResourceTypeAndPage body{GameKeyAndTypes(bundle, platform, types),
                                                  std::to_string(page)};
  return Connect("/game/promote/inactive/list", ToJson(body), std::move(then), Guarded::Yes);
}

engine::Routine ServerConnector::RequestGamePromotResources(
    const std::vector<PromotRequestBodyGameIDResourceType>& games,
    Callbacks<PromotResponseBodyPromotResources> then) {
  return Connect("/game/resource/list", ToJson(PromotRequestBodyGameResourceList{games}), std::move(then));
}

engine::Routine ServerConnector::RequestGameBroadcastList(Text gameId, Text lang,
                                                          Callbacks<PromotResponseBodyGameBroadcasts> then) {
  return Connect("/game/broadcast", ToJson(PromotRequestBodyGameBroadcast{gameId, lang}), std::move(then));
}

engine::Routine ServerConnector::SendDisplayedEvenst(const CardIds& cards, Callbacks<> then) {
  return Connect("/statistic/resource/show", BatchBody(cards), std::move(then));
}

engine::Routine ServerConnector::SendClickEvenst(const CardIds& cards, Callbacks<> then) {
  return Connect("/statistic/resource/click", BatchBody(cards), std::move(then));
}

engine::Routine ServerConnector::SendGameStartEvent(Text bundle, PromotPlatformType platform,
                                                    Callbacks<> then) {
  const PromotEventBodyClientDevice body{GameKey(bundle, platform), engine::TheDevice().UniqueId()};
  return Connect("/statistic/game/start", ToJson(body), std::move(then));
}

engine::Routine ServerConnector::SendGameInstalledEvent(Text gameId, Text country, Text lang,
                                                        Callbacks<> then) {
  return Connect("/statistic/game/install", ToJson(PromotEventBodyGameInstallStart{gameId, country, lang}),
                 std::move(then));
}

engine::Routine ServerConnector::SendGameInnerInstallOtherEvent(const ClickIds& ids, Callbacks<> then) {
  return Connect("/statistic/game/innerinstall", ToJson(ids), std::move(then));
}

engine::Routine ServerConnector::SendGameInnerFirstClickEvent(const ClickIds& ids, Callbacks<> then) {
  return Connect("/statistic/game/innerfirstclick", ToJson(ids), std::move(then));
}

engine::Routine ServerConnector::SendGameInnerEachClickEvent(const ClickIds& ids, Callbacks<> then) {
  return Connect("/statistic/game/inneratclick", ToJson(ids), std::move(then));
}

engine::Routine ServerConnector::SendBroadcastDisplayEvent(Text gameId, Text broadcastId, Callbacks<> then) {
  return Connect("/statistic/game/broadcast/show",
                 ToJson(PromotEventBodyBroadcastDisplayIds{gameId, broadcastId}), std::move(then));
}

engine::Routine ServerConnector::SendGameFavoriteTagEventEvent(Text gameId,
                                                               const std::vector<std::string>& tagIds,
                                                               Callbacks<> then) {
  return Connect("/statistic/game/favorite", ToJson(PromotEventBodyGameFavorite{gameId, tagIds}),
                 std::move(then));
}

}  // namespace PromotSystem
