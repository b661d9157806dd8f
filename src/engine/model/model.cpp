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
/// Of a whole model only: a simpler model drawn in its place far off, with the distance `from` which it is.
constexpr char kFarKey[] = "far";
constexpr char kFarFromKey[] = "from";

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
  used.Remove(kFarKey);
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

/// Whether the model is another one with other parameters or looks, and so takes its whole-model keys.
bool IsAnotherModel(const Data& model) {
  if (!model.IsMap() || !model.Find("use")) return false;
  const auto isOwn = [](const Data::Entry& entry) {
    return entry.first == "use" || entry.first == "with" || std::ranges::count(LookKeys(), entry.first) > 0;
  };
  return std::ranges::all_of(model.Entries(), isOwn);
}

Mesh BuildWhole(const Data& model, int depth) {
  if (IsAnotherModel(model)) {
    if (depth == kDeepestUse) model.Fail("this model uses itself");
    return BuildWhole(UsedData(model, kEnding), depth + 1);
  }
  Data description = model;
  description.Remove(kFromAboveKey);
  description.Remove(kFarKey);
  Mesh mesh = Bake(ReadPart(description, depth));
  if (Optional<bool>(model, kFromAboveKey).value_or(false)) mesh.CopyWithoutUndersides();
  if (const Data* far = model.Find(kFarKey)) {
    Data farModel = *far;
    const float from = Optional<float>(farModel, kFarFromKey).value_or(0);
    if (!(from > 0)) far->Fail("a far model needs the distance `from` which it is drawn, over 0");
    farModel.Remove(kFarFromKey);
    if (farModel.Entries().empty()) {
      // The model itself, read coarsely.
      const CoarseReading coarse;
      Data coarseModel = model;
      coarseModel.Remove(kFarKey);
      mesh.far = std::make_shared<Mesh>(BuildWhole(coarseModel, depth));
    } else {
      mesh.far = std::make_shared<Mesh>(BuildWhole(farModel, depth));
    }
    mesh.farFrom = from;
  }
  return mesh;
}

}  // namespace
}  // namespace model

Mesh BuildModel(const Data& model) { return model::BuildWhole(model, 0); }

static std::shared_ptr<Mesh> LoadModel(const AssetSource& source) {
  return std::make_shared<Mesh>(BuildModel(source.data));
}

ASSET(Mesh, LoadModel, model::kEnding);

}  // namespace engine
