#include "engine/model/model.h"

#include <algorithm>
#include <iterator>

#include "engine/content/assets.h"
#include "engine/content/parameters.h"
#include "engine/model/part_keys.h"

namespace engine {
namespace model {
namespace {

constexpr char kEnding[] = ".model.yaml";
constexpr int kDeepestUse = 16;
/// Of a whole model only: whether it is drawn without its undersides where the eye is above them all.
constexpr char kFromAboveKey[] = "seenFromAbove";

const Shape* ShapeOf(const Data& part) {
  const auto found =
      std::ranges::find_if(Shapes(), [&](const Shape& shape) { return part.Find(shape.name); });
  return found == Shapes().end() ? nullptr : &*found;
}

Keys AllowedKeys(const Data& part, const Shape* shape) {
  Keys keys = PlacingKeys();
  keys.insert(keys.end(), LookKeys().begin(), LookKeys().end());
  keys.emplace_back("when");
  if (shape) {
    keys.insert(keys.end(), shape->keys.begin(), shape->keys.end());
    keys.push_back(shape->name);
    return keys;
  }
  if (part.Find("use")) {
    keys.insert(keys.end(), {"use", "with"});
    return keys;
  }
  keys.emplace_back("parts");
  if (!part.Find("parts")) std::ranges::transform(Shapes(), std::back_inserter(keys), &Shape::name);
  return keys;
}

/// The model that a part uses. The part's look replaces the model's own; its placing comes on top.
Data UsedModel(const Data& part) {
  Data description = part;
  for (const std::string& key : PlacingKeys()) description.Remove(key);
  Data used = UsedData(description, kEnding);
  used.Remove(kFromAboveKey);
  return used;
}

Pieces ReadPart(const Data& part, int depth);

Pieces ReadGroup(const Data& parts, int depth) {
  Pieces pieces;
  for (const Data& part : parts.Items()) std::ranges::move(ReadPart(part, depth), std::back_inserter(pieces));
  return pieces;
}

Pieces ReadContents(const Data& part, const Shape* shape, int depth) {
  if (shape) return {shape->read(part)};
  if (const Data* parts = part.Find("parts")) return ReadGroup(*parts, depth);
  if (!part.Find("use")) part.Fail("a part needs a shape, `parts` or `use`");
  if (depth == kDeepestUse) part.Fail("this model uses itself");
  return ReadPart(UsedModel(part), depth + 1);
}

Pieces ReadPart(const Data& part, int depth) {
  if (part.IsList()) return ReadGroup(part, depth);
  const Shape* shape = ShapeOf(part);
  part.AllowOnly(AllowedKeys(part, shape));
  if (const Data* when = part.Find("when"); when && !IsTruthy(*when)) return {};

  Pieces pieces = ReadContents(part, shape, depth);
  FitPicture(pieces, part);
  Place(pieces, part);
  Dress(pieces, part);
  return pieces;
}

}  // namespace
}  // namespace model

Mesh BuildModel(const Data& model) {
  Data description = model;
  description.Remove(model::kFromAboveKey);
  Mesh mesh = model::Bake(model::ReadPart(description, 0));
  if (model::Optional<bool>(model, model::kFromAboveKey).value_or(false)) mesh.CopyWithoutUndersides();
  return mesh;
}

static std::shared_ptr<Mesh> LoadModel(const AssetSource& source) {
  return std::make_shared<Mesh>(BuildModel(source.data));
}

ASSET(Mesh, LoadModel, model::kEnding);

}  // namespace engine
