/*
 * Passes on the identifier, language and zone that the engine's device object reports.
 */
#include "services/device/device_info.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace services::DeviceInfo {

std::string GetUniqueIdentifier() { return engine::TheDevice().UniqueId(); }

std::string GetLanguage() { return engine::TheDevice().language; }

std::string GetLocationZoneName() {
  // On iOS the zone is not read at all: an error is logged and callers get an empty string.
  if (engine::TheDevice().system != engine::Device::System::Ios) return engine::TheDevice().zone;
  engine::LogError("GetCountryZone. UnSupport platform:({0}), return empty", "Ios");
  return "";
}

}  // namespace services::DeviceInfo
