/*
 * Turns the value of a reference field into an object, a component or a template. Resolve loads a
 * template for {use: Path}; it takes other values apart as an address, walks the path from the
 * owner and then picks the object or one of its components by the field's type. The first step of
 * a path may search outward through the parents, later ones do not. A failure is reported at the
 * data that holds the reference.
 */
#include "engine/content/content_reader.h"

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/content/content_index.h"
#include "engine/content/templates.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// "Path:Class#2", taken apart.
struct Address {
  std::string path;
  std::string className;
  int ordinal = 0;  ///< from 1; 0 when none is given
};

// The ordinal is cut off first, then the class: "Lamp:Light#2" gives "Lamp:Light" and 2, then
// "Lamp" and "Light". Text after "#" that is no number gives -1, which fits no component.
Address ParseAddress(const std::string& text) {
  Address address{text};
  if (const size_t hash = text.rfind('#'); hash != text.npos) {
    address = {text.substr(0, hash), "", ParseInt(text.substr(hash + 1)).value_or(-1)};
  }
  if (const size_t colon = address.path.rfind(':'); colon != text.npos) {
    address.className = address.path.substr(colon + 1);
    address.path.resize(colon);
  }
  return address;
}

void CollectNames(const Object& object, std::vector<std::string>& names) {
  names.push_back(object.name);
  for (const Object* child : object.ChildList()) CollectNames(*child, names);
}

Entity* PickTarget(Object& object, const std::type_info& type, const Address& address, const Data& where) {
  const bool anything = type == typeid(Entity);
  if (type == typeid(Object) || (anything && address.className.empty())) return &object;
  const ClassInfo* named = FindClass(address.className);
  // Counts down over the fitting components alone: "#2" starts at 1, passes the first and returns
  // the second. No ordinal and "#1" both mean the first.
  int skip = address.ordinal == 0 ? 0 : address.ordinal - 1;
  for (Component* component : object.ComponentList()) {
    const ClassInfo& info = component->Class();
    const bool fits =
        (anything || info.IsA(type)) && (address.className.empty() || (named && info.IsA(*named->id)));
    if (fits && skip-- == 0) return component;
  }
  where.Fail(fmt::format("\"{}\" has no {}{}", object.name,
                         address.className.empty() ? TypeName(type) : address.className,
                         address.ordinal == 0 ? "" : fmt::format(" number {}", address.ordinal)));
}

Object* FindBelow(const Object& from, const PathStep& step) {
  if (step.ordinal == 0) return from.Descendant(step.name).Pointer();
  int seen = 0;
  for (Object* child : from.ChildList()) {
    if (child->name == step.name && ++seen == step.ordinal) return child;
  }
  return nullptr;
}

/// What a path's first step stands for: the nearest match, looking outward from `from`.
Object* FindNearest(Object& from, const PathStep& step) {
  if (Object* below = FindBelow(from, step)) return below;
  // An ordinal is a place among siblings, so `from` itself can match only a bare name.
  if (from.name == step.name && step.ordinal == 0) return &from;
  return from.ParentPointer() ? FindNearest(*from.ParentPointer(), step) : nullptr;
}

}  // namespace

// "Cone[2]" becomes "Cone" and 2, while "Cone[x]" and "Cone[0]" stay whole as bare names. `name`
// is a view into `text`, which must outlive the step.
PathStep::PathStep(std::string_view text) : name(text) {
  const size_t open = text.rfind('[');
  if (open == text.npos || !text.ends_with(']')) return;
  ordinal = ParseInt(text.substr(open + 1, text.size() - open - 2)).value_or(0);
  if (ordinal != 0) name = text.substr(0, open);
}

Entity* ContentReader::Resolve(const std::type_info& type, const Data& data) {
  if (data.IsMap()) {
    data.AllowOnly({"use"});
    const ContentFile& file = TheContent().Require(data["use"], {std::string(kTemplateEnding)}, "template");
    return PickTarget(*LoadTemplate(file.path), type, {}, data);
  }
  if (!owner_) data.Fail("only a template, {use: Path}, can be referred to here");
  const Address address = ParseAddress(data.AsText());
  return PickTarget(FindObject(address.path, data), type, address, data);
}

std::shared_ptr<Asset> ContentReader::ReadAsset(const std::type_info& type, const Data& data) {
  return detail::LoadAsset(type, data);
}

// Needs an owner; Resolve checks for one before FindObject gets here.
Object& ContentReader::RootFor(const Data&) const { return *owner_->Root(); }

Object& ContentReader::FindObject(std::string_view path, const Data& where) const {
  Object* object = path.starts_with('/') ? &RootFor(where) : owner_;
  bool first = true;
  for (const std::string& name : Split(path, "/")) {
    Object* next = object;
    if (name == "..") {
      next = object->ParentPointer();
    } else if (name != "." && !name.empty()) {
      next = first ? FindNearest(*object, PathStep(name)) : FindBelow(*object, PathStep(name));
    }
    // The first step has searched outward to the root, so names are suggested from the whole tree;
    // for later steps they come from the object reached so far.
    if (!next) {
      std::vector<std::string> known;
      CollectNames(first ? *object->Root() : *object, known);
      where.Fail(fmt::format("there is no object \"{}\"{}", path, SuggestNearest(name, known)));
    }
    object = next;
    // Any step ends the outward search, so "./Cone" looks only below the owner.
    first = false;
  }
  return *object;
}

}  // namespace engine
