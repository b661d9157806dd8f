/*
 * Tests store links, the installed-game test and screen rotation against a simulated device and
 * screen. The fixture holds references to both, so a test sets their state, calls the code or lets
 * seconds pass, and reads back what changed. Store hosts come from run state, which the
 * constructor fills before each test.
 */
#include <gmock/gmock.h>

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "promotion/platform/promot_canvas_orientation.h"
#include "promotion/platform/promot_orientation_manager.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/platform/store_settings.h"
#include "support/world_test.h"

namespace PromotSystem {
namespace {

using enum PromotPlatformType;
using enum ScreenOrientation;
using PromotPlatform::OpenMarketPage;
using System = engine::Device::System;

class PlatformTest : public test::WorldTest {
 protected:
  PlatformTest() {
    device.system = System::Android;
    engine::RunState<StoreSettings>() = {"apps.example", "ios.example"};
  }

  engine::Device& device = engine::TheDevice();
  engine::Screen& screen = engine::TheScreen();
  const std::string store = "https://apps.example/store/apps/";
};

TEST_F(PlatformTest, LinksOpenInTheStoreAppOnADeviceAndInTheBrowserOnADesktop) {
  // On the device an Android store link becomes a market address, and a market link becomes a web
  // address. Path and keys turn to lower case while a value such as a.B keeps its case. An iOS
  // link gets its host from the settings. Other hosts and Android_TapTap pass unchanged, and a
  // file address or an empty link opens nothing.
  const struct {
    PromotPlatformType platform;
    std::string link, onDevice, onDesktop;
  } cases[] = {
      {Android, store + "DETAILS?ID=a.B&hl=en", "market://details?id=a.B&hl=en",
       store + "details?id=a.B&hl=en"},
      {Android, "market://dev?id=12", store + "dev?id=12", store + "dev?id=12"},
      {Android, store + "developer?id=Us", "market://search?q=pub:Us", store + "developer?id=Us"},
      {Android, "https://other.example/", "https://other.example/", "https://other.example/"},
      {IOS, "https://x.example/app/id5", "itms://ios.example/app/id5", "https://ios.example/app/id5"},
      {Android_TapTap, store + "details?id=a", store + "details?id=a", store + "details?id=a"},
      {Android, "file:///etc/passwd", "", ""},
      {Android, "", "", ""},
  };
  for (const auto& [platform, link, onDevice, onDesktop] : cases) {
    device.system = System::Android;
    EXPECT_EQ(OpenMarketPage(link, platform), onDevice);
    device.system = System::Desktop;
    EXPECT_EQ(OpenMarketPage(link, platform), onDesktop);
  }
  // Six of the eight links open, on two systems each.
  EXPECT_EQ(device.openedAddresses.size(), 12u);

  // Without store hosts the link is still opened, as it stands.
  engine::RunState<StoreSettings>() = {};
  EXPECT_EQ(OpenMarketPage(store + "details?id=a", Android), store + "details?id=a");
}

TEST_F(PlatformTest, TheInstalledTestIgnoresFurtherParametersAndRemembersAYes) {
  // The package to look for is a.b, so the parameter after it must be cut off.
  const std::string link = store + "details?id=a.b&hl=en";
  EXPECT_FALSE(PromotPlatform::IsInstalled(Android, link, 1));
  device.installedPackages = {"a.b"};
  EXPECT_FALSE(PromotPlatform::IsInstalled(IOS, link, 0));
  EXPECT_TRUE(PromotPlatform::IsInstalled(Android, link, 0));
  device.installedPackages.clear();
  PromotPlatform::ClearCacheInstalledInfos();
  // A yes outlasts both the removal of the package and the clearing of the cache.
  EXPECT_TRUE(PromotPlatform::IsInstalled(Android, link, 0));
}

TEST_F(PlatformTest, AutomaticRotationStartsOnlyOnceTheDeviceIsTurned) {
  const auto manager = PromotOrientationManager::Instance();
  manager->SetOrientationConfig({.orientation = Portrait});
  EXPECT_EQ(screen.Orientation(), Portrait);

  screen.mayRotateToLandscapeRight = false;
  screen.deviceOrientation = engine::DeviceOrientation::LandscapeLeft;
  manager->SetToInitOrientationConfig();
  Seconds(1);
  // The device was already turned when the configuration was set, so the screen follows it but
  // automatic rotation is still off. The next turn switches it on.
  EXPECT_EQ(screen.Orientation(), LandscapeLeft);
  EXPECT_FALSE(screen.mayRotateToLandscapeRight);

  screen.deviceOrientation = engine::DeviceOrientation::LandscapeRight;
  Seconds(1);
  EXPECT_TRUE(screen.mayRotateToLandscapeRight);
}

TEST_F(PlatformTest, ADeviceLyingFlatTakesTheNearestPermittedOrientation) {
  screen.deviceOrientation = engine::DeviceOrientation::FaceUp;
  const std::pair<ScreenOrientationConfig, ScreenOrientation> cases[] = {
      {{.autorotateToLandscapeRight = true, .autorotateToLandscapeLeft = true}, LandscapeRight},
      {{.autorotateToLandscapeLeft = true}, LandscapeLeft},
      {{.autorotateToLandscapeLeft = true, .autorotateToPortraitUpsideDown = true}, PortraitUpsideDown},
  };
  for (const auto& [config, expected] : cases) {
    // A flat device gives no direction, so the screen's present one matters; resetting it keeps
    // one case's result out of the next.
    screen.SetOrientation(Portrait);
    PromotOrientationManager::Instance()->SetOrientationConfig(config);
    EXPECT_EQ(screen.Orientation(), expected) << config.ToString();
  }
}

TEST_F(PlatformTest, APageTurnsTheScreenAndItsCanvasFollowsASecondLater) {
  const auto page = Make<PromotCanvasOrientation>(R"(
    Canvas: {}
    CanvasScaler: {}
    PromotCanvasOrientation:
      {portraitStateItems: [Tall], landscapeStateItems: [Wide], setDeviceOrientation: true,
       targetScreenOrientation: {orientation: Portrait}}
    children: [{name: Tall}, {name: Wide}])");
  int changes = 0;
  page->_canvasOrientationChangeEvent.Listen(page.Pointer(), [&] { ++changes; });
  Seconds(0.9);
  // The screen turns first. The canvas still waits at 0.9 seconds and has switched by 1.9, with a
  // single event.
  EXPECT_EQ(screen.Orientation(), Portrait);
  EXPECT_FALSE(page->portraitStateItems[0]->IsActive());

  Seconds(1);
  EXPECT_EQ(page->rootCanvasScaler()->referenceResolution, engine::Vec2(720, 1280));
  EXPECT_TRUE(page->portraitStateItems[0]->IsActive());
  EXPECT_FALSE(page->landscapeStateItems[0]->IsActive());
  EXPECT_EQ(changes, 1);

  page->object->SetActive(false);
  // Hiding the page ends its hold on the direction, which is landscape again.
  EXPECT_EQ(PromotOrientationManager::screenDirection(), LandscapeLeft);
}

}  // namespace
}  // namespace PromotSystem
