/*
 * Plays a video by comparing two clocks: seconds_, the playing time, and frameEnd_, the moment the
 * current picture runs out. Play opens the file or resumes it, OnFrame decodes whenever the first
 * clock has reached the second, and ReachEnd rewinds or closes. Stop drops both file and texture.
 */
#include "engine/video/video_player.h"

#include "engine/core/core.h"

namespace engine {

COMPONENT(VideoPlayer, Component, FIELDS(url, loop, playOnEnable, speed, audioSource, onEnd),
          METHODS(Play, Pause, Stop));

constexpr std::string_view kFileScheme = "file://";
constexpr int kMaxDecodesInFrame = 8;  // after a stall the video catches up bit by bit

void VideoPlayer::OnEnabled() {
  if (playOnEnable) Play();
}

void VideoPlayer::Play() {
  if (!IsRunning() || url.empty()) return;
  if (!file_ || url != openUrl_) return Open();
  paused_ = false;
  if (audioSource) audioSource->Unpause();
}

void VideoPlayer::Open() {
  // Stopping first means that a failed open leaves no old file or picture behind.
  Stop();
  openUrl_ = url;
  try {
    auto file =
        std::make_unique<VideoFile>(url.substr(url.starts_with(kFileScheme) ? kFileScheme.size() : 0));
    if (audioSource) audioSource->clip = file->DecodeSound();
    file_ = std::move(file);
    StartOver();
  } catch (const std::runtime_error& failure) {
    LogError("Cannot play the video {:?}: {}", url, failure.what());
  }
}

void VideoPlayer::StartOver() {
  file_->Rewind();
  frame_ = 0;
  seconds_ = frameEnd_ = 0;
}

void VideoPlayer::Pause() {
  if (!file_) return;
  paused_ = true;
  if (audioSource) audioSource->Pause();
}

void VideoPlayer::Stop() {
  file_.reset();
  picture_.reset();
  paused_ = false;
  frame_ = 0;
  if (audioSource) audioSource->Stop();
}

void VideoPlayer::OnFrame() {
  if (!IsPlaying()) return;
  if (audioSource) {
    audioSource->pitch = speed;
    // frame_ is 0 only until the first picture is decoded, so the sound starts with it, and again
    // after each rewind.
    if (frame_ == 0) audioSource->Play();
  }
  int decoded = 0;
  // Both clocks start at 0, so the first pass decodes at once; a picture ending at 0.04 then stays
  // until seconds_ reaches 0.04.
  for (; frameEnd_ <= seconds_ && decoded < kMaxDecodesInFrame; ++decoded, ++frame_) {
    const std::optional<double> end = file_->NextFrame();
    if (!end) return ReachEnd();
    frameEnd_ = *end;
  }
  if (decoded > 0) ShowPicture();
  seconds_ += Time().unscaledStep * speed;
}

void VideoPlayer::ShowPicture() {
  if (picture_) return picture_->SetPixels(file_->Picture());
  picture_ = std::make_shared<Texture>(file_->Picture());
}

void VideoPlayer::ReachEnd() {
  loop ? StartOver() : Stop();
  // Raised last, so a handler that calls Play finds the player already rewound or closed.
  onEnd.Raise();
}

}  // namespace engine
