#include "engine/model/model.h"

#include <algorithm>
#include <iterator>

#include "engine/content/assets.h"
#include "engine/model/part_keys.h"

namespace engine {
namespace model {
namespace {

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
  keys.emplace_back("parts");
  if (!part.Find("parts")) std::ranges::transform(Shapes(), std::back_inserter(keys), &Shape::name);
  return keys;
}

Pieces ReadPart(const Data& part);

Pieces ReadGroup(const Data& parts) {
  Pieces pieces;
  for (const Data& part : parts.Items()) std::ranges::move(ReadPart(part), std::back_inserter(pieces));
  return pieces;
}

Pieces ReadPart(const Data& part) {
  if (part.IsList()) return ReadGroup(part);
  const Shape* shape = ShapeOf(part);
  part.AllowOnly(AllowedKeys(part, shape));
  if (!shape && !part.Find("parts")) part.Fail("a part needs a shape or `parts`");
  if (!Optional<bool>(part, "when").value_or(true)) return {};

  Pieces pieces = shape ? Pieces{shape->read(part)} : ReadGroup(part["parts"]);
  FitPicture(pieces, part);
  Place(pieces, part);
  Dress(pieces, part);
  return pieces;
}

}  // namespace
}  // namespace model

Mesh BuildModel(const Data& model) { return model::Bake(model::ReadPart(model)); }

static std::shared_ptr<Mesh> LoadModel(const AssetSource& source) {
  return std::make_shared<Mesh>(BuildModel(source.data));
}

ASSET(Mesh, LoadModel, ".model.yaml");

}  // namespace engine
