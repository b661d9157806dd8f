/*
 * Turns asset sources into textures, sprites and materials. A source is either a YAML recipe,
 * which Cook turns into a texture, or the bytes of a picture file. LoadSprite builds on the
 * texture loader and adds a border, and the ASSET lines at the end tie each loader to its file
 * endings.
 */
#include "engine/content/assets.h"

#include "engine/content/templates.h"
#include "engine/render/material.h"

namespace engine {
namespace {

/// A picture written as YAML: SVG text with parameters, a portrait of a template, or a blank for a camera.
struct PictureRecipe : Portrait {
  std::string svg;
  Vec2 size{256};
  Vec4 border{0};
};

PictureRecipe ReadRecipe(const AssetSource& source) {
  PictureRecipe recipe;
  source.reader.Read(recipe, source.data);
  return recipe;
}

// A source without a path has no file to read, so its data must be the recipe itself.
bool IsRecipe(const AssetSource& source) { return source.path.empty() || source.ending == ".picture.yaml"; }

std::shared_ptr<Texture> Cook(const AssetSource& source) {
  const PictureRecipe recipe = ReadRecipe(source);
  // The order settles which field wins: svg before of, and with neither the texture is a blank of
  // the given size.
  if (!recipe.svg.empty()) return Texture::FromSvg(recipe.svg);
  if (recipe.of.empty()) return std::make_shared<Texture>(recipe.size);
  if (!HasTemplate(recipe.of)) source.data["of"].Fail("no template \"" + recipe.of + "\"");
  // Only the Portrait part is wanted here; the display photographs the template once a draw list
  // uses the texture.
  return std::make_shared<Texture>(recipe.size, recipe);
}

std::shared_ptr<Texture> LoadTexture(const AssetSource& source) {
  std::shared_ptr<Texture> texture = IsRecipe(source)          ? Cook(source)
                                     : source.ending == ".svg" ? Texture::FromSvg(source.Bytes())
                                                               : Texture::FromBytes(source.Bytes());
  // Decoders answer damaged input with null, which ends in the one failure below, whatever the
  // format.
  if (texture) return texture;
  source.data.Fail("the picture \"" + source.path + "\" is damaged, too large or gives no size");
}

Vec4 SvgBorder(const AssetSource& source) {
  const std::vector<float> numbers = SvgNumbers(source.Bytes(), "data-border");
  if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
  if (numbers.size() > 1)
    source.data.Fail("the data-border of \"" + source.path + "\" takes one or four numbers");
  // One number serves all four sides: "12" gives (12, 12, 12, 12), and a missing attribute gives
  // no border.
  return Vec4(numbers.empty() ? 0 : numbers[0]);
}

std::shared_ptr<Sprite> LoadSprite(const AssetSource& source) {
  const PictureRecipe recipe = IsRecipe(source) ? ReadRecipe(source) : PictureRecipe();
  // Parameters may have gone into a drawn recipe; any other sprite shows the texture of its own path.
  const bool isOwn = source.path.empty() || !recipe.svg.empty() || !recipe.of.empty();
  std::shared_ptr<Sprite> sprite = Sprite::Of(isOwn ? LoadTexture(source) : Load<Texture>(source.path));
  // For a .png or .jpg the recipe is the default one, so the border is 0.
  sprite->border = source.ending == ".svg" ? SvgBorder(source) : recipe.border;
  return sprite;
}

}  // namespace

RECORD(PictureRecipe, FIELDS(svg, of, yaw, pitch, size, border));
ASSET(Texture, LoadTexture, ".svg", ".png", ".jpg", ".picture.yaml");
ASSET(Sprite, LoadSprite, ".svg", ".png", ".jpg", ".picture.yaml");

ENUM(Shading, Lit, Blended, Additive);
RECORD(Material, FIELDS(shading, color, texture, tiling, offset, worldMapped, gloss, glow, twoSided));
ASSET(Material, LoadRecord<Material>, ".material.yaml");

}  // namespace engine
