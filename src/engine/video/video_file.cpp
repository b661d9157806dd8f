/*
 * Decodes the pictures and the sound of a video file through FFmpeg. A Track opens the file for
 * itself and decodes one stream, so reading the sound does not move the pictures. NextFrame
 * decodes into the track's frame, and Picture converts whatever frame is there. The constructor
 * leaves the first one in place, so Picture already works before NextFrame.
 */
#include "engine/video/video_file.h"

#include <stdexcept>

#include "engine/video/ffmpeg.h"

namespace engine {

namespace {

constexpr const char* kPlainContainers = "mov,mp4,matroska,webm,avi,ogg";
constexpr std::size_t kMaxSoundSamples = 32 << 20;  // six minutes or so
constexpr double kUsualFrameSeconds = 1.0 / 30;
constexpr int kSparePixels = 64;  // the scaler writes in blocks, and may run past the last pixel

const Ffmpeg& Av() { return Ffmpeg::Loaded(); }

/// Frees whatever FFmpeg has made.
struct Free {
  // These functions take the address of a pointer and clear it; here that is only the parameter,
  // as the owner has let go already.
  void operator()(AVFormatContext* input) const { Av().avformat_close_input(&input); }
  void operator()(AVCodecContext* decoder) const { Av().avcodec_free_context(&decoder); }
  void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
  void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
  void operator()(SwrContext* converter) const { Av().swr_free(&converter); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// The two lists confine FFmpeg to local files and the named containers, so a file that refers to
// other protocols is not followed.
Owned<AVFormatContext> OpenContainer(const std::string& path) {
  AVDictionary* options = nullptr;
  Av().av_dict_set(&options, "protocol_whitelist", "file", 0);
  Av().av_dict_set(&options, "format_whitelist", kPlainContainers, 0);
  AVFormatContext* opened = nullptr;
  // The prefix keeps a colon in the path from being read as a protocol. A failed open leaves
  // `opened` null.
  Av().avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
  // Opening leaves the entries it did not use in the dictionary, so it is freed on success and
  // failure alike.
  Av().av_dict_free(&options);
  Owned<AVFormatContext> input(opened);
  if (!input || Av().avformat_find_stream_info(opened, nullptr) < 0)
    throw std::runtime_error("it is no plain video file");
  return input;
}

}  // namespace

/// One stream of a file, frame by frame.
class VideoFile::Track {
 public:
  const AVStream* stream = nullptr;  ///< null when the file has none of the kind that can be decoded
  Owned<AVFrame> frame{Av().av_frame_alloc()};
  Owned<SwsContext> scaler;

  Track(const std::string& path, AVMediaType kind) : input_(OpenContainer(path)) {
    const AVCodec* codec = nullptr;
    const int index = Av().av_find_best_stream(input_.get(), kind, -1, -1, &codec, 0);
    // The decoder stays null here, so `stream` must be checked before Next or Rewind.
    if (index < 0) return;
    decoder_.reset(Av().avcodec_alloc_context3(codec));
    Av().avcodec_parameters_to_context(decoder_.get(), input_->streams[index]->codecpar);
    // Set before opening, so that the decoder refuses larger pictures instead of allocating them.
    decoder_->max_pixels = Bitmap::kMaxSide * Bitmap::kMaxSide;
    if (Av().avcodec_open2(decoder_.get(), codec, nullptr) == 0) stream = input_->streams[index];
  }

  /// False at the end, and where the file is damaged. `frame` then stays as it is.
  bool Next() {
    int result = 0;
    // One packet may yield no frame or several, so the decoder is asked first and fed only when it
    // wants more.
    while ((result = Av().avcodec_receive_frame(decoder_.get(), spare_.get())) == AVERROR(EAGAIN)) {
      if (!Feed()) return false;
    }
    // Decoding goes into the spare, because receiving clears its target even when no frame comes.
    if (result == 0) std::swap(frame, spare_);
    return result == 0;
  }

  void Rewind() {
    Av().av_seek_frame(input_.get(), stream->index, 0, AVSEEK_FLAG_BACKWARD);
    // Drops what was decoded ahead of the seek, and lets a decoder that has reached its end take
    // packets again.
    Av().avcodec_flush_buffers(decoder_.get());
  }

 private:
  bool Feed() {
    // At the end of the file a null packet makes the decoder hand out the frames it still holds.
    if (Av().av_read_frame(input_.get(), packet_.get()) < 0)
      return Av().avcodec_send_packet(decoder_.get(), nullptr) == 0;
    // A packet of another stream counts as intact and is dropped, and Next reads on.
    const bool intact = packet_->stream_index != stream->index ||
                        Av().avcodec_send_packet(decoder_.get(), packet_.get()) == 0;
    Av().av_packet_unref(packet_.get());
    return intact;
  }

  Owned<AVFormatContext> input_;
  Owned<AVCodecContext> decoder_;
  Owned<AVPacket> packet_{Av().av_packet_alloc()};
  Owned<AVFrame> spare_{Av().av_frame_alloc()};
};

VideoFile::VideoFile(const std::string& path)
    : path_(path), pictures_(std::make_unique<Track>(path, AVMEDIA_TYPE_VIDEO)) {
  // Decoding one frame proves that the stream can be read; the rewind lets NextFrame deliver it
  // again.
  if (!pictures_->stream || !pictures_->Next()) throw std::runtime_error("it has no pictures");
  Rewind();
}

VideoFile::~VideoFile() = default;

// 0 when the container does not state the number.
int VideoFile::FrameCount() const { return static_cast<int>(pictures_->stream->nb_frames); }

void VideoFile::Rewind() { pictures_->Rewind(); }

// Returns when the frame ends, in seconds from the start of the stream: stamp 1200 at a time base
// of 1/600 and 25 frames a second gives 2 + 0.04.
std::optional<double> VideoFile::NextFrame() {
  if (!pictures_->Next()) return std::nullopt;
  const AVStream& stream = *pictures_->stream;
  const auto ticks = [](std::int64_t stamp) {
    return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp);
  };
  const double start =
      (ticks(pictures_->frame->best_effort_timestamp) - ticks(stream.start_time)) * av_q2d(stream.time_base);
  return start + (stream.avg_frame_rate.num > 0 ? 1 / av_q2d(stream.avg_frame_rate) : kUsualFrameSeconds);
}

Bitmap VideoFile::Picture() {
  const AVFrame& frame = *pictures_->frame;
  // Each side is limited by itself, so an overlong picture is squeezed, not cropped.
  Bitmap picture(std::min(frame.width, Bitmap::kMaxSide), std::min(frame.height, Bitmap::kMaxSide));
  Owned<SwsContext>& scaler = pictures_->scaler;
  // The call either returns the old scaler or frees it and makes another, so ownership has to be
  // released to it first.
  scaler.reset(Av().sws_getCachedContext(
      scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), picture.width,
      picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) return picture;
  const std::size_t count = picture.pixels.size();
  picture.pixels.resize(count + kSparePixels);
  // RGBA is packed into one plane; the other entries stay null.
  std::uint8_t* const planes[4] = {&picture.pixels.front().r};
  const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
  Av().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  picture.pixels.resize(count);
  return picture;
}

std::shared_ptr<AudioClip> VideoFile::DecodeSound() const {
  Track sound(path_, AVMEDIA_TYPE_AUDIO);
  if (!sound.stream) return nullptr;
  const auto clip = std::make_shared<AudioClip>();
  clip->channels = 2;
  const Owned<SwrContext> converter(Av().swr_alloc());
  // The limit counts both channels and is tested before each frame, so the last one may pass it.
  while (clip->samples.size() < kMaxSoundSamples && sound.Next()) {
    const Owned<AVFrame> converted(Av().av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = clip->rate;
    converted->ch_layout = {AV_CHANNEL_ORDER_NATIVE, clip->channels, {AV_CH_LAYOUT_STEREO}};
    // The first call sets up the converter from the two frames and also allocates the output. If a
    // later frame differs in format the call fails, and the sound decoded so far is kept.
    if (Av().swr_convert_frame(converter.get(), converted.get(), sound.frame.get()) < 0) break;
    const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    // `nb_samples` counts per channel, and the two channels are interleaved.
    clip->samples.insert(clip->samples.end(), samples, samples + converted->nb_samples * clip->channels);
  }
  clip->frames = clip->samples.size() / clip->channels;
  return clip->samples.empty() ? nullptr : clip;
}

}  // namespace engine
