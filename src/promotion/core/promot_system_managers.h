#pragma once

#include <string>

#include "engine/core/component.h"
#include "promotion/core/broadcasts.h"
#include "promotion/core/click_reports.h"
#include "promotion/core/download_queue.h"
#include "promotion/core/game_pages.h"
#include "promotion/core/promoted_games.h"
#include "promotion/core/server_flags.h"
#include "promotion/core/statistics.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/house_views.h"

namespace PromotSystem {

/// The cross-promotion service. It lasts for the run, and its parts make their requests as its routines.
class PromotSystemManagers : public engine::Component {
 public:
  bool debugFlag = false;
  bool simulateInstallInEditor = false;  ///< on a desktop, games count as installed at random
  float simulateInstallPercent = 0.25f;
  bool _cullInstalledGames = true;
  bool _cullEmptyOfferWallReward = true;

  // The media that are asked for with each list.
  ResourceTypes promotListResourceTypes;
  ResourceTypes unPromotResourceTypes = {PromotResourceType::Icon};
  // The media that a game needs for each use.
  ResourceTypes promotListReplaceRequireResourceTypes;
  ResourceTypes promotBannerResourceTypes = {PromotResourceType::Icon};
  ResourceTypes promotInterstitialResourceTypes;
  ResourceTypes promotFullScreenInterstitialResourceTypes;
  ResourceTypes promotVideoResourceTypes;

  int preLoadPromotInterstitialResourceCount = 5;  ///< games of a list whose large media are fetched
  float autoFreshResourceTypeTimeInterval = 10;    ///< unscaled seconds
  float minSendEventOffsetTime = 60;               ///< unscaled seconds between two sends of one queue
  int maxResourceLoading = 5;                      ///< downloads at once; 0 or less is no limit
  int failReconnectDelay = 10;                     ///< game seconds
  int maxVideoCacheResourceCount = 10;
  int maxImageCacheResourceCount = 200;
  std::string expireErrorCode = "403";
  std::string expireErrorKeyWord = "<Expires>";
  int maxExpiresResourceUrlCount = 0;  ///< expired media addresses after which the lists are fetched anew

  ServerConnector server;
  ServerFlags flags{*this};
  PromotedGames games{*this};
  GamePages pages{*this};
  Broadcasts broadcasts{*this};
  DownloadQueue downloads{*this};
  Statistics statistics{*this};
  ClickReports clicks{*this};
  HouseViews views{*this};

  /// Made from its template on first use; empty once it has been destroyed.
  static engine::Ref<PromotSystemManagers> Instance();
  static std::string GetTargetName() { return "PromotSystemManagers"; }
  static float NowTime();

  /// The start of everything: asks the server for its flags, and then for the rest.
  void Init(const std::string& locationZone, const std::string& deviceLanguage);
  /// Starts over. Without `forceClearAll` the flags, the broadcasts and the downloaded media stay.
  void Init(bool forceClearAll = true);

  const std::string& bundle();
  void SetBundle(std::string value) { _bundle = std::move(value); }
  PromotPlatformType platform();
  void SetPlatform(PromotPlatformType value) { _platform = value; }
  const std::string& country() const { return _country; }
  const std::string& lang() const { return _lang; }
  /// Logs that the request lacks them when country and language have not been given.
  bool RequireCountryAndLang(const std::string& request) const;

  bool cullInstalledGames() const { return _cullInstalledGames; }
  void SetCullInstallFlag(bool value);
  bool cullEmptyOfferWallReward() const { return _cullEmptyOfferWallReward; }
  void SetCullEmptyOfferWallReward(bool value);

  bool IsInstalled(const std::string& gameUrl);
  /// Takes the games that have been installed meanwhile out of every list and broadcast.
  void CheckAndRemoveInstallGames();

  /// Logs an error for each kept reply that does not survive being written as JSON and read back.
  void TestMsgJsonConvert() const;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnAppFocus(bool focused) override;
  void Reset(bool forceClearAll);
  void CheckSceneChange();

  std::string _bundle;
  PromotPlatformType _platform = PromotPlatformType::Unknown;
  bool hasSetCountryAndLang = false;
  std::string _country = unknownCountryOrLang;
  std::string _lang = unknownCountryOrLang;
  std::string nowLoadScene;

  static constexpr const char* unknownCountryOrLang = "Unknown";
};

}  // namespace PromotSystem
