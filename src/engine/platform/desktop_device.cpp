/*
 * Implements the device for desktop systems with SDL and the system's time zone settings. The
 * language and the zone are read once, when the device is made, so later changes to the system go
 * unnoticed. Callers get it through the factory and see only the base class.
 */
#include <SDL.h>

#include <ctime>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

std::string SystemLanguage() {
  static const std::map<std::string, std::string> kNames{
      {"ar", "Arabic"},     {"de", "German"},     {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},
      {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},
      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"}, {"th", "Thai"},
      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  // SDL leaves the list for the caller to free, and may return null.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  // The preferred language comes first. A missing or empty list counts as English, while a
  // language outside the table gives "Unknown".
  const auto found = kNames.find(locales && locales->language ? locales->language : "en");
  return found == kNames.end() ? "Unknown" : found->second;
}

/// "Europe/Paris" where the system says so, otherwise the zone's abbreviation.
std::string SystemZone() {
  constexpr std::string_view kDatabase = "zoneinfo/";
  std::error_code noLink;
  // With an error code a missing link does not throw. It gives an empty path, which falls through
  // to the abbreviation.
  const std::string link = std::filesystem::read_symlink("/etc/localtime", noLink);
  // A link to "/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris".
  if (const size_t at = link.find(kDatabase); at != link.npos) return link.substr(at + kDatabase.size());
  tzset();
  // Filled in by tzset. The first entry is the name of standard time, also in summer.
  return tzname[0];
}

class DesktopDevice final : public Device {
 public:
  DesktopDevice() {
    language = SystemLanguage();
    zone = SystemZone();
  }

  void KeepScreenAwake(bool awake) override {
    Device::KeepScreenAwake(awake);
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

 private:
  void Open(const std::string& address) override {
    if (SDL_OpenURL(address.c_str()) != 0) LogError("Cannot open {}: {}", address, SDL_GetError());
  }
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice() { return std::make_unique<DesktopDevice>(); }

}  // namespace engine
