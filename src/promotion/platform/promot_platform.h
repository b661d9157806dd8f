#pragma once

#include <string>

#include "promotion/net/game_info.h"

/// Store links and installed apps on the machine that the game runs on.
namespace PromotSystem::PromotPlatform {

/// A desktop, which is where the game is made, has no store app, no orientation and no games of the maker's.
bool IsDesktop();
PromotPlatformType DetectPromotPlayformType();
/// The platform that the promotion manager tells the server.
PromotPlatformType GetTargetPromotPlatform();

/// Opens a store link in the form that suits the platform. False when nothing was opened.
bool OpenMarketPage(const std::string& url);
/// Whether something here opens that link: a phone's store app, or a browser for a web page. A desktop has no
/// store app, so a store link opens there only as a web page, when the settings name the store's web host.
bool CanOpenMarketPage(const std::string& url);
/// Gives the address that was opened, or "".
std::string OpenMarketPage(const std::string& url, PromotPlatformType platform);
/// "" for a platform without a store.
std::string GetTargetId(const std::string& url, PromotPlatformType platform);

bool IsInstalled(const PromotResponseGameInfo& game);
/// A game found installed stays so for the run. On a desktop, `simulatedShare` of the games pass by chance.
bool IsInstalled(PromotPlatformType platform, const std::string& gameUrl, float simulatedShare);
/// Only on a desktop.
void ClearCacheInstalledInfos();

}  // namespace PromotSystem::PromotPlatform
