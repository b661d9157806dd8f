#pragma once

#include <string>
#include <string_view>

namespace PromotSystem {

/// The SHA-1 of a text's UTF-16 code units in ascending order, spaces left out; "" when it cannot be made.
std::string GetSHA1(std::string_view text);

/// The signature by which the promotion server knows a request.
std::string GetSign(std::string_view body, std::string_view timestamp, std::string_view appSecret,
                    std::string_view appKey);

}  // namespace PromotSystem
