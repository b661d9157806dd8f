#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Decodes a short local video. The file is not trusted: only plain containers are opened, and never one
/// that names other files or addresses.
class VideoFile {
 public:
  /// Throws, saying why, unless the file holds a video.
  explicit VideoFile(const std::string& path);
  ~VideoFile();

  /// 0 when the container does not say.
  int FrameCount() const;
  /// Decodes the next frame, and gives the second at which it ends; nothing after the last.
  std::optional<double> NextFrame();
  /// The frame decoded last.
  Bitmap Picture();
  void Rewind();
  /// The whole sound track; null when there is none.
  std::shared_ptr<AudioClip> DecodeSound() const;

 private:
  class Track;

  std::string path_;
  std::unique_ptr<Track> pictures_;
};

}  // namespace engine
