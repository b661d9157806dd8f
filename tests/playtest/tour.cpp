// Pictures of every screen, dialog, vehicle, map, kind of mission and kit, and of a bay from each camera.
#include "engine/core/core.h"
#include "engine/storage/files.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/camera/smooth_follow.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/boarding_stops.h"
#include "gameplay/triggers/bay_dressing.h"
#include "gameplay/triggers/parking.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

/// A walk from a fresh start in a scene. Its `shot` lines give only the picture's name.
struct Walk {
  std::string scene;
  std::string script;
};

const std::array<Walk, 7> kMenuWalks = {{
    {"Splash", "wait 1; shot splash"},
    {"Cover",
     "wait 2; shot title; tap Settings; wait 1; shot title-settings; tap SettingsWindow/Appear/Window/Close; "
     "wait 1;"
     "tap FreeDrive; wait 1; shot free-drive-offer; restart; wait 1; key Escape; wait 1; shot exit"},
    {"Help", "wait 1; shot help"},
    {"Shop", "wait 1; shot shop"},
    {"Garage",
     "wait 2; shot garage; tap PAINT; wait 1; shot paint; tap WHEELS; wait 1; shot wheels; tap UPGRADE; wait "
     "1;"
     "shot upgrade; tap DailyButton; wait 1; shot daily-bonus; tap Back; wait 1; tap Coins/Plus; wait 1; "
     "shot coin-shop;"
     "tap Back; wait 1; tap PLAY; wait 1; shot maps; tap Levels; wait 1; shot levels; tap Level_0; until "
     "scene Loading;"
     "wait 0.6; shot loading"},
    {"Garage",
     "wait 1; tap AllCars; wait 1; shot all-vehicles; restart; wait 1; tap LifeCells/Plus; wait 1; shot "
     "lives; restart;"
     "wait 1; tap Next; wait 1; shot locked-vehicle; tap BuyCar; wait 1; shot too-few-coins"},
    {"ingame",
     "wait 4; shot tip; drive; until text NEXT; wait 1; shot result; pref UserData_nowlevel 2; restart; wait "
     "2; tap PauseButton; wait 1;"
     "shot pause; restart; wait 100; shot failed"},
}};

const Walk kFreeDrive = {
    "ingame",
    "pref FristTime_Set 1; pref IsFreeMode 1; restart; wait 2; key Up 2; shot free-drive; wait 122;"
    "shot gift; tap Gift; wait 1; shot gift-offer; tap Later; tap FuelGauge/Plus; wait 1; shot refuel"};

constexpr std::array<std::pair<const char*, int>, 7> kKinds = {{{"parking", 2},
                                                                {"passengers", 3},
                                                                {"ploughing", 4},
                                                                {"goods", 5},
                                                                {"selling", 7},
                                                                {"transport", 8},
                                                                {"feeding", 10}}};
constexpr int kMapCount = 6;
constexpr double kSecondsIntoAMission = 14;
constexpr std::array<const char*, 4> kCameras = {"Cam1", "CamTop", "CarBack", "FristCamera"};
/// The levels that switch on the vehicle's kits: its load bed, its cage and its plough.
constexpr std::array<std::pair<const char*, int>, 3> kKits = {{{"goods", 7}, {"cage", 8}, {"plough", 4}}};
constexpr float kSecondsStill = 0.6f;  // in a bay, by when its bar has popped up
constexpr float kSidestep = 1.6f;      // metres: enough to put a vehicle that stands in a bay over one edge

gameplay::CarParkGameRule& Rule() { return *gameplay::CarParkGameRule::single(); }
engine::Object& Vehicle() { return *Rule().userCar->object; }

class Tour : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Required("folder", folder_, "Where the pictures go");
  }

  void Run(const Options& options) override {
    options_ = options;
    engine::files::CreateFolder(folder_);
    for (const Walk& walk : kMenuWalks) Take(walk);
    Take(kFreeDrive);
    for (int car = 1; car <= kCarCount; ++car) {
      Take({"ingame",
            fmt::format("pref UserData_nowlevel 2; pref UserData_nowcar car{0}; restart; wait 2; shot car{0};"
                        "key C; key C; wait 2; shot car{0}-cab",
                        car)});
    }
    for (int map = 1; map <= kMapCount; ++map) {
      Take({"ingame",
            fmt::format(
                "pref UserData_nowlevel 2; pref UserData_nowScene scene{0}; restart; wait 2; shot map{0}",
                map)});
    }
    for (const auto& [kind, level] : kKinds) ShowMission(kind, level);
    ShowBay();
    for (int car = 1; car <= kCarCount; ++car) ShowBoarding(car);
    for (int car = 1; car <= kCarCount; ++car) {
      for (const auto& [kit, level] : kKits) ShowKit(car, kit, level);
    }
  }

  /// The first bay as the vehicle comes to it, then wholly inside it, then over one edge, from every camera.
  void ShowBay() {
    Driver driver(FreshStart("ingame"));
    driver.Run("pref UserData_nowlevel 1\nrestart");
    driver.beforeFrame = [&, stage = 0, frames = 0]() mutable {
      const auto bay = engine::FindByType<gameplay::BayLights>();
      if (!bay || !Rule().userCar) return;
      const engine::Vec3 start = Vehicle().Position();
      const float distance = engine::Length(engine::Flat(bay->object->Position() - start));
      if (stage == 0 && distance < 16) {
        ShootFromEachCamera(driver, "bay-near");
        ++stage;
      } else if (stage == 1 && bay->HoldsVehicle() && bay->Get<gameplay::ParkArea>()->time > kSecondsStill) {
        ShootFromEachCamera(driver, "bay-inside");
        Vehicle().SetPosition(start + Vehicle().Right() * kSidestep);
        ++stage;
      } else if (stage == 2 && ++frames == 3) {
        ShootFromEachCamera(driver, "bay-over-an-edge");
        Vehicle().SetPosition(start - Vehicle().Right() * kSidestep);
        ++stage;
      }
    };
    Pilot(driver).PlayLevel();
  }

  /// People boarding the vehicle at the first bus stop, and aboard as it drives on.
  void ShowBoarding(int car) {
    Driver driver(FreshStart("ingame"));
    driver.Run(fmt::format("pref UserData_nowlevel 3\npref UserData_nowcar car{}\nrestart", car));
    driver.beforeFrame = [&, car, stage = 0, since = 0.0]() mutable {
      const auto stops = engine::FindAllByType<gameplay::BoardingStop>();
      const bool boarding = std::ranges::any_of(stops, [](const auto& stop) { return stop->detect; });
      const double now = engine::Time().game;
      // The first vehicle from every camera, the others close up.
      const auto Shoot = [&](std::string_view moment) {
        const std::string name = fmt::format("{}-car{}", moment, car);
        car == 1 ? ShootFromEachCamera(driver, name) : ShootCloseUp(driver, name);
      };
      if (stage == 0 && boarding) {
        since = now;
        ++stage;
      } else if (stage == 1 && now > since + 3) {
        Shoot("boarding");
        ++stage;
      } else if (stage == 2 && !boarding) {
        since = now;
        ++stage;
      } else if (stage == 3 && now > since + 2) {
        Shoot("aboard");
        ++stage;
      }
    };
    Pilot(driver).PlayLevel();
  }

  /// A vehicle with one of its kits on, along the way.
  void ShowKit(int car, const char* kit, int level) {
    Driver driver(FreshStart("ingame"));
    driver.Run(fmt::format("pref UserData_nowlevel {}\npref UserData_nowcar car{}\nrestart", level, car));
    driver.beforeFrame = [&, taken = false]() mutable {
      if (engine::Time().game > kSecondsIntoAMission && !std::exchange(taken, true)) {
        ShootCloseUp(driver, fmt::format("{}-car{}", kit, car));
      }
    };
    Pilot(driver).PlayLevel();
  }

  /// Each camera at once, without easing; then the one that was on.
  void ShootFromEachCamera(Driver& driver, const std::string& name) const {
    for (const char* camera : kCameras)
      ShootFrom(driver, *Rule().followCamera->ReturnCamera(camera), fmt::format("{}-{}", name, camera));
  }

  /// From close behind and above, where what the vehicle carries shows.
  void ShootCloseUp(Driver& driver, const std::string& name) const {
    gameplay::SmoothFollowData close = *Rule().followCamera->ReturnCamera("CarBack");
    close.distance *= 0.75f;
    close.angleOffset.x = 50;
    close.angleOffset.y = -35;  // from the kerb side, where people board
    ShootFrom(driver, close, name);
  }

  void ShootFrom(Driver& driver, const gameplay::SmoothFollowData& camera, const std::string& name) const {
    const auto follow = Rule().followCamera;
    const auto cockpit = Rule().userCar->Get<gameplay::CarMachineCtrl>();
    const gameplay::SmoothFollowData was = follow->nowFollowData;
    const auto look = [&](const gameplay::SmoothFollowData& preset) {
      follow->GetCameraValue(&preset, false);
      preset.name == "FristCamera" ? cockpit->SetFristCamera() : cockpit->SetNoFristCamera();
    };
    look(camera);
    Shoot(driver, name);
    look(was);
  }

  /// Each walk starts afresh, in a folder of its own below the given data folder or in a scratch one.
  Options FreshStart(const std::string& scene) {
    Options options = options_;
    options.game.scene = scene;
    if (!options.game.dataFolder.empty()) options.game.dataFolder += fmt::format("/walk{}", ++walks_);
    return options;
  }

  void Take(const Walk& walk) {
    Driver driver(FreshStart(walk.scene));
    for (const std::string& text : engine::Split(walk.script, ";")) {
      const std::string_view line = engine::Trim(text);
      line.starts_with("shot ") ? Shoot(driver, line.substr(5)) : driver.Run(line, walk.scene);
    }
    driver.Finish();
  }

  void ShowMission(const std::string& kind, int level) {
    Driver driver(FreshStart("ingame"));
    driver.Run(fmt::format("pref UserData_nowlevel {}\nrestart", level));
    driver.beforeFrame = [&, taken = false]() mutable {
      if (engine::Time().game > kSecondsIntoAMission && !std::exchange(taken, true)) Shoot(driver, kind);
    };
    Pilot(driver).PlayLevel();
  }

  void Shoot(Driver& driver, std::string_view name) const {
    PlayLine(driver, fmt::format("shot \"{}/{}.png\"", folder_, name));
  }

  Options options_;
  std::string folder_;
  int walks_ = 0;
};

SUBCOMMAND(Tour, "tour", "Save a picture of every screen, dialog, vehicle, map, kind of mission and kit");

}  // namespace
}  // namespace playtest
