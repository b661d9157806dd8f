/*
 * Gives the installation an id and decides which addresses reach the virtual Open. Both ways of
 * opening record an accepted address in openedAddresses first, so even a back end that opens
 * nothing can be asked afterwards; a refused one is only logged.
 */
#include "engine/platform/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/platform/content_folders.h"
#include "engine/storage/preferences.h"

namespace engine {

std::string Device::UniqueId() const {
  const std::string key = "Device.UniqueId";
  if (Prefs().GetText(key).empty()) {
    std::random_device source;
    // Each draw is padded to eight hex digits, so the id has 32 characters.
    Prefs().SetText(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source()));
  }
  return Prefs().GetText(key);
}

std::filesystem::path Device::StreamingFolder() const { return BuildFolder() / "content/Streaming"; }

bool Device::OpenAddress(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "itms") {
    LogError("Refused to open the address {:?}", address);
    return false;
  }
  Open(openedAddresses.emplace_back(address));
  return true;
}

void Device::OpenOwnAddress(std::string_view address) {
  // A mail link has no "://", so SchemeOf gives "" for it and its prefix is tested instead.
  if (address.starts_with("mailto:") || SchemeOf(address) == "file")
    return Open(openedAddresses.emplace_back(address));
  OpenAddress(address);
}

Device& TheDevice() { return RunState<Device>(); }

std::string SchemeOf(std::string_view address) {
  const size_t end = address.find("://");
  const bool clean = std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; });
  return clean && end != address.npos ? ToLower(address.substr(0, end)) : "";
}

}  // namespace engine
