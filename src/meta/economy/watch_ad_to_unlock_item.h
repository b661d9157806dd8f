#pragma once

#include <memory>

#include "services/ads/sdk_component.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace meta {

/// The dialog that offers an item for coins or for a video. Its answers are calls by name on an object.
class WatchAdToUnlockItem : public services::SDKComponent {
 public:
  static constexpr const char* noAdsAvailable = "No Ad Available.\nPlease check your internet connection.";

  engine::Ref<engine::Text> info, itembuyText;
  engine::Ref<engine::Object> messTarget;
  std::string buyFunction, watchadFunction;
  engine::Ref<engine::Image> buttonimage;
  std::shared_ptr<engine::Sprite> noad, havead;
  engine::Ref<engine::Object> closeBtn, closeText, closeImage;

  /// The open dialog, if any.
  static engine::Ref<WatchAdToUnlockItem>& sington() { return engine::Remembered<WatchAdToUnlockItem>(); }
  /// Opens the dialog in place of one that is open. Without its background it has no close controls either.
  static void AddInfo(const engine::Ref<engine::Object>& target, const std::string& question,
                      const std::string& itemtext, const std::string& buyMethod,
                      const std::string& watchMethod, bool isShowBG);
  static void destroy();

  void OnBuy() { Answer(buyFunction); }
  void OnWatchAd();
  void OnRewardAdCompleted() override { Answer(watchadFunction); }
  void Close() { object->Destroy(); }

 private:
  void OnFrame() override;
  void Answer(const std::string& method);
};

}  // namespace meta
