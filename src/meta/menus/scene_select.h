#pragma once

#include "services/ads/sdk_component.h"
#include "shell/data/records.h"
#include "shell/messages/notification_center.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace meta {

class LevelListMaker;

/// A locked map can be chosen in the list. A way into a level that passes the list by calls this first, to
/// fall back on the first map.
void LeaveLockedMap();

/// A map's tile, which chooses the map and sells it.
class SceneButton : public services::SDKComponent {
 public:
  engine::Ref<engine::Text> sceneName, needCoin;
  engine::Ref<engine::Image> view, lockImage;
  engine::Ref<engine::Image> outLine;     ///< frames the chosen map
  engine::Ref<engine::Object> buyButton;  ///< stands at "BuyPosition1" while this map is chosen and locked
  shell::Record<shell::SceneData> data;

  void LoadData(const std::string& key);
  void FreashSceneChoose();
  void OnClick();
  void OnBuy();
  void BuyYes();
  void GoShop();

 private:
  void OnCreated() override { shell::Hub()->AddObserver(this, "FreashSceneChoose"); }
};

/// The list of maps, with the chosen one's description.
class SceneSelect : public engine::Component {
 public:
  engine::Ref<LevelListMaker> sceneCreator;
  engine::Ref<SceneButton> nowButton;
  engine::Ref<engine::Text> info;

  void FreashInfo(const shell::Notification& note);
  void Sake();
  void OnBack();
  void OnNext();

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
};

/// The large card of the chosen map.
class MapViewInfo : public engine::Component {
 public:
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Image> view, lockImage;

  void Show(std::shared_ptr<engine::Sprite> image, const std::string& map, bool lockmap);
};

}  // namespace meta
