/*
 * Expands a content file or a description into a tree of blueprints, with templates copied in,
 * formulas filled and repeats multiplied. Node builds one object: it starts from the template in
 * "use", applies the node's own keys, then those of the copy, and adds the copy's pose last. Apply
 * makes children through AddChild, which leads back to Node, and Use calls File for a template not
 * yet expanded with the same values. One Expander serves one call of Expand, so the whole tree
 * shares its cache, its stack of open files and its object count.
 */
#include <fmt/format.h>

#include <unordered_map>

#include "engine/content/blueprint.h"
#include "engine/content/content_reader.h"
#include "engine/content/parameters.h"
#include "engine/content/repeats.h"
#include "engine/core/layers.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kMostObjects = 200000;

// Apply takes a key outside this list for a component class, so a new object key, repeats
// included, must be added here.
const std::vector<std::string> kObjectKeys{
    "name",   "at",       "turn",   "scale", "active", "tag",  "layer", "use",  "with",   "override",
    "remove", "children", "params", "when",  "repeat", "grid", "along", "each", "scatter"};

const ClassInfo& ComponentClass(const std::string& name, const Data& where) {
  const ClassInfo* type = FindClass(name);
  if (type && type->create) return *type;
  std::vector<std::string> known = kObjectKeys;
  for (const ClassInfo* candidate : AllClasses()) {
    if (candidate->create) known.push_back(candidate->name);
  }
  where.Fail(fmt::format("there is no component or key \"{}\"{}", name, SuggestNearest(name, known)));
}

// Replaces whole values key by key; nested maps are not merged.
Data Merged(Data base, const Data& over) {
  for (const auto& [key, value] : over.Entries()) base.Set(key, value);
  return base;
}

/// A map goes to every component of the class, a list to them in turn; what is left over adds components.
void MergeComponents(Blueprint& target, const ClassInfo& type, const Data& fields) {
  if (fields == Data("none")) {
    std::erase_if(target.components, [&](const Blueprint::Part& part) { return part.type == &type; });
    return;
  }
  // A map over two components changes both; a list of three over one component changes it and adds
  // two.
  const std::vector<Data> items = fields.IsList() ? fields.Items() : std::vector{fields};
  size_t used = 0;
  for (Blueprint::Part& part : target.components) {
    if (part.type != &type || (fields.IsList() && used == items.size())) continue;
    part.fields = Merged(part.fields, fields.IsList() ? items[used] : fields);
    ++used;
  }
  for (; used < items.size(); ++used) target.components.push_back({&type, items[used]});
}

// The pointers lead into `children` vectors, so adding or removing a sibling there can leave them
// stale.
struct Found {
  Blueprint* parent;
  Blueprint* child;
};

/// The nearest descendant of the step's name, or with an ordinal that child.
Found FindBelow(Blueprint& from, const PathStep& step, const Data& where) {
  // The queue goes level by level, so the shallowest match wins. With an ordinal nothing more is
  // queued, and only the children of `from` are searched.
  std::vector<Blueprint*> queue{&from};
  std::vector<std::string> known;
  int skip = std::max(step.ordinal - 1, 0);
  for (size_t i = 0; i < queue.size(); ++i) {
    Blueprint* parent = queue[i];
    for (Blueprint& child : parent->children) {
      if (child.name == step.name && skip-- == 0) return {parent, &child};
      if (step.ordinal == 0) queue.push_back(&child);
      known.push_back(child.name);
    }
  }
  where.Fail(
      fmt::format("{} has no \"{}\" below it{}", from.name, step.name, SuggestNearest(step.name, known)));
}

Found FindDescendant(Blueprint& root, const std::string& path, const Data& where) {
  Found found{nullptr, &root};
  for (const std::string& step : Split(path, "/")) found = FindBelow(*found.child, PathStep(step), where);
  return found;
}

void SetObjectKey(Blueprint& target, const std::string& key, const Data& value) {
  if (value.IsNull()) return;
  if (key == "name") target.name = value.AsText();
  if (key == "tag") target.tag = value.AsText();
  if (key == "at") target.at = FromData<Vec3>(value);
  if (key == "turn") target.turn = FromData<Quat>(value);
  if (key == "scale") target.scale = FromData<Vec3>(value);
  if (key == "layer") target.layer = ReadLayer(value);
  // Text is read as a bool first, since IsTruthy takes any non-empty text, even "false", as true.
  if (key == "active") target.active = IsTruthy(value.IsText() ? Data(value.AsBool()) : value);
}

int CountObjects(const Blueprint& blueprint) {
  int count = 1;
  for (const Blueprint& child : blueprint.children) count += CountObjects(child);
  return count;
}

/// Works one file or description out, remembering each template that it has expanded on the way.
class Expander {
 public:
  Blueprint File(const ContentFile& file, const Data& with, const Data& where) {
    // Without this check, A using B using A would recurse without end.
    if (Holds(open_, &file)) where.Fail(fmt::format("\"{}\" uses itself", file.path));
    open_.push_back(&file);
    Blueprint root = Node(file.Document(), Scope::OfFile(file.Document(), with), {});
    open_.pop_back();
    // Without a name of its own the file gets its title, even when the template at its root
    // brought another name.
    if (!file.Document().Find("name")) root.name = file.Title();
    root.rootOf.push_back(&file);
    return root;
  }

  Blueprint Node(const Data& node, const Scope& scope, const Spot& spot) {
    Blueprint blueprint;
    Data use = spot.extra.Find("use") ? spot.extra["use"] : scope.Fill(node["use"]);
    // A list is used in turn: of three templates, pick 4 gives the second.
    if (use.IsList() && !use.Items().empty()) use = Data(use.Items()[spot.pick % use.Items().size()]);
    if (!use.IsNull()) blueprint = Use(use, Merged(scope.Fill(node["with"]), spot.extra["with"]));
    Apply(blueprint, node, scope);
    Apply(blueprint, spot.extra, scope);
    // The copy's pose adds to the child's own, so it must come after Apply, which would overwrite
    // it.
    blueprint.at += spot.at;
    blueprint.turn = spot.turn * blueprint.turn;
    blueprint.scale *= spot.scale;
    Count(1, node);
    return blueprint;
  }

 private:
  void Count(int objects, const Data& where) {
    if ((objects_ += objects) > kMostObjects) where.Fail("too many objects");
  }

  Blueprint Use(const Data& path, const Data& with) {
    // The values are part of the key, because the same template expands differently with others.
    const std::string key = path.AsText() + ToJson(with);
    if (const auto known = used_.find(key); known != used_.end()) {
      Count(CountObjects(known->second), path);
      return known->second;
    }
    Blueprint blueprint =
        File(TheContent().Require(path, {std::string(kTemplateEnding)}, "template"), with, path);
    // Saving rebuilds the template from this. It is set after File, so that it names the outer
    // template when the root of one uses another.
    Data origin = Data::Map({{"use", path}});
    if (IsTruthy(with)) origin.Set("with", with);
    blueprint.origin = std::make_shared<const Data>(origin);
    return used_[key] = std::move(blueprint);
  }

  void Apply(Blueprint& target, const Data& node, const Scope& scope) {
    for (const auto& [key, value] : node.Entries()) {
      if (!Holds(kObjectKeys, key)) {
        MergeComponents(target, ComponentClass(key, value), scope.Fill(value));
      } else if (key != "children" && key != "override" && key != "params" && key != "with" &&
                 !IsRepeatKey(key)) {
        // Nested nodes are kept out because they may use names of an inner scope, such as a
        // repeat's $i. "use", "when" and "remove" do get here and change nothing.
        SetObjectKey(target, key, scope.Fill(value));
      }
    }
    // Removing, overriding and adding go in this order, so the first two cannot reach the children
    // that this node adds. Each removal shifts later ordinals: of three Cones, removing "Cone[1]"
    // and then "Cone[2]" takes the first and the third.
    for (const Data removed = scope.Fill(node["remove"]); const Data& path : removed.Items()) {
      const auto [parent, child] = FindDescendant(target, path.AsText(), path);
      parent->children.erase(parent->children.begin() + (child - parent->children.data()));
    }
    for (const auto& [path, changes] : node["override"].Entries()) {
      if (changes.Find("use") || changes.Find("with"))
        changes.Fail("an override cannot change \"use\" or \"with\"");
      Apply(*FindDescendant(target, path, changes).child, changes, scope);
    }
    const Data children = node["children"].IsText() ? scope.Fill(node["children"]) : node["children"];
    for (const Data& child : children.Items()) AddChild(target, child, scope);
  }

  void AddChild(Blueprint& parent, const Data& child, const Scope& scope) {
    const auto add = [&](const Scope& names, const Spot& spot) {
      const Data* condition = child.Find("when");
      // Tested for each copy with its own counters, so "$i > 0" drops the first copy, before it is
      // expanded or counted.
      if (!condition || IsTruthy(names.Fill(*condition))) parent.children.push_back(Node(child, names, spot));
    };
    const auto repeat = std::ranges::find_if(child.Entries(), IsRepeatKey, &Data::Entry::first);
    if (repeat == child.Entries().end()) return add(scope, {});
    int index = 0;
    for (const Spot& spot : SpotsOf(repeat->first, scope.Fill(repeat->second))) {
      // Three copies get i as 0, 1, 2 and n as 1, 2, 3. They hide the counters of an outer repeat.
      Scope counted(&scope);
      counted.Define("i", index);
      counted.Define("n", ++index);
      add(counted, spot);
    }
  }

  std::vector<const ContentFile*> open_;
  std::unordered_map<std::string, Blueprint> used_;
  int objects_ = 0;
};

}  // namespace

Blueprint Expand(const ContentFile& file) { return Expander().File(file, {}, {}); }
Blueprint Expand(const Data& description) {
  return Expander().Node(description, Scope::OfFile(description, {}), {});
}

}  // namespace engine
