#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "services/ads/sdk_component.h"

namespace services {

/// The `house_ad:` settings. Without a host nothing is requested.
struct HouseAdSettings {
  std::string host;
  std::string tracking_id;
  std::string identifier;  ///< 16 hexadecimal digits
};

/// The older web banner: a picture from the maker's ad server on this object's image.
class houseadnew : public SDKComponent {
 public:
  std::string bannerid = engine::RunState<HouseAdSettings>().tracking_id;
  std::string banneridIos = bannerid;
  std::shared_ptr<engine::Texture> bannerimg;
  std::string bannerurl;

  engine::Routine loadbanner();
  void OnClick();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  std::string RequestAddress() const;
  engine::Routine LoadPicture(std::string address);
  engine::Routine FollowLink();
  void ShowNothing(const std::string& error);
};

}  // namespace services
