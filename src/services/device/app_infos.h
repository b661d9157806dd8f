#pragma once

#include <string>

#include "engine/core/component.h"

namespace services {

/// The game's own store page, and whether the player is done with being asked for a rating.
class AppInfos : public engine::Component {
 public:
  std::string appMarkDetailUrl;  ///< empty derives the page from the app's id
  std::string AndroidBundleID;
  std::string iOSAppID;
  std::string ratemePrefsKey = "ratemeDisabled";

  static std::string GetBundleIdentifier();
  static std::string GetCurrentSceneName();

  bool IsRatemeDisabled() const;
  void SetRatemeDisabled(bool disabled);
  void ResetRateme() { SetRatemeDisabled(false); }
  void ShowGameRatePage();
  std::string GetGameMarketUrl();
};

/// The publisher's pages in the store and on two social networks.
class PublisherInfos : public engine::Component {
 public:
  std::string publisherSupportEmail;
  std::string publisherMarkDetailUrl;  ///< empty derives the page from the id, or else from the name
  std::string AndroidPublisherID;
  std::string AndroidPublisherName;
  std::string iOSPubliserID;
  std::string facebookWebsiteLink;
  std::string twitterWebsiteLink;

  void GoToPublisherPage() const;
  void OpenFacebookWebsite() const;
  void OpenTwitterWebsite() const;
  std::string PublisherPage() const;
};

/// Makes the button on its object open an address; a page of the store opens in the store's app.
class OpenApp : public engine::Component {
 public:
  std::string url;

  void OpenApplication() const;

 private:
  void OnFirstFrame() override;
};

}  // namespace services
