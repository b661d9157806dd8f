#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The machine that the game runs on, reached by `TheDevice()`. This base is the headless back end: it
/// opens nothing and only remembers what it was asked for. The desktop back end derives from it.
class Device {
 public:
  enum class System { Desktop, Android, Ios };

  System system = System::Desktop;
  std::string applicationId = "com.haulpark.game";
  std::string productName = "Haulpark";
  std::string versionName = "1.0.0";
  int versionCode = 1;
  std::string language = "English";  ///< by its English name
  std::string zone = "UTC";          ///< the location zone's name
  std::filesystem::path dataFolder;  ///< holds the saves, the log and the folders below
  std::set<std::string, std::less<>> installedPackages;
  std::vector<std::string> openedAddresses;

  virtual ~Device() = default;

  /// Random, made on first use and kept in the preferences.
  std::string UniqueId() const;
  bool IsInstalled(std::string_view package) const { return installedPackages.contains(package); }

  std::filesystem::path PersistentFolder() const { return dataFolder; }
  std::filesystem::path CacheFolder() const { return dataFolder / "cache"; }
  /// Files that are shipped with the game and read as they are, such as the sample videos. Never written.
  std::filesystem::path StreamingFolder() const;

  /// Opens an http, https, market or itms address. Anything else is logged and refused.
  bool OpenAddress(std::string_view address);
  /// Also opens a mail link or a local folder. Never for an address from outside.
  void OpenOwnAddress(std::string_view address);

  bool IsScreenKeptAwake() const { return awake_; }
  virtual void KeepScreenAwake(bool awake) { awake_ = awake; }

 private:
  virtual void Open(const std::string& /*address*/) {}

  bool awake_ = false;
};

Device& TheDevice();
/// The back end for a real desktop: its language and zone, its browser and its screen saver.
std::unique_ptr<Device> MakeDesktopDevice();

/// The lower-case scheme of an address; empty when it has none or holds a control character.
std::string SchemeOf(std::string_view address);

}  // namespace engine
