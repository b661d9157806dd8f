/*
 * Checks wired calls when they are read and makes them when the event is raised. Read turns each
 * entry into a Binding: it resolves the target, finds the method, and either stores a constant for
 * it or checks that the event's own value fits. RaiseWith then makes the bound calls before those
 * of the listeners, skipping targets and owners that are gone by then. An object as the target
 * passes a call on to its components, except for the methods that it answers itself.
 */
#include "engine/core/event.h"

#include <fmt/format.h>

#include "engine/core/class_info.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// The components that a binding's target stands for.
std::vector<Component*> Receivers(Entity& target) {
  // Whatever is not an Object is taken to be a Component, without a further check.
  if (const auto* object = dynamic_cast<Object*>(&target)) return object->ComponentList();
  return {static_cast<Component*>(&target)};
}

/// The two methods that objects answer themselves. `self` is the object.
const MethodInfo* ObjectMethod(const Entity& target, std::string_view name) {
  // The nullptr means that there is no form without a value, which makes ReadBinding insist on a
  // bool event or a `with`.
  static const MethodInfo kSetActive{"SetActive", nullptr,
                                     [](void* self, const void* on) {
                                       static_cast<Object*>(self)->SetActive(*static_cast<const bool*>(on));
                                     },
                                     &TypeOf<bool>};
  static const MethodInfo kDestroy{"Destroy", [](void* self) { static_cast<Object*>(self)->Destroy(); }};
  if (typeid(target) != typeid(Object)) return nullptr;
  return name == kSetActive.name ? &kSetActive : name == kDestroy.name ? &kDestroy : nullptr;
}

const MethodInfo& FindMethod(Entity& target, const std::string& name, const Data& where) {
  if (const MethodInfo* method = ObjectMethod(target, name)) return *method;
  std::vector<std::string> known{"SetActive", "Destroy"};
  for (const Component* component : Receivers(target)) {
    // The first component that has the method supplies the parameter type for ReadBinding; Deliver
    // later offers the call to each live receiver.
    if (const MethodInfo* method = component->Class().Method(name)) return *method;
    std::ranges::copy(component->Class().MethodNames(), std::back_inserter(known));
  }
  where.Fail(fmt::format("the event's target has no method \"{}\"{}", name, SuggestNearest(name, known)));
}

/// "Path.Method" as {target: Path, call: Method}.
Data ToLongForm(const Data& data) {
  if (data.IsMap()) return data;
  const std::string& text = data.AsText();
  // The last dot splits: "Yard.Door.Open" calls Open on Yard.Door, and ".Open" gives the path ".",
  // the same as leaving the target out.
  const size_t dot = text.rfind('.');
  if (dot == text.npos) data.Fail(fmt::format("expected Target.Method, found \"{}\"", text));
  const std::string path = dot == 0 ? "." : text.substr(0, dot);
  return Data::Map({{"target", Data(path).PlaceAt(data)}, {"call", text.substr(dot + 1)}});
}

}  // namespace

// The listeners already on this event stay; those of `other` are not taken over.
EventBase& EventBase::operator=(const EventBase& other) {
  bindings_ = other.bindings_;
  return *this;
}

void EventBase::AddListener(const Component* owner, std::function<void(const void*)> action) {
  // Listeners of dead owners are dropped at the next addition, which keeps them from piling up.
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
  listeners_.push_back({const_cast<Component*>(owner), std::move(action)});
}

void EventBase::Forget(const Entity* owner) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.Target() == owner; });
}

// On copies: a receiver may change the lists.
void EventBase::RaiseWith(Argument value) const {
  // Copied before the bindings run, so a listener that a bound method adds waits for the next
  // raise.
  const std::vector<Listener> listeners = listeners_;
  for (const Binding& binding : std::vector(bindings_)) Deliver(binding, value);
  for (const Listener& listener : listeners) {
    // A call earlier in this raise may have ended the owner, so it is checked just before its
    // turn.
    if (listener.owner) Guarded(listener.owner.Pointer(), [&] { listener.action(value.Value()); });
  }
}

void EventBase::Deliver(const Binding& binding, Argument value) {
  Entity* target = binding.target.Target();
  if (!target) return;
  // The constant takes the place of the raised value and brings its own type along.
  if (binding.constant) value = Argument(binding.constantType->Id(), binding.constant.get());
  if (const MethodInfo* method = ObjectMethod(*target, binding.method)) {
    // ObjectMethod answers only for the exact type Object, so this cast holds.
    auto* object = static_cast<Object*>(target);
    return method->call ? method->call(object) : method->callWith(object, value.Value());
  }
  for (Component* component : Receivers(*target)) {
    // The components were listed before the first call, and an earlier one may have ended another.
    if (component->IsAlive()) component->Call(binding.method, value);
  }
}

EventBase::Binding EventBase::ReadBinding(const Data& data, Reader& reader, const std::type_info& valueType) {
  const Data form = ToLongForm(data);
  form.AllowOnly({"target", "call", "with"});
  Entity* target =
      reader.Resolve(typeid(Entity), form.Find("target") ? form["target"] : Data(".").PlaceAt(data));
  Binding binding{target, form["call"].AsText()};
  const MethodInfo& method = FindMethod(*target, binding.method, data);
  // Find, unlike [], tells `with: null` from no `with` at all.
  if (const Data* constant = form.Find("with")) {
    if (!method.parameter) data.Fail(binding.method + " takes no value");
    binding.constantType = &method.parameter();
    // Read once into the parameter's own type; each raise then passes the same stored value.
    binding.constant = binding.constantType->Create();
    reader.Read(*binding.constantType, binding.constant.get(), *constant);
  } else if (!method.call && method.parameter().Id() != valueType) {
    data.Fail(binding.method + " needs a value: write {target: ..., call: ..., with: ...}");
  }
  return binding;
}

void EventBase::Read(const Data& data, Reader& reader, const std::type_info& valueType) {
  bindings_.clear();
  // A lone binding may stand without a list, and null means none.
  for (const Data& item : data.IsList() || data.IsNull() ? data.Items() : std::vector{data}) {
    bindings_.push_back(ReadBinding(item, reader, valueType));
  }
}

Data EventBase::Write(Writer& writer) const {
  Data list = Data::List();
  for (const Binding& binding : bindings_) {
    // A binding whose target is gone has nothing to refer to and is left out.
    if (!binding.target) continue;
    Data item = Data::Map({{"target", writer.WriteReference(*binding.target.Target(), typeid(Entity))},
                           {"call", binding.method}});
    if (binding.constant) item.Set("with", binding.constantType->Write(binding.constant.get(), writer));
    list.Add(item);
  }
  return list;
}

void EventBase::VisitHandles(const HandleVisitor& visit) {
  for (Binding& binding : bindings_) {
    visit(binding.target);
    if (!binding.constant) continue;
    // The constant is shared with the event that this one was copied from.
    std::shared_ptr<void> own = binding.constantType->Create();
    binding.constantType->Assign(own.get(), binding.constant.get());
    binding.constantType->VisitHandles(own.get(), visit);
    // Replaced only after the visit, so handles that `visit` changes stay within this event.
    binding.constant = std::move(own);
  }
}

}  // namespace engine
