/*
 * Plays a video file in a raw image, switches parts of the view by whether there is a video, and
 * sizes a picture to an area. SetVideoFilePath has the file copied into the app's cache, then
 * PlayVideo starts the player if the path is new or nothing plays. FreshState also runs in every
 * frame, because the first picture may come some time after the start. The aspect adjuster stands
 * apart: it measures the player's picture or an image's texture and sets the size in each frame.
 */
#include "promotion/views/promot_video_player.h"

#include <filesystem>

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

COMPONENT(PromotVideoPlayerStates, engine::Component,
          FIELDS(availableBehaviours, unAvailableBehaviours, availableItems, unAvailableItems));
COMPONENT(PromotVideoPlayer, engine::Component,
          FIELDS(_mute, videoFilePath, loadFaceAnimation, videoRawImage, videoCtrl, playerState,
                 empty_VideoTexture),
          METHODS(SetVideoFilePath, PlayVideo, SetMuted, FreshMuteState));
ENUM(PromotVideoAspectAdjust::AspectAdjustType, NoScaling, FitVertically, FitHorizontally, FitInside,
     FitOutside, FitBetweenInsideAndOutSide);
COMPONENT(PromotVideoAspectAdjust, engine::Component,
          FIELDS(adjustType, videoSourceSize, limitAreaRect, videoPlayer, videoImage, spriteImage));

using engine::Vec2;

namespace {

namespace files = engine::files;
namespace fs = std::filesystem;
using AspectAdjustType = PromotVideoAspectAdjust::AspectAdjustType;

std::string InnerCacheFolder() { return PromotCache::SelfCacheDir() + "cachePromot/"; }

bool IsInOwnFolder(const std::string& path) {
  return path.starts_with(PromotCache::SelfCacheDir()) ||
         path.starts_with(engine::TheDevice().StreamingFolder().string());
}

/// Another app may have replaced the shared file under the same name since it was copied.
bool IsStaleCopy(const std::string& originPath, const std::string& copyPath) {
  if (!files::Exists(copyPath)) return true;
  std::error_code error;
  // A copy is current when it has the original's size and is no older. An original of the same
  // size that was written after the copy is thus copied again.
  const bool differs = fs::file_size(originPath, error) != fs::file_size(copyPath, error) ||
                       fs::last_write_time(originPath, error) > fs::last_write_time(copyPath, error);
  return differs || error;
}

engine::Ref<engine::AudioSource> SoundOf(const engine::Ref<engine::VideoPlayer>& player) {
  if (!player) PromotDebug::LogError("The video player is missing");
  return player ? player->audioSource : nullptr;
}

/// `ratios` are the area's sides over the picture's.
Vec2 ScaleFor(AspectAdjustType rule, Vec2 ratios) {
  // For a picture of 200x100 in an area of 100x100 the ratios are 0.5 and 1. FitInside then gives
  // 100x50, FitOutside 200x100, the default rule 150x75, and NoScaling 100x100, which distorts the
  // picture.
  switch (rule) {
    case AspectAdjustType::NoScaling: return ratios;
    case AspectAdjustType::FitVertically: return Vec2(ratios.y);
    case AspectAdjustType::FitHorizontally: return Vec2(ratios.x);
    case AspectAdjustType::FitInside: return Vec2(std::min(ratios.x, ratios.y));
    case AspectAdjustType::FitOutside: return Vec2(std::max(ratios.x, ratios.y));
    default: return Vec2((ratios.x + ratios.y) / 2);
  }
}

}  // namespace

void PromotVideoPlayerStates::SetTargetState(bool availableState) {
  // In each pair the unavailable list is set last, so it wins for a part that stands in both.
  SetEnable(availableBehaviours, availableState);
  SetEnable(unAvailableBehaviours, !availableState);
  SetActive(availableItems, availableState);
  SetActive(unAvailableItems, !availableState);
}

void PromotVideoPlayer::CheckAndInitVideoCtrl() {
  if (!videoCtrl) videoCtrl = object->GetInChildren<engine::VideoPlayer>();
  if (!videoCtrl) videoCtrl = object->Add<engine::VideoPlayer>();
  videoCtrl->loop = videoCtrl->playOnEnable = true;
  // The source must be there before FreshMuteState, which puts the stored _mute on it.
  if (!videoCtrl->audioSource) videoCtrl->audioSource = object->GetOrAdd<engine::AudioSource>();
  FreshMuteState();
}

void PromotVideoPlayer::SetMute(const engine::Ref<engine::VideoPlayer>& player, bool flag) {
  if (const auto sound = SoundOf(player)) sound->mute = flag;
}

bool PromotVideoPlayer::GetMute(const engine::Ref<engine::VideoPlayer>& player) {
  const auto sound = SoundOf(player);
  return sound && sound->mute;
}

void PromotVideoPlayer::SetMuted(bool mute) {
  _mute = mute;
  FreshMuteState();
}

std::string PromotVideoPlayer::GetInnerCacheFilePath(const std::string& originPath) {
  // An empty path stays empty, or else no video would turn into the path of the folder itself.
  return originPath.empty() ? "" : InnerCacheFolder() + files::NameOf(originPath);
}

std::string PromotVideoPlayer::CheckCopyVideoFile(const std::string& originPath) {
  return CopyVideoFile(originPath).path;
}

PromotVideoPlayer::OwnCopy PromotVideoPlayer::CopyVideoFile(const std::string& originPath) {
  // A path without a file is handed back as it is, and so is the original when copying fails.
  if (!files::Exists(originPath)) return {originPath};
  const std::string innerPath = GetInnerCacheFilePath(originPath);
  try {
    files::CreateFolder(InnerCacheFolder());
    if (!IsStaleCopy(originPath, innerPath)) return {innerPath};
    files::Copy(originPath, innerPath);  // never seen half written
    return {innerPath, true};
  } catch (const files::Error& failure) {
    PromotDebug::LogError("PromotCache --> Copy File from " + originPath + " To InnerCache :" + innerPath +
                          " Error. -> " + failure.what());
    return {originPath};
  }
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
  const OwnCopy copy = CopyVideoFile(path);
  videoFilePath = copy.path;
  // A copy lies below the app's cache folder and keeps its plain path, while an original played
  // from elsewhere gets the prefix.
  if (!videoFilePath.empty() && !IsInOwnFolder(videoFilePath))
    videoFilePath.insert(0, PromotCache::filePathHead);
  // A renewed copy can have the same path as the one before, which PlayVideo would take for the
  // video that is already playing.
  if (copy.renewed && videoCtrl) videoCtrl->Stop();  // else it would go on with the copy before
  PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
  // On an inactive object OnCreated may not have run yet, so the player is prepared here.
  if (!videoCtrl || !IsCreated()) CheckAndInitVideoCtrl();
  // Setting the same path again while it plays does not restart the video.
  if (videoFilePath != videoCtrl->url || !isPlaying()) {
    videoCtrl->Stop();
    videoCtrl->url = videoFilePath;
    videoCtrl->Play();
    if (loadFaceAnimation && !videoFilePath.empty()) loadFaceAnimation->StartTween();
  }
  FreshState();
}

void PromotVideoPlayer::FreshState() {
  // Made once and kept, since this runs in every frame.
  if (!empty_VideoTexture) {
    empty_VideoTexture =
        std::make_shared<engine::Texture>(engine::Bitmap(1, 1, engine::Pixel::From(engine::kBlack)));
  }
  const bool available = !videoFilePath.empty();
  // Until a picture has arrived the placeholder is shown, while the states below go by the path
  // alone.
  const bool hasFrame = available && isPlaying() && videoCtrl->Picture();
  if (videoRawImage) videoRawImage->texture = hasFrame ? videoCtrl->Picture() : empty_VideoTexture;
  for (const auto& state : playerState) {
    if (state) state->SetTargetState(available);
  }
}

void PromotVideoAspectAdjust::OnReset() {
  limitAreaRect = Get<engine::Rect>();
  if (object->ChildCount() == 0) return;
  videoImage = object->Child(0)->Get<engine::RawImage>();
  spriteImage = object->Child(0)->Get<engine::Image>();
}

std::shared_ptr<engine::Texture> PromotVideoAspectAdjust::sourceTexture() const {
  // A player without a picture gives null and does not fall through to the image, which may hold
  // the 1x1 placeholder. FreshImageSize then keeps the last size.
  if (videoPlayer) return videoPlayer->Picture();
  if (videoImage) return videoImage->texture;
  return spriteImage && spriteImage->sprite ? spriteImage->sprite->texture : nullptr;
}

engine::Ref<engine::Rect> PromotVideoAspectAdjust::adjustTargetRect() const {
  if (videoImage) return videoImage->Get<engine::Rect>();
  return spriteImage ? spriteImage->Get<engine::Rect>() : nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
  constexpr float kRoundingError = 0.001f;  // must not add a whole unit
  if (const auto texture = sourceTexture()) videoSourceSize = texture->Size();
  // limitAreaRect has to be set by now, as it is used without a test.
  const Vec2 sizeScale = ScaleFor(adjustType, limitAreaRect->Size() / videoSourceSize);
  // A side of 100.0004 ends as 100 and not 101, while 100.5 still becomes 101.
  if (const auto target = adjustTargetRect())
    target->SetSize(glm::ceil(videoSourceSize * sizeScale - kRoundingError));
}

}  // namespace PromotSystem
