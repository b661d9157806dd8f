#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value_type.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Says how to take a picture of a template.
struct Portrait {
  std::string of;  // the template's content path
  float yaw = 215;
  float pitch = 18;
};

/// A box in a picture's uvs, from its lower left to its upper right corner.
struct UvBox {
  Vec2 min{0};
  Vec2 max{0};

  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool operator==(const UvBox&) const = default;
};

/// A picture to draw with; uv (0, 0) is its lower left. It costs next to nothing until it is drawn.
class Texture : public Asset {
 public:
  explicit Texture(Bitmap pixels);
  /// A clear picture for a camera to draw into, or for a portrait.
  explicit Texture(Vec2 size, std::optional<Portrait> portrait = std::nullopt);
  /// Null unless the text is an SVG document that gives its size.
  static std::shared_ptr<Texture> FromSvg(std::string svg);
  /// Null unless the bytes are a sound PNG or JPEG of a bearable size.
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes);

  /// In pixels; for an SVG, in the document's own units.
  Vec2 Size() const { return size_; }
  /// Replaces the picture, as a video does.
  void SetPixels(Bitmap pixels);
  /// Replaces the picture with a photograph, as a camera takes one each time it is enabled: seldom enough
  /// that it stays prepared in smaller copies, unlike a video.
  void SetPhotograph(Bitmap pixels);
  /// The pixels, to be changed where they are, as a glyph atlas adds to its page, without a second copy;
  /// `PixelsChanged` then says so, and counts as replacing them.
  Bitmap& PixelsToChange();
  void PixelsChanged();
  /// Says how many screen pixels one unit of the picture is about to cover, to keep an SVG or portrait sharp.
  void WantScale(float scale);

  const Bitmap& Pixels();
  /// The size of `Pixels`, found without drawing them.
  glm::ivec2 PixelSize() const;
  /// Once the graphics card has its own copy, lets go of the pixels of a picture that can be drawn again from
  /// its document, keeping what was learnt of them; `Pixels` draws them again if asked. Others are kept.
  void LetGoOfPixels();
  /// Whether `LetGoOfPixels` lets go of them.
  bool CanBeDrawnAgain() const { return !svg_.empty(); }
  /// For a picture drawn from a document that has not been shown for a while: forgets the size it was last
  /// wanted at, so that it is drawn anew, at the size then wanted, when it is next shown.
  void ForgetDrawing();
  /// Rises whenever `Pixels` would answer differently.
  uint32_t Version() const { return version_; }
  /// The part of `uv` that shows anything where `uv` is drawn `pixels` wide and high: beyond it, filtering
  /// and the smaller levels read only clear texels. Empty where all of it is clear. A picture that is still
  /// to be drawn or is replaced often, or a `uv` that reaches past its edges, answers `uv` whole.
  UvBox ShownPart(const UvBox& uv, Vec2 pixels);
  /// Whether no texel lets anything behind it show through. A picture that is still to be drawn or is
  /// replaced often answers no.
  bool IsOpaque();
  /// Whether the pixels have been replaced often enough that preparing smaller copies does not pay.
  bool IsLive() const { return replacements_ > 1 && !portrait_; }
  /// The size that an SVG or a portrait is to be drawn at.
  Vec2 WantedSize() const;
  /// The portrait that is still to be taken, or null.
  const Portrait* WantedPortrait() const {
    return portrait_ && pixels_.pixels.empty() ? &*portrait_ : nullptr;
  }

 private:
  Vec2 size_;
  Bitmap pixels_;
  std::string svg_;
  std::optional<Portrait> portrait_;
  float scale_ = 0;
  uint32_t version_ = 1;
  uint32_t replacements_ = 0;
  // The picture in square blocks of texels, bottom row first: how many of the blocks below and to the left
  // of each corner hold a texel that is not clear.
  uint32_t opaqueVersion_ = 0;
  bool opaque_ = false;
  uint32_t shownVersion_ = 0;
  glm::ivec2 shownSide_{0};
  int shownBlock_ = 1;
  glm::ivec2 shownBlocks_{0};
  std::vector<uint32_t> shownSums_;

  void LearnOpacity();
  void LearnShownBlocks();
};

/// A texture as the UI and sprite renderers show it.
struct Sprite : Asset {
  std::shared_ptr<Texture> texture;
  Vec4 border{0};  // left, bottom, right, top: the margins that keep their size when the sprite is sliced

  Vec2 Size() const { return texture->Size(); }
  /// A sprite of the whole texture; null for null.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);
};

}  // namespace engine
