/*
 * Looks up FFmpeg's functions by name at run time, in libraries whose major versions match the
 * headers compiled against.
 */
#include "engine/video/ffmpeg.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace engine {

const Ffmpeg& Ffmpeg::Loaded() {
  static const Ffmpeg loaded;
  return loaded;
}

void* Ffmpeg::Find(const char* name) {
  // The first brings the codecs and the utilities with it.
  for (const char* file : {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                           "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                           "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)}) {
    // The handles stay open because the function pointers lead into these libraries; opening one
    // again yields the same handle.
    void* library = dlopen(file, RTLD_LAZY);
    if (void* function = library ? dlsym(library, name) : nullptr) return function;
  }
  throw std::runtime_error(std::string("FFmpeg is not installed, or lacks ") + name);
}

}  // namespace engine
