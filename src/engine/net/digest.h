#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests as lower-case hexadecimal. Both throw when the system does not offer the algorithm.
std::string Sha1Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
