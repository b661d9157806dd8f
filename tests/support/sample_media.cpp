/*
 * Makes test pictures and videos by running ffmpeg and reading back the file it writes.
 */
#include "support/sample_media.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace test {

namespace {

std::string Encode(const std::string& arguments, const std::string& name) {
  // The folder and the file in it go when this function ends, after the bytes have been read.
  const TemporaryFolder folder;
  const std::string file = folder.Path() / name;
  if (std::system(("ffmpeg -v error -nostdin " + arguments + " '" + file + "'").c_str()) != 0) {
    throw std::runtime_error("ffmpeg could not make " + name);
  }
  return engine::files::Read(file);
}

}  // namespace

std::string SamplePicture(const std::string& size) {
  return Encode("-f lavfi -i testsrc2=s=" + size + " -frames:v 1", "picture.png");
}

std::string SampleVideo() {
  // Both sources are endless; -t 1 ends the file after a second.
  return Encode("-f lavfi -i testsrc=s=320x180:r=10 -f lavfi -i sine -t 1 -pix_fmt yuv420p", "video.mp4");
}

}  // namespace test
