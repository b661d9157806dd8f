/*
 * Writes an object tree back as a description that Expand can read. Describe builds a Baseline,
 * the tree that the object's origin expands to, and DescribeChanges walks both side by side to
 * record what differs in settings, components and children. Changed children go into "override",
 * missing ones into "remove", and new ones are described from their own origin. Paths and
 * selectors must keep to the notation that ContentReader and the expansion parse.
 */
#include "engine/content/saving.h"

#include <fmt/format.h>

#include "engine/content/blueprint.h"
#include "engine/core/lists.h"
#include "engine/core/stage.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// The name that picks `child` among its siblings: "Cone", or "Cone[2]" for the second of that name.
std::string StepTo(const Object& child) {
  int ordinal = 0;
  for (const Object* sibling : child.ParentPointer()->ChildList()) {
    ordinal += sibling->name == child.name;
    if (sibling == &child) break;
  }
  // An unnamed first child is written "[1]", since ContentReader skips an empty step.
  return ordinal == 1 && !child.name.empty() ? child.name : fmt::format("{}[{}]", child.name, ordinal);
}

// `target` must lie strictly below `ancestor`, or the climb runs past the root.
std::string PathBelow(const Object& ancestor, const Object& target) {
  const Object& parent = *target.ParentPointer();
  return &parent == &ancestor ? StepTo(target) : PathBelow(ancestor, parent) + "/" + StepTo(target);
}

// For siblings A and B, the path from A is "../B": B is not within A, so the search goes on from
// their parent. Both must share a root, which WriteReference checks first.
std::string PathBetween(const Object& from, const Object& target) {
  if (&from == &target) return ".";
  if (target.IsWithin(from)) return PathBelow(from, target);
  return from.ParentPointer() == &target ? ".." : "../" + PathBetween(*from.ParentPointer(), target);
}

/// Writes references as paths from an owner, and as uses where they lead to a template.
class PathWriter final : public Writer {
 public:
  explicit PathWriter(const Object& owner) : owner_(owner) {}

  Data WriteReference(const Entity& target, const std::type_info& type) override {
    const auto* component = dynamic_cast<const Component*>(&target);
    const Object& object = component ? *component->object : static_cast<const Object&>(target);
    // No path leads out of the tree, so a template with an origin is written as its use and other
    // targets as null.
    if (object.Root() != owner_.Root()) return object.IsTemplate() && object.origin ? *object.origin : Data();
    return PathBetween(owner_, object) + (component ? Selector(*component, type) : "");
  }

 private:
  static std::string Selector(const Component& target, const std::type_info& type) {
    const std::vector<Component*>& all = target.object->ComponentList();
    const auto before = [&](const std::type_info& kind) {
      return std::count_if(all.begin(), std::ranges::find(all, &target),
                           [&](Component* c) { return c->Class().IsA(kind); });
    };
    // ContentReader picks the first component that fits the field's type, so that one needs no
    // selector. In an Entity field a bare path means the object, so a component there must be
    // named.
    if (type != typeid(Entity) && before(type) == 0) return "";
    // Derived classes count too, as in PickTarget: with one Light before it, the target is
    // ":Light#2".
    return fmt::format(":{}#{}", target.Class().name, before(typeid(target)) + 1);
  }

  const Object& owner_;
};

/// A tree outside the scene to compare with, for as long as this lives.
class Baseline {
 public:
  explicit Baseline(const Data& description) : root_(Construct(Expand(description))) {}
  ~Baseline() { root_.DestroyNow(); }
  Object& Root() const { return root_; }

 private:
  Object& root_;
};

// References are written from the component's own object, so the same link within the scene's tree
// and within the baseline gives the same text and counts as unchanged.
Data FieldsOf(Component& component) {
  PathWriter writer(*component.object);
  Data fields = component.Class().Write(component.Self(), writer);
  fields.Set("enabled", component.IsEnabled());
  return fields;
}

Data Difference(const Data& now, const Data& before) {
  Data changed = Data::Map();
  for (const auto& [key, value] : now.Entries()) {
    if (!(value == before[key])) changed.Set(key, value);
  }
  return changed;
}

Data SettingsOf(const Object& object) {
  return Data::Map({{"name", object.name},
                    {"at", ToData(object.Offset())},
                    {"turn", ToData(object.LocalRotation())},
                    {"scale", ToData(object.LocalScale())},
                    {"active", object.IsActiveItself()},
                    {"tag", object.tag},
                    {"layer", object.Layer()}});
}

std::vector<Component*> ComponentsOf(const Object& object, const ClassInfo& type) {
  std::vector<Component*> found = object.ComponentList();
  // Only the exact class fits, as in MergeComponents; components of a derived class are described
  // under their own name.
  std::erase_if(found, [&](const Component* component) { return &component->Class() != &type; });
  return found;
}

void DescribeComponents(const Object& object, Object& base, const ClassInfo& type, Data& description) {
  const std::vector<Component*> now = ComponentsOf(object, type);
  const std::vector<Component*> before = ComponentsOf(base, type);
  if (now.empty()) return description.Set(type.name, "none");
  // MergeComponents can change, add or clear the components of a class but not take away some, so
  // two reduced to one cannot be expressed.
  if (now.size() < before.size())
    throw DataError(fmt::format("{} lacks some of its template's {}", object.Path(), type.name));
  Data list = Data::List();
  // A component beyond the template's is compared with a fresh one attached to the baseline, so
  // only fields that differ from a new component are written.
  for (size_t i = 0; i < now.size(); ++i) {
    list.Add(Difference(FieldsOf(*now[i]),
                        FieldsOf(i < before.size() ? *before[i] : TheStage().Attach(base, type))));
  }
  // An unchanged component still holds its place in the list as an empty map. Added ones are
  // written even when empty, or they would be lost.
  const bool unchanged =
      std::ranges::all_of(list.Items(), [](const Data& fields) { return fields.Entries().empty(); });
  if (!unchanged || now.size() > before.size())
    description.Set(type.name, now.size() == 1 ? list.Items()[0] : list);
}

void DescribeChanges(const Object& object, Object& base, Data& description);

/// A template's children are matched in order, by name and origin; the others were removed or added.
void DescribeChildren(const Object& object, Object& base, Data& description) {
  Data removed = Data::List(), overrides = Data::Map(), added = Data::List();
  size_t next = 0;
  // With A, B, C in the template and A, C, D now, B is taken as removed, C matches again and D is
  // left over as added. A new child put before A would match nothing, so all three originals would
  // be removed and every present child described in full.
  for (Object* original : base.ChildList()) {
    const Object* child = next < object.ChildList().size() ? object.ChildList()[next] : nullptr;
    const auto originOf = [](const Object& of) { return of.origin ? *of.origin : Data(); };
    if (!child || child->name != original->name || !(originOf(*child) == originOf(*original))) {
      Data earlier =
          std::exchange(removed, Data::List({StepTo(*original)}));  // last first: ordinals stay true
      for (const Data& step : earlier.Items()) removed.Add(step);
      continue;
    }
    Data changes = Data::Map();
    DescribeChanges(*child, *original, changes);
    // The ordinal counts the present siblings, which suits Apply, where removal comes before
    // overriding.
    if (!changes.Entries().empty()) overrides.Set(StepTo(*child), changes);
    ++next;
  }
  for (; next < object.ChildList().size(); ++next) added.Add(Describe(*object.ChildList()[next]));
  if (!removed.Items().empty()) description.Set("remove", removed);
  if (!overrides.Entries().empty()) description.Set("override", overrides);
  if (!added.Items().empty()) description.Set("children", added);
}

void DescribeChanges(const Object& object, Object& base, Data& description) {
  const Data settings = Difference(SettingsOf(object), SettingsOf(base));
  for (const auto& [key, value] : settings.Entries()) description.Set(key, value);
  std::vector<const ClassInfo*> types;
  // The baseline's classes are included so that one gone from the object is written as "none".
  for (const Object* holder : {&object, static_cast<const Object*>(&base)}) {
    for (const Component* component : holder->ComponentList()) {
      AddOnce(types, &component->Class());
    }
  }
  for (const ClassInfo* type : types) DescribeComponents(object, base, *type, description);
  DescribeChildren(object, base, description);
}

}  // namespace

Data Describe(const Object& root) {
  Data description = root.origin ? *root.origin : Data::Map();
  // Must be built while the description holds nothing but the origin, before the changes are
  // written into it. Without an origin the object is compared with a bare one.
  const Baseline baseline(description);
  DescribeChanges(root, baseline.Root(), description);
  return description;
}

// Writes the one field in full, without comparing it to a template.
Data DescribeField(const Object& owner, const BoundField& field) {
  PathWriter writer(owner);
  return field.type->Write(field.value, writer);
}

}  // namespace engine
