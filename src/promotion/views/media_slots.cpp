/*
 * Fills picture and video slots as their downloads finish. `GetInfoLoader` ties a slot to a
 * loader, and `CheckDetailInfos` is then called repeatedly to pass on what has changed.
 */
#include "promotion/views/media_slots.h"

#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

RECORD(DetailResourceInfo, FIELDS(resourceType));
DERIVED_RECORD(ImageInfo, DetailResourceInfo, FIELDS(image));
DERIVED_RECORD(VideoInfo, DetailResourceInfo, FIELDS(stateChangeEvent));

bool DetailResourceInfo::CheckInfo() const {
  if (!infoLoader) return false;
  if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
    PromotSystemManagers::Instance()->downloads.StartReLoadFailResourceDatas(infoLoader);
  }
  // The state is read afresh, since the retry above may have changed it.
  return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

void ImageInfo::Show(std::shared_ptr<engine::Sprite> picture) {
  image->SetEnabled(picture != nullptr);
  image->sprite = std::move(picture);
}

void ImageInfo::CheckInfo() {
  if (!image) return;
  // The image's own picture is saved before the first `Show` replaces it. The optional tells "not
  // saved yet" from "had no picture".
  if (!authored) authored = image->sprite;
  if (!infoLoader) return Show(*authored);
  Show(DetailResourceInfo::CheckInfo() ? infoLoader->GetSprite() : nullptr);
}

void VideoInfo::CheckInfo() {
  const std::string nowVideo = DetailResourceInfo::CheckInfo() ? infoLoader->GetFilePath() : "";
  // `preVideo` starts unset, which differs from "", so the first check announces even that there
  // is no video.
  if (nowVideo != preVideo) InvokeStateChangeEvent(nowVideo);
}

void VideoInfo::InvokeStateChangeEvent(const std::string& nowVideo) {
  // Stored before the event, so a listener that throws isn't called again for the same file at the
  // next check.
  preVideo = nowVideo;
  PromotDebug::Guard("Invoke VideoStateChageEvent :" + nowVideo + " -> exception :",
                     [&] { stateChangeEvent.Raise(nowVideo); });
}

void GetInfoLoader(DetailResourceInfo& slot, const PromotResponseResourceInfo* resource) {
  slot.infoLoader = PromotSystemManagers::Instance()->downloads.GetResourceLoader(true, resource);
}

void CheckDetailInfos(std::vector<ImageInfo>& images, std::vector<VideoInfo>& videos) {
  for (ImageInfo& slot : images) slot.CheckInfo();
  for (VideoInfo& slot : videos) slot.CheckInfo();
}

}  // namespace PromotSystem
