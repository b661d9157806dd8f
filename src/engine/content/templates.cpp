/*
 * Turns blueprints into live object trees in two passes: first the objects and components are
 * made, then the fields are read, so a field can refer to an object that comes later in the tree.
 * Construct runs both passes and leaves the tree outside the scene; Build also enters it.
 * Templates are constructed once per path and held in the run state, while Spawn expands the path
 * anew for each instance.
 */
#include "engine/content/templates.h"

#include "engine/content/blueprint.h"
#include "engine/content/content_reader.h"
#include "engine/core/stage.h"

namespace engine {
namespace {

/// Makes the objects of a blueprint first and fills their fields afterwards, when every target exists.
class TreeBuilder final : public ContentReader {
 public:
  // Parents are recorded before their children. The lists keep pointers into the blueprint, so it
  // must outlive this builder.
  Object& MakeTree(const Blueprint& blueprint, Object* parent) {
    Object& object = TheStage().MakeObject(parent);
    object.name = blueprint.name;
    object.tag = blueprint.tag;
    object.origin = blueprint.origin;
    object.SetLayer(blueprint.layer);
    object.SetActive(blueprint.active);
    object.SetOffset(blueprint.at);
    object.SetLocalRotation(blueprint.turn);
    object.SetLocalScale(blueprint.scale);
    if (!blueprint.rootOf.empty()) fileRoots_.emplace_back(&object, &blueprint);
    for (const Blueprint::Part& part : blueprint.components) {
      unfilled_.emplace_back(&TheStage().Attach(object, *part.type), &part.fields);
    }
    for (const Blueprint& child : blueprint.children) MakeTree(child, &object);
    return object;
  }

  void FillFields() {
    for (const auto& [component, fields] : unfilled_) {
      owner_ = component->object;
      // Works on a copy, because entries handled here are taken out before the rest is read, and
      // the blueprint must stay as it was.
      Data given = *fields;
      for (const auto& [name, value] : fields->Entries()) {
        // Null leaves a field at its default, so that a template can pass on a parameter that was not given.
        const bool leftAlone = value.IsNull() && component->Class().Field(component->Self(), name);
        if (name == "enabled" && !value.IsNull()) component->SetEnabled(value.AsBool());
        if (name == "enabled" || leftAlone) given.Remove(name);
      }
      component->Class().Read(component->Self(), given, *this);
    }
  }

 private:
  /// The nearest object above that is the top of the file in which the path was written.
  Object& RootFor(const Data& path) const override {
    // The colon keeps "Level/Level1" from matching a place in "Level/Level12".
    const auto holdsPath = [place = path.Place()](const ContentFile* file) {
      return place.starts_with(file->Name() + ":");
    };
    // Searched backwards, since parents were recorded first: of two nested roots that both hold
    // the path, the inner one is met first.
    for (auto root = fileRoots_.rbegin(); root != fileRoots_.rend(); ++root) {
      if (owner_->IsWithin(*root->first) && std::ranges::any_of(root->second->rootOf, holdsPath))
        return *root->first;
    }
    return *owner_->Root();
  }

  std::vector<std::pair<Component*, const Data*>> unfilled_;
  std::vector<std::pair<Object*, const Blueprint*>> fileRoots_;
};

struct LoadedTemplates {
  std::map<std::string, Ref<Object>> byPath;
};

Data UseOf(std::string_view path) { return Data::Map({{"use", std::string(path)}}); }

}  // namespace

Object& Construct(const Blueprint& blueprint, Ref<Object>* built) {
  TreeBuilder builder;
  Object& root = builder.MakeTree(blueprint, nullptr);
  // Handed out before the fields are filled, so a template whose fields lead back to its own path
  // finds this tree in LoadTemplate instead of constructing it again without end.
  if (built) *built = root;
  try {
    builder.FillFields();
    TheStage().FinishLoading(root);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  return root;
}

bool HasTemplate(std::string_view path) { return TheContent().Find(path, kTemplateEnding); }

Ref<Object> LoadTemplate(std::string_view path) {
  // Filling the fields may load further templates and add to the map; a std::map keeps this
  // reference valid through that.
  Ref<Object>& loaded = RunState<LoadedTemplates>().byPath[std::string(path)];
  if (!loaded) Construct(Expand(UseOf(path)), &loaded);
  return loaded;
}

Ref<Object> Spawn(std::string_view path, const Placement& placement) { return Build(UseOf(path), placement); }

Ref<Object> Build(const Data& description, const Placement& placement) {
  Object& root = Construct(Expand(description));
  TheStage().Enter(root, placement);
  return root;
}

}  // namespace engine
