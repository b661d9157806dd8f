#pragma once

#include <optional>
#include <string>

#include "promotion/net/promot_enums.h"

namespace PromotSystem {

/// The parts from which one store's links are made.
struct PromotUrlKeys {
  PromotPlatformType platformType;
  std::string appUrlIdHeader;
  std::string publisherUrlIdHeader;
  std::string publisherAppStoreUrlNameHeader;
  std::string publisherBrowerUrlNameHeader;
  std::string appStoreUrlStart;  ///< "" while the host that it needs is not set
  std::string browerUrlStart;    ///< likewise

  /// Nothing for a platform without a store.
  static std::optional<PromotUrlKeys> GetPromotUrlKeys(PromotPlatformType platform);

  /// Everything after the link's header, further parameters included; the whole link when it has no header.
  std::string GetTargetId(const std::string& url) const;
  /// The link in its browser or store-app form; unchanged when it is no link of this store.
  std::string CheckTargetUrl(const std::string& url, bool browserForm) const;
  std::string ToString() const;
};

}  // namespace PromotSystem
