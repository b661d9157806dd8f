#pragma once

#include <string>

namespace PromotSystem {

/// The `stores:` settings. A link that would need a host that is not set is opened as it is.
struct StoreSettings {
  std::string android_host;  ///< of the Android store's web pages
  std::string ios_host;
};

}  // namespace PromotSystem
