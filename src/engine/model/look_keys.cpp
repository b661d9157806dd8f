/*
 * Reads the look keys of a model's part and gives the result to the part's pieces. `FitPicture`
 * works on pieces before they are placed, `Dress` on placed ones, so a picture follows its piece
 * while a colour gradient follows the final height. Groups are read from the inside out, so pieces
 * may arrive with a look from an inner part, and an inner colour is kept.
 */
#include "engine/core/text.h"
#include "engine/model/part_keys.h"

namespace engine::model {
namespace {

constexpr int kMostRows = 10'000;

std::optional<Finish> ReadFinish(const Data& name) {
  static const std::vector<std::pair<std::string, Finish>> finishes{
      {"matte", {0, 0}}, {"satin", {0.35f, 0}}, {"gloss", {0.8f, 0}}, {"glow", {0, 1}}, {"glass", {1, 0}}};
  if (name.IsNull()) return std::nullopt;
  Keys names;
  for (const auto& [known, finish] : finishes) {
    if (known == name.AsText()) return finish;
    names.push_back(known);
  }
  // The names gathered in the loop serve only this message; on a match the function has already
  // returned.
  name.Fail("unknown finish '" + name.AsText() + "'" + SuggestNearest(name.AsText(), names));
}

// An angle in degrees: "flat" gives 0, "smooth" gives 180 and a number stands for itself. Without
// the key the result stays empty, which is not the same as 0.
std::optional<float> ReadCrease(const Data& shade) {
  if (shade.IsNull()) return std::nullopt;
  if (shade.IsNumber()) return shade.AsFloat();
  if (shade.AsText() != "flat" && shade.AsText() != "smooth") shade.Fail("expected flat, smooth or an angle");
  return shade.AsText() == "flat" ? 0 : 180;
}

std::optional<Bands> ReadBands(const Data& bands) {
  if (bands.IsNull()) return std::nullopt;
  bands.AllowOnly({"color", "every", "from"});
  return Bands{FromData<Color>(bands["color"]), ReadCount(bands["every"], 2, 1, kMostRows),
               ReadCount(bands["from"], 0, 0, kMostRows)};
}

Look ReadLook(const Data& part) {
  Look look;
  look.colored = !part["color"].IsNull();
  look.underside = Optional<Color>(part, "colorUnder");
  look.bands = ReadBands(part["bands"]);
  look.vary = Optional<float>(part, "vary");
  look.creaseDegrees = ReadCrease(part["shade"]);
  look.finish = ReadFinish(part["finish"]);
  look.slot = Optional<std::string>(part, "slot");
  // The glass finish also moves the part to the glass slot, unless the part names a slot of its
  // own.
  if (part["finish"].AsText() == SubMesh::kGlass && !look.slot) look.slot = SubMesh::kGlass;
  return look;
}

void Paint(Pieces& pieces, Color bottom, Color top) {
  // Measured over all the pieces, the coloured ones that are skipped below included. With pieces
  // from y 0 to 2, a corner at 0.5 is a quarter of the way from `bottom` to `top`.
  const Extent extent = ExtentOf(pieces);
  for (Piece& piece : pieces) {
    if (piece.look.colored) continue;
    for (Solid::Corner& corner : piece.solid.corners) {
      corner.color = Lerp(bottom, top, InverseLerp(extent.low.y, extent.high.y, corner.at.y));
    }
  }
}

}  // namespace

const Keys& LookKeys() {
  static const Keys keys{"color", "colorTop", "colorUnder", "bands", "vary", "shade", "finish", "slot", "uv"};
  return keys;
}

void FitPicture(Pieces& pieces, const Data& part) {
  if (part["uv"].IsNull()) return;
  const Vec3 facing = ReadDirection(part["uv"], {});
  // One extent for all the pieces, so the picture is stretched once across the whole part and not
  // repeated on each piece.
  const Extent extent = ExtentOf(pieces);
  const Vec2 a = SeenFrom(facing, extent.low), b = SeenFrom(facing, extent.high);
  // Seen from some sides an axis runs backwards and the extent's low corner lands above its high
  // one, so the two are sorted again.
  const Vec2 low = glm::min(a, b), high = glm::max(a, b);
  for (Piece& piece : pieces) {
    piece.solid.hasUvs = true;
    for (Solid::Corner& corner : piece.solid.corners) {
      const Vec2 seen = SeenFrom(facing, corner.at);
      corner.uv = {InverseLerp(low.x, high.x, seen.x), InverseLerp(low.y, high.y, seen.y)};
    }
  }
}

void Dress(Pieces& pieces, const Data& part) {
  const Look look = ReadLook(part);
  if (look.colored) {
    const Color bottom = FromData<Color>(part["color"]);
    // Painting comes before the looks are filled in, because `Paint` tells by a piece's look
    // whether an inner part has coloured it. Without `colorTop` both ends are the same colour.
    Paint(pieces, bottom, Optional<Color>(part, "colorTop").value_or(bottom));
  }
  for (Piece& piece : pieces) piece.look.FillFrom(look);
}

}  // namespace engine::model
