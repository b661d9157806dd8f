#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One pixel: sRGB with straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// Copies `source` with its top left corner at (x, y); what falls outside is dropped.
  void Paste(const Bitmap& source, int x, int y);
};

/// Nothing for bytes that are damaged, neither PNG nor JPEG, or larger than `Bitmap::kMaxSide`.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
/// The size that an SVG document gives itself, read without drawing it.
std::optional<Vec2> SvgSize(std::string_view svg);
/// The numbers in an attribute of an SVG document's root element.
std::vector<float> SvgNumbers(std::string_view svg, std::string_view attribute);
std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height);
/// Makes missing folders; throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
