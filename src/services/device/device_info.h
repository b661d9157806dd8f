#pragma once

#include <string>

/// What the services may know about the player's device.
namespace services::DeviceInfo {

std::string GetUniqueIdentifier();
/// By its English name, such as "English".
std::string GetLanguage();
/// Empty where the system does not tell.
std::string GetLocationZoneName();

}  // namespace services::DeviceInfo
