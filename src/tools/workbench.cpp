/*
 * Opens one template or scene file as live objects and carries out text steps on them. A step is
 * split into a verb, an address and a remainder; the verb picks a handler, which resolves the
 * address from the root object and returns the text to print. Changes stay in memory until they
 * are saved, which writes the objects out as text again. Mistakes are thrown as errors and not
 * returned, so an empty result means the step was done and had nothing to print.
 */
#include "tools/workbench.h"

#include <fmt/format.h>

#include "engine/content/blueprint.h"
#include "engine/content/content_reader.h"
#include "engine/content/saving.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/core/edit_step.h"
#include "engine/model/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/files.h"
#include "tools/scene_object_selector.h"

namespace tools {

using engine::Component;
using engine::Data;
using engine::Object;

const char* const Workbench::kStepsHelp =
    R"(Steps, each one argument. PATH is as in the content; "." is the top:
  list [PATH]                        print the objects and their components
  add PATH Class                     add a component, and run its reset
  remove PATH[:Class]                destroy an object or a component
  get PATH:Class.field               print a field
  set PATH:Class.field VALUE         set it, in the content's notation
  run PATH:Class.Action [VALUE]      run an action
  step                               let mesh makers and read-outs do a frame's work
  mesh PATH                          print an object's mesh
  find FILTER [WORD]                 print the content paths of "*" or a "kind:Material", with a word in them)";

namespace {

[[noreturn]] void Fail(const std::string& problem) { throw engine::DataError(problem); }

// An existing file wins over a content path of the same name.
std::filesystem::path Locate(const std::string& name) {
  if (engine::files::Exists(name)) return name;
  const std::vector<std::string> endings{std::string(engine::kTemplateEnding),
                                         std::string(engine::kSceneEnding)};
  return engine::TheContent().Require(name, endings, "file, template or scene").location;
}

/// Takes the first word off `text`. Single quotes hold a path with spaces together.
std::string TakeWord(std::string_view& text) {
  text = engine::Trim(text);
  const bool quoted = text.starts_with('\'');
  // The search starts at 1 to pass an opening quote; unquoted text was trimmed, so its first
  // character is no space. Without a closing quote or a further space, the word runs to the end of
  // the text. For `'Main Road' x` the word is Main Road and x is left.
  const size_t end = std::min(text.find(quoted ? '\'' : ' ', 1), text.size());
  const std::string word(text.substr(quoted, end - quoted));
  text = engine::Trim(text.substr(std::min(end + 1, text.size())));
  return word;
}

std::string Outline(const Object& object, int depth) {
  std::vector<std::string> classes;
  for (const Component* component : object.ComponentList()) classes.push_back(component->Class().name);
  // Pads an empty string to twice the depth, so an object two levels down is indented by four
  // spaces.
  std::string text = fmt::format("{:{}}{} [{}]\n", "", 2 * depth, object.name, engine::Join(classes, ", "));
  for (const Object* child : object.ChildList()) text += Outline(*child, depth + 1);
  return text;
}

// The result is bound to this component: its value pointer leads into the component, so it must
// not be used after the component is gone. The names are gathered only to suggest a near one in
// the error.
engine::BoundField FieldOf(Component& component, const std::string& name) {
  std::vector<std::string> names;
  for (const engine::BoundField& field : component.Class().Fields(component.Self())) {
    if (field.name == name) return field;
    names.emplace_back(field.name);
  }
  Fail(fmt::format("{} has no field \"{}\"{}", component.Class().name, name,
                   engine::SuggestNearest(name, names)));
}

}  // namespace

Workbench::Workbench(const std::string& name) : file_(Locate(name)) {
  const Data document = engine::ParseYaml(engine::files::Read(file_), file_.native());
  // The title is the file name up to its first dot, so Ramp.yaml gives Ramp.
  title_ = engine::Split(file_.filename().native(), ".")[0];
  hasParameters_ = document.Find("params");
  root_ = engine::Build(document);
  // An object without a name of its own goes by the title. Save relies on this when it leaves out
  // a name equal to the title.
  if (!document.Find("name")) root_->name = title_;
}

// Only the verb and the address are taken off as words. In `set
// Roads:SplineConnector.connectMaxOffset 0.5` the handler gets the address and "0.5"; a value with
// spaces or quotes arrives whole.
std::string Workbench::Do(std::string_view step) {
  static const std::map<std::string, std::string (Workbench::*)(const std::string&, const std::string&)>
      kSteps{{"list", &Workbench::List}, {"add", &Workbench::Add},        {"remove", &Workbench::Remove},
             {"get", &Workbench::Get},   {"set", &Workbench::Set},        {"run", &Workbench::Run},
             {"step", &Workbench::Step}, {"mesh", &Workbench::PrintMesh}, {"find", &Workbench::FindAssets}};
  const std::string verb = TakeWord(step);
  if (!kSteps.contains(verb)) Fail(fmt::format("there is no step \"{}\"", verb));
  const std::string address = TakeWord(step);
  return (this->*kSteps.at(verb))(address, std::string(step));
}

void Workbench::Save(std::filesystem::path path) const {
  // The objects were built with the parameters already filled in, so writing them over the opened
  // file would lose the parameters. Another path leaves that file alone.
  if (path.empty() && hasParameters_) Fail("saving would write this template's parameters out; use --output");
  Data description = engine::Describe(*root_);
  if (root_->name == title_) description.Remove("name");
  const std::string text = engine::ToYaml(description);
  // A trial load: if the text cannot be parsed or built, this throws before any file is touched.
  // The trial copy is destroyed at once so that it does not stay in the world beside the real one.
  engine::Construct(engine::Expand(engine::ParseYaml(text, "the saved text"))).DestroyNow();
  engine::files::Write(path.empty() ? file_ : path, text);
}

engine::Entity& Workbench::Find(const std::string& address) const {
  return *engine::ContentReader(&*root_).Resolve(typeid(engine::Entity), address);
}

Object& Workbench::FindObject(const std::string& path) const {
  return static_cast<Object&>(*engine::ContentReader(&*root_).Resolve(typeid(Object), path));
}

// Splits at the last dot, since a path may hold dots itself. In
// `Roads:SplineConnector.ConnectSplines` the colon is at 5 and the dot at 21. A dot before the
// colon, or right after it as in `Roads:.x`, leaves no class name and is refused.
Workbench::Member Workbench::FindMember(const std::string& address) const {
  const size_t dot = address.rfind('.');
  const size_t colon = address.rfind(':');
  if (dot == address.npos || colon == address.npos || dot <= colon + 1) Fail("expected PATH:Class.member");
  return {static_cast<Component&>(Find(address.substr(0, dot))), address.substr(dot + 1)};
}

std::string Workbench::List(const std::string& path, const std::string&) {
  return Outline(FindObject(path), 0);
}

std::string Workbench::Add(const std::string& path, const std::string& className) {
  std::vector<std::string> names;
  for (const engine::ClassInfo* type : engine::AllClasses()) {
    // Classes without a create function cannot be added, so they are neither matched nor
    // suggested.
    if (!type->create) continue;
    if (type->name == className) {
      FindObject(path).Add(*type->id);
      return "";
    }
    names.push_back(type->name);
  }
  Fail(fmt::format("there is no component \"{}\"{}", className, engine::SuggestNearest(className, names)));
}

std::string Workbench::Remove(const std::string& address, const std::string&) {
  const engine::Ref<engine::Entity> target = Find(address);
  // Later steps and Save all start from the root, so it has to stay.
  if (target.As<Object>() == root_) Fail("the top object cannot be removed");
  // The address names either an object or a component; the cast to Object is null for a component,
  // and that decides which removal is used.
  target.As<Object>() ? target.As<Object>()->Destroy() : target.As<Component>()->Remove();
  return "";
}

std::string Workbench::Get(const std::string& address, const std::string&) {
  const auto [component, name] = FindMember(address);
  return engine::ToJson(engine::DescribeField(*component.object, FieldOf(component, name))) + "\n";
}

std::string Workbench::Set(const std::string& address, const std::string& value) {
  const auto [component, name] = FindMember(address);
  const engine::BoundField field = FieldOf(component, name);
  // The value is parsed as YAML and read straight into the component's field. The reader starts
  // from the component's own object, whereas addresses are resolved from the root.
  engine::ContentReader(component.object)
      .Read(*field.type, field.value, engine::ParseYaml(value, "the value"));
  return "";
}

std::string Workbench::Run(const std::string& address, const std::string& value) {
  const auto [component, name] = FindMember(address);
  const engine::ClassInfo& type = component.Class();
  const engine::MethodInfo* method = type.Method(name);
  if (!method)
    Fail(fmt::format("{} has no action \"{}\"{}", type.name, name,
                     engine::SuggestNearest(name, type.MethodNames())));
  // Without a value the action is called with an empty argument, and whether it has a parameter is
  // not checked.
  if (value.empty()) {
    type.Call(component.Self(), name, {});
    return "";
  }
  if (!method->parameter) Fail(name + " takes no value");
  // Creates a value of the parameter's type and fills it from the text. Call gets only its raw
  // pointer and type, so `argument` has to live until the call returns.
  const std::shared_ptr<void> argument = method->parameter().Create();
  engine::ContentReader(component.object)
      .Read(method->parameter(), argument.get(), engine::ParseYaml(value, "the value"));
  type.Call(component.Self(), name, {method->parameter().Id(), argument.get()});
  return "";
}

std::string Workbench::Step(const std::string&, const std::string&) {
  // Goes through the components engine-wide, not just those below the root. The cast finds the
  // ones that also listen for edit steps, and disabled ones are left out.
  for (Component* component : engine::AllComponents()) {
    auto* listener = dynamic_cast<engine::EditStepListener*>(component);
    if (listener && component->IsEnabled()) listener->OnEditStep();
  }
  return "";
}

std::string Workbench::PrintMesh(const std::string& path, const std::string&) {
  const auto renderer = FindObject(path).Get<engine::MeshRenderer>();
  // A renderer may be there without a mesh, so both are checked before the mesh is read.
  if (!renderer || !renderer->mesh) Fail(path + " has no mesh");
  const engine::Mesh& mesh = *renderer->mesh;
  return fmt::format("vertices {}\nuvs {}\ntriangles [{}]\n", engine::ToJson(engine::ToData(mesh.positions)),
                     engine::ToJson(engine::ToData(mesh.uvs)), fmt::join(mesh.indices, ","));
}

std::string Workbench::FindAssets(const std::string& filter, const std::string& word) {
  std::string lines;
  for (const std::string& path : SceneObjectSelector::FindAssets(filter, word)) lines += path + "\n";
  return lines;
}

}  // namespace tools
