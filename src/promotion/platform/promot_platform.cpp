/*
 * Rewrites store links for the machine the game runs on, opens them, and answers whether a game is
 * installed. A link goes through the platform's `PromotUrlKeys`, which give its web form on a
 * desktop and otherwise, where there is one, its store-app form, and the result is handed to the
 * device. Install questions look first in a set kept for the run, then go to a random draw or to
 * the device.
 */
#include "promotion/platform/promot_platform.h"

#include <set>

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_url_keys.h"

namespace PromotSystem::PromotPlatform {
namespace {

using System = engine::Device::System;

struct InstalledLinks {
  std::set<std::pair<PromotPlatformType, std::string>> cacheInstalledInfos;
};

bool SimulateInstalled(const std::string& gameUrl, float share) {
  // A share of 0.25 passes on a draw of 0.2 and fails on one of 0.25, so a share of 0 passes on no
  // draw from 0 upwards.
  if (share <= engine::Random().Value()) return false;
  PromotDebug::PrintMessage(fmt::format("Simulate ({0}) is Installed", gameUrl));
  return true;
}

bool AskDevice(PromotPlatformType platform, const std::string& gameUrl) {
  if (platform != PromotPlatformType::Android) {
    PromotDebug::LogError(
        fmt::format("didn't integrate IsInstalled method of Platform:({0})", engine::EnumName(platform)));
    return false;
  }
  const std::string id = GetTargetId(gameUrl, platform);
  // The id still carries any further parameters, and the device knows only the bare package:
  // `com.a.b&hl=en` is cut to `com.a.b`. With neither sign in it, the whole id is kept.
  const std::string package = id.substr(0, id.find_first_of("&#"));
  if (package.empty()) {
    PromotDebug::LogError("Empty Bundle");
    return false;
  }
  if (!engine::TheDevice().IsInstalled(package)) return false;
  PromotDebug::PrintMessage(package + " has Installed");
  return true;
}

/// The link in the form that suits the platform.
std::string MarketAddress(const std::string& url, PromotPlatformType platform) {
  const auto keys = PromotUrlKeys::GetPromotUrlKeys(platform);
  return keys ? keys->CheckTargetUrl(url, IsDesktop()) : url;
}

}  // namespace

bool IsDesktop() { return engine::TheDevice().system == System::Desktop; }

PromotPlatformType DetectPromotPlayformType() {
  // Whatever is not iOS counts as Android, a desktop included.
  return engine::TheDevice().system == System::Ios ? PromotPlatformType::IOS : PromotPlatformType::Android;
}

PromotPlatformType GetTargetPromotPlatform() { return PromotSystemManagers::Instance()->platform(); }

bool OpenMarketPage(const std::string& url) {
  return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

bool CanOpenMarketPage(const std::string& url) {
  const std::string scheme = engine::SchemeOf(MarketAddress(url, GetTargetPromotPlatform()));
  const bool web = scheme == "http" || scheme == "https";
  return web || (!IsDesktop() && (scheme == "market" || scheme == "itms"));
}

std::string OpenMarketPage(const std::string& url, PromotPlatformType platform) {
  const std::string address = MarketAddress(url, platform);
  if (address.empty()) return "";
  PromotDebug::Log(address);
  return engine::TheDevice().OpenAddress(address) ? address : "";
}

std::string GetTargetId(const std::string& url, PromotPlatformType platform) {
  const auto keys = PromotUrlKeys::GetPromotUrlKeys(platform);
  return keys ? keys->GetTargetId(url) : "";
}

bool IsInstalled(const PromotResponseGameInfo& game) {
  return IsInstalled(GetTargetPromotPlatform(), game.url, 0);
}

bool IsInstalled(PromotPlatformType platform, const std::string& gameUrl, float simulatedShare) {
  auto& known = engine::RunState<InstalledLinks>().cacheInstalledInfos;
  // Only a yes is stored, so a game installed later in the run is still noticed.
  if (known.contains({platform, gameUrl})) return true;
  const bool simulate = simulatedShare > 0 && IsDesktop();
  const bool installed = simulate ? SimulateInstalled(gameUrl, simulatedShare) : AskDevice(platform, gameUrl);
  if (installed) known.emplace(platform, gameUrl);
  return installed;
}

void ClearCacheInstalledInfos() {
  if (IsDesktop()) engine::RunState<InstalledLinks>().cacheInstalledInfos.clear();
}

}  // namespace PromotSystem::PromotPlatform
