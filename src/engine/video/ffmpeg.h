#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

/// The functions of FFmpeg that are used. Linking its libraries would slow every start, so they are loaded
/// with the first video. Only this folder's .cpp files include this header.
struct Ffmpeg {
  /// Throws when the libraries are not installed.
  static const Ffmpeg& Loaded();

#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
  FFMPEG_FUNCTION(av_log_set_level);
  FFMPEG_FUNCTION(av_dict_set);
  FFMPEG_FUNCTION(av_dict_free);
  FFMPEG_FUNCTION(av_frame_alloc);
  FFMPEG_FUNCTION(av_frame_free);
  FFMPEG_FUNCTION(av_packet_alloc);
  FFMPEG_FUNCTION(av_packet_unref);
  FFMPEG_FUNCTION(av_packet_free);
  FFMPEG_FUNCTION(avformat_open_input);
  FFMPEG_FUNCTION(avformat_find_stream_info);
  FFMPEG_FUNCTION(avformat_close_input);
  FFMPEG_FUNCTION(av_find_best_stream);
  FFMPEG_FUNCTION(av_read_frame);
  FFMPEG_FUNCTION(av_seek_frame);
  FFMPEG_FUNCTION(avcodec_alloc_context3);
  FFMPEG_FUNCTION(avcodec_parameters_to_context);
  FFMPEG_FUNCTION(avcodec_open2);
  FFMPEG_FUNCTION(avcodec_send_packet);
  FFMPEG_FUNCTION(avcodec_receive_frame);
  FFMPEG_FUNCTION(avcodec_flush_buffers);
  FFMPEG_FUNCTION(avcodec_free_context);
  FFMPEG_FUNCTION(sws_getCachedContext);
  FFMPEG_FUNCTION(sws_scale);
  FFMPEG_FUNCTION(sws_freeContext);
  FFMPEG_FUNCTION(swr_alloc);
  FFMPEG_FUNCTION(swr_convert_frame);
  FFMPEG_FUNCTION(swr_free);
#undef FFMPEG_FUNCTION

 private:
  Ffmpeg() { av_log_set_level(AV_LOG_QUIET); }
  static void* Find(const char* name);
};

}  // namespace engine
