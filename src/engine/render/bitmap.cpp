/*
 * Decodes PNG, JPEG and SVG bytes into RGBA bitmaps and writes bitmaps as PNG. Sizes are checked
 * against kMaxSide before SDL_image is asked to decode or draw. Whatever it loads then goes
 * through TakeSurface, which converts it to one pixel layout and frees the SDL surfaces. Bad input
 * gives an empty result, while a failed save throws.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

struct Size {
  uint32_t width = 0, height = 0;

  // A header that could not be read yields 0 by 0, which fails here too.
  bool Fits() const {
    return width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide;
  }
};

Stream Open(std::string_view bytes) {
  // SDL takes the size as an int. A longer input becomes size 0, for which SDL returns no stream,
  // and the callers give up on that.
  const int size = bytes.size() <= INT_MAX ? static_cast<int>(bytes.size()) : 0;
  return {SDL_RWFromConstMem(bytes.data(), size), SDL_RWclose};
}

// Takes ownership of the surface, which is freed on every path; null, from a failed load, gives
// nothing.
std::optional<Bitmap> TakeSurface(SDL_Surface* loaded) {
  const Surface source(loaded, SDL_FreeSurface);
  if (!source) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are copied one by one because SDL may pad them, so that pitch exceeds four bytes a
    // pixel.
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

// The bytes 01 02 give 258. Reading stops at the end of the input, and count is at most 4, to fit
// the result.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) value = value << 8 | uint8_t(bytes[i]);
  return value;
}

// The signature takes 8 bytes and the chunk's length 4, so its name is at 12, the width at 16 and
// the height at 20.
Size PngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the frame header.
Size JpegSize(std::string_view bytes) {
  // Starts after the two-byte start marker. The nine bytes needed at each step reach to the end of
  // a frame header's width.
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    // C4, C8 and CC lie in the range of the frame markers but do not start a frame.
    const bool isFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    // FF in the marker's place is padding, so one byte is skipped. A segment's length counts its
    // own two bytes but not the marker: with length 16, the walk goes from 2 to 20.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
  std::vector<float> numbers;
  size_t at = tag.find(name);
  // Space before and "=" after keep "width" from matching inside "stroke-width". The tag starts
  // with "<svg", so a match has a character before it.
  while (at != tag.npos && !(std::isspace(uint8_t(tag[at - 1])) && tag.substr(at + name.size(), 1) == "=")) {
    at = tag.find(name, at + 1);
  }
  if (at == tag.npos) return numbers;
  const char* end = tag.data() + tag.size();
  // The 2 skips the "=" and the opening quote.
  for (const char* next = tag.data() + at + name.size() + 2; next < end;) {
    float number = 0;
    const auto [stop, error] = std::from_chars(next, end, number);
    // A percentage is no size in pixels, so "100%" gives no number. A unit ends the list one step
    // later: "20px" gives 20.
    if (error != std::errc() || (stop < end && *stop == '%')) break;
    numbers.push_back(number);
    next = std::find_if(stop, end, [](char c) { return c != ' ' && c != ','; });
  }
  return numbers;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // Clamped first, since a value above 1 would wrap in a byte; 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  // The bounds clip the source to this bitmap: with x = -3 the columns start at 3, which lands on
  // column 0.
  for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
      At(x + column, y + row) = source.At(column, row);
    }
  }
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
  // The size is read from the header first, so that a small file cannot ask for gigabytes.
  const Stream stream = Open(bytes);
  if (!stream) return std::nullopt;
  if (bytes.starts_with("\x89PNG") && PngSize(bytes).Fits()) return TakeSurface(IMG_LoadPNG_RW(stream.get()));
  if (bytes.starts_with("\xFF\xD8") && JpegSize(bytes).Fits())
    return TakeSurface(IMG_LoadJPG_RW(stream.get()));
  return std::nullopt;
}

std::vector<float> SvgNumbers(std::string_view svg, std::string_view attribute) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos) return {};
  // Only the root's opening tag is searched, so attributes of inner elements cannot answer.
  return AttributeNumbers(svg.substr(start, svg.find('>', start) - start), attribute);
}

std::optional<Vec2> SvgSize(std::string_view svg) {
  const std::vector<float> width = SvgNumbers(svg, "width");
  const std::vector<float> height = SvgNumbers(svg, "height");
  const std::vector<float> box = SvgNumbers(svg, "viewBox");
  Vec2 size(0);
  if (box.size() == 4) size = {box[2], box[3]};
  // Both are needed to override the viewBox: width="100%" with viewBox="0 0 64 32" gives 64 by 32.
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  const auto fits = [](float side) { return side >= 1 && side <= Bitmap::kMaxSide; };
  return fits(size.x) && fits(size.y) ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height) {
  const Stream stream = Open(svg);
  // A negative side turns into a huge unsigned one and is refused as well.
  if (!stream || !Size{uint32_t(width), uint32_t(height)}.Fits()) return std::nullopt;
  return TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
