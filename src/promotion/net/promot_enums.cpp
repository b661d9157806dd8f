/*
 * Lists the enumerators for the engine's reflection, which supplies their names to logs and
 * parsing. One added in the header belongs here too, or StringForceToEnum will not accept its
 * number.
 */
#include "promotion/net/promot_enums.h"

#include "engine/core/reflect.h"

namespace PromotSystem {

ENUM(PromotResourceType, Icon, InterstitialHouseAd, RectangleHouseAd, FullScreenHouseAd, ShortVideo,
     BroadcastImage, BroadcastVideo);
ENUM(PromotPlatformType, Unknown, Android, IOS, Android_TapTap);
ENUM(PromotBroadcastType, None, TextOnly, MediaOnly, TextAndMedia);
ENUM(PromotEventType, Impression, Click, StartUp);
ENUM(PromotBannerPosition, Top, Botton);
ENUM(PromotBannerType, SmartBanner, Banner);
ENUM(InterstitialAdPosition, SplashScreen, GamePlay, GamePause, GameComplete, GameFail, ExitDialog);

}  // namespace PromotSystem
