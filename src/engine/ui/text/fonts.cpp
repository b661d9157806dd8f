/*
 * Finds, measures and draws glyphs from three font files. HarfBuzz supplies advances, kerning and
 * icon ligatures, and FreeType supplies character lookup and pixels. Each file is opened on first
 * use and stays open as long as the Fonts object. Characters and kerning pairs are looked up once
 * and then kept, while icons and bitmaps are worked out on each call, so callers keep those
 * themselves.
 */
#include "engine/ui/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Where the font packages put them, in the order of Glyph::Face.
constexpr std::array kFontFiles = {
    "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
    "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

// Makes a C library's release function part of the deleter's type, so the owning pointer needs no
// room for it. unique_ptr does not call it for a null handle.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using ShapeBuffer = Owned<hb_buffer_t, hb_buffer_destroy>;

/// One font file, open for measuring (HarfBuzz) and for drawing (FreeType).
class FontFile {
 public:
  FontFile(FT_Library library, const char* path) {
    FT_Face face = nullptr;
    // FreeType returns 0 on success, so any other value means that the font could not be opened.
    if (FT_New_Face(library, path, 0, &face))
      throw std::runtime_error(std::string("cannot read font ") + path);
    outlines_.reset(face);
    // The blob and the face may be released at the end of the constructor, because HarfBuzz counts
    // references and the font holds on to what it needs.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    metrics_.reset(hb_font_create(tables.get()));
  }

  FT_Face Outlines() const { return outlines_.get(); }
  // Gives 0, the font's box for missing characters, when the font lacks the character.
  uint16_t IndexOf(char32_t character) const { return FT_Get_Char_Index(Outlines(), character); }
  // A HarfBuzz font that is given no scale measures in font units, so dividing by the units per em
  // yields ems.
  float Ems(hb_position_t units) const { return static_cast<float>(units) / Outlines()->units_per_EM; }
  float Advance(uint16_t index) const { return Ems(hb_font_get_glyph_h_advance(metrics_.get(), index)); }

  ShapeBuffer Shape(std::u32string_view text) const {
    ShapeBuffer buffer(hb_buffer_create());
    // Adding characters one by one does not set the content type, and shaping requires it.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (char32_t character : text) hb_buffer_add(buffer.get(), character, 0);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(metrics_.get(), buffer.get(), nullptr, 0);
    return buffer;
  }

 private:
  Owned<FT_FaceRec_, FT_Done_Face> outlines_;
  Owned<hb_font_t, hb_font_destroy> metrics_;
};

void Grow(FT_Library library, FT_Glyph& shape, float pixels) {
  FT_Stroker created = nullptr;
  if (FT_Stroker_New(library, &created)) return;
  const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
  // The stroker counts in 64ths of a pixel, so 1.5 pixels become 96.
  FT_Stroker_Set(created, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // The outer border alone yields a solid, fatter letter rather than a ring. On success the new
  // shape replaces the old one, which is freed.
  FT_Glyph_StrokeBorder(&shape, created, /*inside=*/false, /*destroy=*/true);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& source) {
  GlyphBitmap copy;
  copy.width = static_cast<int>(source.bitmap.width);
  copy.height = static_cast<int>(source.bitmap.rows);
  copy.left = source.left;
  copy.top = source.top;
  for (int row = 0; row < copy.height; ++row) {
    // Rows lie `pitch` bytes apart, which may exceed the width; the copy is packed without that
    // padding.
    const uint8_t* start = source.bitmap.buffer + row * source.bitmap.pitch;
    copy.coverage.insert(copy.coverage.end(), start, start + copy.width);
  }
  return copy;
}

}  // namespace

struct Fonts::Files {
  // Declared before the fonts so that it is destroyed after them: closing the library also frees
  // its faces, which must not be released again later.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  std::array<std::optional<FontFile>, kFontFiles.size()> opened;

  const FontFile& operator[](Glyph::Face face) {
    const auto slot = static_cast<size_t>(face);
    // References handed out stay valid, since the array never moves while Files lives.
    if (!opened[slot]) opened[slot].emplace(library.get(), kFontFiles[slot]);
    return *opened[slot];
  }
};

Fonts::Fonts() : files_(std::make_unique<Files>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
  files_->library.reset(library);
}

// Defined here, where Files is complete, as unique_ptr needs that to delete it.
Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) {
    const auto face =
        (*files_)[Glyph::Face::Main].IndexOf(character) ? Glyph::Face::Main : Glyph::Face::Fallback;
    const FontFile& file = (*files_)[face];
    const uint16_t index = file.IndexOf(character);
    entry->second = {face, index, file.Advance(index)};
  }
  return entry->second;
}

std::optional<Glyph> Fonts::FindIcon(std::string_view name) {
  // The icon font holds each icon as the ligature of its name.
  const FontFile& file = (*files_)[Glyph::Face::Icons];
  const ShapeBuffer shaped = file.Shape(std::u32string(name.begin(), name.end()));
  // A known name shrinks to a single glyph, an unknown one stays several. A name of one letter
  // would also give one glyph and pass for an icon, hence the length test.
  if (name.size() < 2 || hb_buffer_get_length(shaped.get()) != 1) return std::nullopt;
  const auto index = static_cast<uint16_t>(hb_buffer_get_glyph_infos(shaped.get(), nullptr)->codepoint);
  return Glyph{Glyph::Face::Icons, index, file.Advance(index)};
}

float Fonts::Kerning(const Glyph& left, char32_t leftCharacter, const Glyph& right, char32_t rightCharacter) {
  if (left.face != right.face || left.face == Glyph::Face::Icons) return 0;
  // The left character fills the upper 32 bits, so AV and VA are separate entries. Faces need no
  // place in the key, because Find always gives a character the same face.
  const auto [entry, isNew] = kerning_.try_emplace(uint64_t{leftCharacter} << 32 | rightCharacter, 0.0f);
  if (isNew) {
    const FontFile& file = (*files_)[left.face];
    const ShapeBuffer pair = file.Shape(std::u32string{leftCharacter, rightCharacter});
    if (hb_buffer_get_length(pair.get()) == 2) {
      // Kerning shows up as a change in the left glyph's advance: 0.55 in the pair against 0.60
      // alone gives -0.05. A pair that merges into one glyph keeps 0.
      entry->second = file.Ems(hb_buffer_get_glyph_positions(pair.get(), nullptr)->x_advance) - left.advance;
    }
  }
  return entry->second;
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int emPixels, float outlinePixels) {
  const FT_Face face = (*files_)[glyph.face].Outlines();
  FT_Glyph shape = nullptr;
  // The size is a state of the shared face, so it is set before every load. Leaving out embedded
  // bitmaps ensures an outline that can be grown.
  if (FT_Set_Pixel_Sizes(face, 0, emPixels) ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }
  if (outlinePixels > 0) Grow(files_->library.get(), shape, outlinePixels);
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  // Ownership is taken only now, because the conversion frees the old shape and puts the bitmap in
  // its place. If it fails, the old shape is still there to be released.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
  return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

}  // namespace engine
