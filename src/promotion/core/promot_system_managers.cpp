/*
 * Runs the promotion service as one lasting component that starts, resets and ticks its parts. The
 * Init with two arguments records country and language and then makes a full restart, which
 * requests the flags alone; the handler of a successful flag reply goes on to the game list and
 * the broadcasts. A partial restart keeps the flags, so it requests those two directly. Every
 * frame checks for a scene change and gives the games, statistics and clicks their turn to do work
 * that has fallen due.
 */
#include "promotion/core/promot_system_managers.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_orientation_manager.h"
#include "promotion/platform/promot_platform.h"
#include "shell/util/singletons.h"

namespace PromotSystem {

COMPONENT(PromotSystemManagers, engine::Component,
          FIELDS(debugFlag, simulateInstallInEditor, simulateInstallPercent, _cullInstalledGames,
                 _cullEmptyOfferWallReward, promotListResourceTypes, unPromotResourceTypes,
                 promotListReplaceRequireResourceTypes, promotBannerResourceTypes,
                 promotInterstitialResourceTypes, promotFullScreenInterstitialResourceTypes,
                 promotVideoResourceTypes, preLoadPromotInterstitialResourceCount,
                 autoFreshResourceTypeTimeInterval, minSendEventOffsetTime, maxResourceLoading,
                 failReconnectDelay, maxVideoCacheResourceCount, maxImageCacheResourceCount, expireErrorCode,
                 expireErrorKeyWord, maxExpiresResourceUrlCount),
          METHODS(SetCullInstallFlag, TestMsgJsonConvert));

engine::Ref<PromotSystemManagers> PromotSystemManagers::Instance() {
  return shell::TemplateSingleton<PromotSystemManagers>(GetTargetName());
}

// Unscaled time, so waits measured with it go on while the game's own time is slowed or paused.
float PromotSystemManagers::NowTime() { return static_cast<float>(engine::Time().unscaled); }

void PromotSystemManagers::OnCreated() {
  PromotDebug::SetDebug(debugFlag);
  object->KeepAcrossScenes();
  PromotOrientationManager::Instance();  // early, so that it remembers the game's own setting
}

void PromotSystemManagers::Init(const std::string& locationZone, const std::string& deviceLanguage) {
  PromotDebug::Log(GetTargetName() +
                   fmt::format(".Init. locationZone:({0}), deviceLanguage:({1}), hasSetCountryAndLang:({2})",
                               locationZone, deviceLanguage, engine::ToText(hasSetCountryAndLang)));
  // Set even when both texts are empty: they then become "Unknown", and RequireCountryAndLang
  // still lets requests through. Spaces are taken out, so "en US" is kept as "enUS".
  hasSetCountryAndLang = true;
  _country = locationZone.empty() ? unknownCountryOrLang : engine::ReplaceAll(locationZone, " ", "");
  _lang = deviceLanguage.empty() ? unknownCountryOrLang : engine::ReplaceAll(deviceLanguage, " ", "");
  Init();
}

// The reset comes before the check for a configured server, so without one the old state is still
// cleared and nothing is requested. The game list is not requested here after a full reset,
// because the flags that permit it have just been cleared.
void PromotSystemManagers::Init(bool forceClearAll) {
  Reset(forceClearAll);
  if (!ServerConnector::IsConfigured()) return;
  if (forceClearAll) {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
    flags.RequestPromotFlagFromServer();
  } else {
    games.RequestPromotListFromServer();
    broadcasts.RequestPromotBroadcastsFromServer();
  }
}

void PromotSystemManagers::Reset(bool forceClearAll) {
  // The routines stop first, so that no request of the previous run can deliver its reply into
  // state that is being cleared below.
  StopRoutines();
  PromotPlatform::ClearCacheInstalledInfos();
  if (forceClearAll) {
    flags.Reset();
    broadcasts.Reset();
  }
  games.Reset();
  pages.Reset();
  downloads.Reset(forceClearAll);
  statistics.Reset();
  views.Reset();
  clicks.RequeueStopped();
}

void PromotSystemManagers::OnFrame() {
  // Fills the remembered instance only while it is empty, so one that is already there is not
  // replaced.
  if (auto& instance = engine::Remembered<PromotSystemManagers>(); !instance) instance = this;
  CheckSceneChange();
  games.CheckAutoFreshResourceReadyGameList();
  statistics.CheckAutoSendDelayEvents();
  clicks.SendDueReports();
}

void PromotSystemManagers::OnAppFocus(bool focused) {
  if (focused) clicks.CheckSendInnerInstallOtherEvent();
}

void PromotSystemManagers::CheckSceneChange() {
  // The first call adopts the current scene, so starting up does not count as a change. After a
  // change the new name is stored by CheckAndRemoveInstallGames; without that, the work below
  // would be repeated every frame.
  if (nowLoadScene.empty()) nowLoadScene = engine::SceneName();
  if (nowLoadScene == engine::SceneName()) return;
  CheckAndRemoveInstallGames();
  clicks.CheckSendInnerInstallOtherEvent();
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
  // Stored before the early return, so the scene change is also marked as handled when culling is
  // off.
  nowLoadScene = engine::SceneName();
  if (!cullInstalledGames()) return;
  // The broadcasts go first because RemoveInstalledGames switches the simulated installs off and
  // can restart the service through Init(false).
  broadcasts.CullInstallBroadcastGame();
  games.RemoveInstalledGames();
}

bool PromotSystemManagers::IsInstalled(const std::string& gameUrl) {
  return PromotPlatform::IsInstalled(platform(), gameUrl,
                                     simulateInstallInEditor ? simulateInstallPercent : 0);
}

const std::string& PromotSystemManagers::bundle() {
  // Read from the device on first use unless SetBundle has given a value; setting an empty text
  // brings the device's own id back.
  if (_bundle.empty()) _bundle = engine::TheDevice().applicationId;
  return _bundle;
}

PromotPlatformType PromotSystemManagers::platform() {
  // Unknown doubles as "not detected yet", so a detection that yields Unknown is tried again on
  // the next call, while another result is kept.
  if (_platform == PromotPlatformType::Unknown) _platform = PromotPlatform::DetectPromotPlayformType();
  return _platform;
}

bool PromotSystemManagers::RequireCountryAndLang(const std::string& request) const {
  PromotDebug::PrintMessage(
      fmt::format("{}. hasSetCountryAndLang({}). ", request, engine::ToText(hasSetCountryAndLang)));
  if (!hasSetCountryAndLang) {
    PromotDebug::LogError("Require  Call  SetCountryAndLang Method to set require infos. before call " +
                          request);
  }
  return hasSetCountryAndLang;
}

void PromotSystemManagers::SetCullInstallFlag(bool value) {
  PromotDebug::PrintMessage("Change cullInstalledGames from :" + engine::ToText(_cullInstalledGames) +
                            " -> To " + engine::ToText(value));
  _cullInstalledGames = value;
}

void PromotSystemManagers::SetCullEmptyOfferWallReward(bool value) {
  PromotDebug::PrintMessage("Change _cullEmptyOfferWallReward from :" +
                            engine::ToText(_cullEmptyOfferWallReward) + " -> To " + engine::ToText(value));
  _cullEmptyOfferWallReward = value;
}

void PromotSystemManagers::TestMsgJsonConvert() const {
  JsonCustom::TestJson(flags.promotFlag);
  JsonCustom::TestJson(games.promotGamesInfo);
  JsonCustom::TestJson(pages.unPromotGames);
  JsonCustom::TestJson(broadcasts.promotBroadcasts());
}

}  // namespace PromotSystem
