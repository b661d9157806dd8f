#pragma once

#include <string>

namespace test {

/// The bytes of a PNG test card, such as "640x360".
std::string SamplePicture(const std::string& size);
/// The bytes of an MP4 file: one second of 320 by 180 at 10 frames a second, with a tone.
std::string SampleVideo();

}  // namespace test
