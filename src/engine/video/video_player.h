#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/video/video_file.h"

namespace engine {

/// Plays a local video into a texture and an audio source, whatever the time scale. Disabling it stops it.
class VideoPlayer : public Component {
 public:
  std::string url;  ///< a path, perhaps after "file://"
  bool loop = false;
  bool playOnEnable = false;
  float speed = 1;
  Ref<AudioSource> audioSource;  ///< without one the video is silent
  Event<> onEnd;                 ///< also each time that it loops

  /// Starts `url`, or goes on after a pause. Does nothing while inactive. A file that cannot be played is
  /// logged.
  void Play();
  void Pause();
  void Stop();

  bool IsPrepared() const { return file_ != nullptr; }
  bool IsPlaying() const { return file_ && !paused_; }
  bool IsPaused() const { return paused_; }
  /// Null before the first frame.
  const std::shared_ptr<Texture>& Picture() const { return picture_; }
  int Frame() const { return frame_; }
  int FrameCount() const { return file_ ? file_->FrameCount() : 0; }

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnFrame() override;
  void Open();
  void StartOver();
  void ShowPicture();
  void ReachEnd();

  std::unique_ptr<VideoFile> file_;
  std::string openUrl_;
  std::shared_ptr<Texture> picture_;
  bool paused_ = false;
  int frame_ = 0;
  double seconds_ = 0;
  double frameEnd_ = 0;
};

}  // namespace engine
