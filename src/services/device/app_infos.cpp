/*
 * Works out store and publisher addresses and opens them, and keeps the flag that ends rating
 * requests. An address set on the component wins; otherwise one is built from an id or a name.
 * OpenApp converts between web and store-app forms of a link according to the platform. Both the
 * publisher page and OpenApp depend on the configured web root and have a path for when it is
 * empty.
 */
#include "services/device/app_infos.h"

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/platform/promot_url_keys.h"
#include "shell/scenes/scene_loading.h"

namespace services {

namespace PromotPlatform = PromotSystem::PromotPlatform;

COMPONENT(AppInfos, engine::Component, FIELDS(appMarkDetailUrl, AndroidBundleID, iOSAppID, ratemePrefsKey),
          METHODS(ResetRateme, ShowGameRatePage));
COMPONENT(PublisherInfos, engine::Component,
          FIELDS(publisherSupportEmail, publisherMarkDetailUrl, AndroidPublisherID, AndroidPublisherName,
                 iOSPubliserID, facebookWebsiteLink, twitterWebsiteLink),
          METHODS(GoToPublisherPage, OpenFacebookWebsite, OpenTwitterWebsite));
COMPONENT(OpenApp, engine::Component, FIELDS(url), METHODS(OpenApplication));

namespace {

/// Empty while the store's host is not set.
std::string StoreWebRoot() {
  // Asks for the Android keys whatever the running platform is.
  return PromotSystem::PromotUrlKeys::GetPromotUrlKeys(PromotSystem::PromotPlatformType::Android)
      ->browerUrlStart;
}

}  // namespace

std::string AppInfos::GetBundleIdentifier() { return engine::TheDevice().applicationId; }

std::string AppInfos::GetCurrentSceneName() { return shell::SceneLoading::GetCurrentSceneName(); }

bool AppInfos::IsRatemeDisabled() const { return engine::Prefs().GetFlag(ratemePrefsKey); }

void AppInfos::SetRatemeDisabled(bool disabled) { engine::Prefs().SetFlag(ratemePrefsKey, disabled); }

void AppInfos::ShowGameRatePage() {
  // The flag is set before the page opens, so asking stops once the player has been sent there,
  // whether or not a rating follows.
  SetRatemeDisabled(true);
  PromotPlatform::OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
  std::string page = appMarkDetailUrl;
  if (page.empty()) {
    // Overwrites AndroidBundleID with the running app's id, which is why this getter is not const.
    // With appMarkDetailUrl set, the field is left as it was.
    AndroidBundleID = GetBundleIdentifier();
    page = "market://details?id=" + AndroidBundleID;
  }
  engine::LogInfo("app Page:{}", page);
  return page;
}

void PublisherInfos::GoToPublisherPage() const {
  const std::string page = PublisherPage();
  engine::LogInfo("Publisher Page:{}", page);
  PromotPlatform::OpenMarketPage(page);
}

std::string PublisherInfos::PublisherPage() const {
  if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
  const std::string root = StoreWebRoot();
  if (!AndroidPublisherID.empty() && !root.empty()) return root + "dev?id=" + AndroidPublisherID;
  return "market://search?q=pub:" + AndroidPublisherName;
}

void PublisherInfos::OpenFacebookWebsite() const { engine::TheDevice().OpenAddress(facebookWebsiteLink); }

void PublisherInfos::OpenTwitterWebsite() const { engine::TheDevice().OpenAddress(twitterWebsiteLink); }

void OpenApp::OnFirstFrame() {
  // Needs a button on the same object, as the result of Get is used untested.
  Get<engine::Button>()->onClick.Listen(this, [this] { OpenApplication(); });
}

// A desktop has no store app, so there a store link becomes the web page and not the other way round.
void OpenApp::OpenApplication() const {
  const std::string root = StoreWebRoot();
  std::string address = url;
  // With no root there is nothing to search for or to put in, so the address is opened as it
  // stands.
  if (!root.empty()) {
    if (!url.starts_with("market")) address = engine::ReplaceAll(url, root, "market://");
    if (PromotPlatform::IsDesktop()) address = engine::ReplaceAll(address, "market://", root);
  }
  engine::TheDevice().OpenAddress(address);
}

}  // namespace services
