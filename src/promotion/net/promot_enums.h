#pragma once

namespace PromotSystem {

// The numbers of these enumerations travel on the wire.

enum class PromotResourceType {
  Icon = 0,
  InterstitialHouseAd = 1,
  RectangleHouseAd = 2,
  FullScreenHouseAd = 3,
  ShortVideo = 4,
  BroadcastImage = 101,
  BroadcastVideo = 102,
};

enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };

enum class PromotBroadcastType { None = 0, TextOnly = 1, MediaOnly = 2, TextAndMedia = 4 };

enum class PromotEventType { Impression = 0, Click = 1, StartUp = 2 };

enum class PromotBannerPosition { Top = 0, Botton = 1 };

enum class PromotBannerType { SmartBanner = 0, Banner = 1 };

/// The moment at which the game asks for an interstitial.
enum class InterstitialAdPosition {
  SplashScreen = 1,
  GamePlay = 2,
  GamePause = 3,
  GameComplete = 4,
  GameFail = 5,
  ExitDialog = 6,
};

}  // namespace PromotSystem
