#include "services/ads/web_house_ad.h"

#include "engine/core/core.h"
#include "engine/net/fetch.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/ui/image.h"

namespace services {

RECORD(HouseAdSettings, FIELDS(host, tracking_id, identifier));
SETTINGS(HouseAdSettings, "house_ad");
COMPONENT(houseadnew, SDKComponent, FIELDS(bannerid, banneridIos), METHODS(OnClick));

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 250;

/// The banner's share of a picture: its lower left, without transparency. Null when it is too small.
std::shared_ptr<engine::Texture> CutBanner(std::string_view bytes) {
  const std::optional<engine::Bitmap> picture = engine::DecodePicture(bytes);
  if (!picture || picture->width < kWidth || picture->height < kHeight) return nullptr;
  engine::Bitmap banner(kWidth, kHeight);
  banner.Paste(*picture, 0, kHeight - picture->height);
  for (engine::Pixel& pixel : banner.pixels) pixel.a = 255;
  return std::make_shared<engine::Texture>(std::move(banner));
}

}  // namespace

void houseadnew::OnCreated() { engine::LogError("houseadnew -> {} --> Wait for delete ", object->name); }

void houseadnew::OnDestroyed() { engine::LogInfo("bye ads"); }

std::string houseadnew::RequestAddress() const {
  const auto& settings = engine::RunState<HouseAdSettings>();
  return "http://" + settings.host + "/md.request.php?s=" + bannerid + "&o=" + settings.identifier +
         "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner"
         "&u_wv=MozillaAndroid";
}

// The web layer fetches nothing but http and https, whatever addresses the server sends.
engine::Routine houseadnew::loadbanner() {
  if (engine::RunState<HouseAdSettings>().host.empty()) co_return;
  engine::LogInfo(" load{}", RequestAddress());
  engine::Fetch description({.url = RequestAddress()});
  co_await description.Done();
  if (!description.Reply().error.empty()) co_return ShowNothing(description.Reply().error);

  const std::vector<std::string> pieces = engine::Split(description.Reply().body, "-vg-");
  if (pieces.size() < 3) co_return ShowNothing("the reply names no picture");
  bannerurl = pieces[1];
  engine::Routine picture = LoadPicture(std::string(engine::Trim(pieces[2])));
  co_await picture;
}

engine::Routine houseadnew::LoadPicture(std::string address) {
  engine::Fetch picture({.url = address});
  co_await picture.Done();
  if (!picture.Reply().error.empty()) co_return ShowNothing(picture.Reply().error);
  bannerimg = CutBanner(picture.Reply().body);
  if (!bannerimg) co_return ShowNothing("the picture is damaged or too small");

  const auto image = Get<engine::Image>();
  image->color = engine::kWhite;
  image->sprite = engine::Sprite::Of(bannerimg);
  image->SetEnabled(true);
}

void houseadnew::ShowNothing(const std::string& error) {
  Get<engine::Image>()->sprite = nullptr;
  engine::LogError("house ad Error:{}", error);
}

void houseadnew::OnClick() {
  if (Get<engine::Image>()->sprite) Run(FollowLink());
}

engine::Routine houseadnew::FollowLink() {
  engine::Fetch link({.url = bannerurl + "&givelink=1"});
  co_await link.Done();
  if (!link.Reply().error.empty()) co_return ShowNothing(link.Reply().error);
  engine::TheDevice().OpenAddress(engine::Trim(link.Reply().body));
}

}  // namespace services
