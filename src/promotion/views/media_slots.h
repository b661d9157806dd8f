#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "promotion/cache/promot_resource_info_loader.h"

namespace PromotSystem {

/// A place in a view for one medium.
struct DetailResourceInfo {
  PromotResourceType resourceType = PromotResourceType::Icon;
  LoaderPtr infoLoader;

  /// Whether the medium has arrived. A failed download is tried again.
  bool CheckInfo() const;
};

/// Puts a downloaded picture into an image, which is not drawn while it has none.
struct ImageInfo : DetailResourceInfo {
  engine::Ref<engine::Image> image;
  std::optional<std::shared_ptr<engine::Sprite>> authored;  ///< for a game without this medium

  void Show(std::shared_ptr<engine::Sprite> picture);
  void CheckInfo();
};

/// Announces the file of a downloaded video to whoever plays it.
struct VideoInfo : DetailResourceInfo {
  using VideoStateChangeEvent = engine::Event<std::string>;

  VideoStateChangeEvent stateChangeEvent;  ///< with "" for no video
  std::optional<std::string> preVideo;     ///< what was announced last

  void CheckInfo();
  void InvokeStateChangeEvent(const std::string& nowVideo);
};

/// Gives the slot its medium, or none, and starts the download.
void GetInfoLoader(DetailResourceInfo& slot, const PromotResponseResourceInfo* resource);
void CheckDetailInfos(std::vector<ImageInfo>& images, std::vector<VideoInfo>& videos);

}  // namespace PromotSystem
