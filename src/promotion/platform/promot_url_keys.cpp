/*
 * Takes store links apart and puts them together again in another form. `GetPromotUrlKeys` fills
 * in the fixed parts for one store, using hosts from the settings; `Parse` finds which of those
 * parts a link contains and splits off the id behind it; `CheckTargetUrl` then joins a new root,
 * the matching header and that id. A link that can't be parsed or rebuilt comes back as it was.
 */
#include "promotion/platform/promot_url_keys.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/store_settings.h"

namespace PromotSystem {

RECORD(StoreSettings, FIELDS(android_host, ios_host));
SETTINGS(StoreSettings, "stores");

namespace {

enum class Target { App, PublisherName, PublisherId };

struct Link {
  Target target;
  std::string id;
};

std::string Root(const char* scheme, const std::string& host, const char* path) {
  return host.empty() ? "" : scheme + host + path;
}

std::optional<Link> Parse(const PromotUrlKeys& keys, const std::string& url) {
  if (url.empty()) {
    PromotDebug::LogError("Empty appOrPublisherUrl");
    return std::nullopt;
  }
  // The first header in this order that fits wins, wherever it stands in the link. The pairs refer
  // to the strings in `keys` and copy none of them.
  const std::pair<const std::string&, Target> headers[] = {
      {keys.appUrlIdHeader, Target::App},
      {keys.publisherBrowerUrlNameHeader, Target::PublisherName},
      {keys.publisherAppStoreUrlNameHeader, Target::PublisherName},
      {keys.publisherUrlIdHeader, Target::PublisherId},
  };
  const std::string lowered = engine::ToLower(url);
  for (const auto& [header, target] : headers) {
    const std::size_t at = lowered.rfind(header);
    // At least one character must follow the header, so a link that ends in `details?id=` is not
    // taken for an app.
    if (!header.empty() && at != std::string::npos && at + header.size() < url.size()) {
      return Link{target, url.substr(at + header.size())};
    }
  }
  PromotDebug::PrintMessage("Unknown Type Url:  " + url + " --> with : " + keys.ToString());
  return std::nullopt;
}

const std::string& Header(const PromotUrlKeys& keys, Target target, bool browserForm) {
  if (target == Target::App) return keys.appUrlIdHeader;
  if (target == Target::PublisherId) return keys.publisherUrlIdHeader;
  // Only a publisher's name has a different header in each form: on Android `developer?id=` for
  // the browser and `search?q=pub:` for the store app.
  return browserForm ? keys.publisherBrowerUrlNameHeader : keys.publisherAppStoreUrlNameHeader;
}

}  // namespace

std::optional<PromotUrlKeys> PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platform) {
  const auto& stores = engine::RunState<StoreSettings>();
  if (platform == PromotPlatformType::Android) {
    return PromotUrlKeys{.platformType = platform,
                         .appUrlIdHeader = "details?id=",
                         .publisherUrlIdHeader = "dev?id=",
                         .publisherAppStoreUrlNameHeader = "search?q=pub:",
                         .publisherBrowerUrlNameHeader = "developer?id=",
                         .appStoreUrlStart = "market://",
                         .browerUrlStart = Root("https://", stores.android_host, "/store/apps/")};
  }
  if (platform == PromotPlatformType::IOS) {
    return PromotUrlKeys{.platformType = platform,
                         .appUrlIdHeader = "app/id",
                         .publisherUrlIdHeader = "developer/id",
                         .publisherAppStoreUrlNameHeader = "",
                         .publisherBrowerUrlNameHeader = "",
                         .appStoreUrlStart = Root("itms://", stores.ios_host, "/"),
                         .browerUrlStart = Root("https://", stores.ios_host, "/")};
  }
  PromotDebug::PrintMessage(fmt::format("Didn't find {} url keys configure", engine::EnumName(platform)));
  return std::nullopt;
}

std::string PromotUrlKeys::GetTargetId(const std::string& url) const {
  const std::optional<Link> link = Parse(*this, url);
  return link ? link->id : url;
}

std::string PromotUrlKeys::CheckTargetUrl(const std::string& url, bool browserForm) const {
  const std::optional<Link> link = Parse(*this, url);
  if (!link) return url;
  // Android's store app has no page for a publisher's number.
  const bool webOnly = link->target == Target::PublisherId && platformType == PromotPlatformType::Android;
  // An Android `dev?id=42` therefore gets the web root even on a phone. Everything ahead of the
  // header is replaced, so on iOS a country part before `app/id7` is dropped.
  const std::string& root = browserForm || webOnly ? browerUrlStart : appStoreUrlStart;
  return root.empty() ? url : root + Header(*this, link->target, browserForm) + link->id;
}

std::string PromotUrlKeys::ToString() const {
  return fmt::format("[{0}, {1}, {2}, {3}, {4}]", engine::EnumName(platformType), appUrlIdHeader,
                     publisherUrlIdHeader, publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

}  // namespace PromotSystem
