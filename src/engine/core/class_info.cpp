/*
 * Keeps the registry of component, record and enum descriptions, and uses it to read, write and
 * call members by name. Registration fills the tables through the detail functions; lookups then
 * go by type or by name. Fields and methods are stored with the class that declares them, so
 * queries climb the chain of bases and convert the instance pointer at each level.
 */
#include "engine/core/class_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/reflect.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Filled before main, and constant afterwards.
struct Registry {
  std::unordered_map<std::type_index, ClassInfo> classes;
  std::map<std::string, const ClassInfo*, std::less<>> classesByName;
  std::unordered_map<std::type_index, EnumInfo> enums;
};

// A static inside the function exists from the first call on, so registrations made during static
// initialization work in whichever order the source files come.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string ContentName(std::string_view spelling) { return ReplaceAll(spelling, "::", "."); }

// A base subobject may lie at another address than the whole object, so `self` must be converted
// before a base's field or method accessors see it.
void* BaseOf(const ClassInfo& info, void* self) { return info.toBase ? info.toBase(self) : nullptr; }

}  // namespace

// Looked up on demand rather than at registration, because the base may be registered after the
// derived class.
const ClassInfo* ClassInfo::Base() const {
  if (!base && baseId) base = &ClassOf(*baseId);
  return base;
}

bool ClassInfo::IsA(const std::type_info& type) const { return *id == type || (Base() && Base()->IsA(type)); }

std::vector<BoundField> ClassInfo::Fields(void* self) const {
  std::vector<BoundField> all = Base() ? Base()->Fields(BaseOf(*this, self)) : std::vector<BoundField>();
  for (const FieldInfo& field : fields) all.push_back({field.name, &field.type(), field.address(self)});
  return all;
}

// The class's own fields are tried before the inherited ones, so a field declared again in a
// derived class hides the one of its base.
BoundField ClassInfo::Field(void* self, std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (fieldName == field.name) return {field.name, &field.type(), field.address(self)};
  }
  return Base() ? Base()->Field(BaseOf(*this, self), fieldName) : BoundField();
}

const MethodInfo* ClassInfo::Method(std::string_view methodName) const {
  const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
  if (found != methods.end()) return &*found;
  return Base() ? Base()->Method(methodName) : nullptr;
}

std::vector<std::string> ClassInfo::MethodNames() const {
  std::vector<std::string> names = Base() ? Base()->MethodNames() : std::vector<std::string>();
  for (const MethodInfo& method : methods) names.emplace_back(method.name);
  return names;
}

// The nearest class that lists the name decides: if its forms do not fit the argument, the base is
// not tried. A method with both forms takes `callWith` for a matching type and otherwise falls
// back to `call`, which drops the argument. So an int passed to a method that wants a float runs
// the plain form, or throws if there is none.
bool ClassInfo::Call(void* self, std::string_view methodName, Argument argument) const {
  const auto method = std::ranges::find(methods, methodName, &MethodInfo::name);
  if (method == methods.end()) return Base() && Base()->Call(BaseOf(*this, self), methodName, argument);
  if (method->callWith && argument.Holds(method->parameter().Id())) {
    method->callWith(self, argument.Value());
  } else if (method->call) {
    method->call(self);
  } else {
    throw std::logic_error(
        fmt::format("{}.{} needs a {}", name, methodName, TypeName(method->parameter().Id())));
  }
  return true;
}

// Goes by the entries of the data, so fields that it does not mention keep their present values.
// Entries read before an unknown name fails stay applied.
void ClassInfo::Read(void* self, const Data& data, Reader& reader) const {
  for (const auto& [key, value] : data.Entries()) {
    if (const BoundField field = Field(self, key)) {
      reader.Read(*field.type, field.value, value);
    } else if (!reader.IgnoresUnknownFields()) {
      std::vector<std::string> names;
      for (const BoundField& known : Fields(self)) names.emplace_back(known.name);
      value.Fail(fmt::format("{} has no field \"{}\"{}", name, key, SuggestNearest(key, names)));
    }
  }
}

Data ClassInfo::Write(const void* self, Writer& writer) const {
  Data data = Data::Map();
  // The const_cast is needed because Fields serves reading and writing alike; here the addresses
  // are merely handed to the writing side.
  for (const BoundField& field : Fields(const_cast<void*>(self)))
    data.Set(field.name, field.type->Write(field.value, writer));
  return data;
}

// If two entries share a value, the one registered first gives the name.
std::string EnumInfo::NameOf(int value) const {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found == entries.end() ? ToText(value) : found->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view valueName) const {
  const auto found = std::ranges::find(entries, valueName, &Entry::name);
  return found == entries.end() ? std::nullopt : std::optional(found->value);
}

std::vector<std::string> EnumInfo::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.emplace_back(entry.name);
  return names;
}

const ClassInfo* FindClass(std::string_view name) {
  const auto found = TheRegistry().classesByName.find(name);
  return found == TheRegistry().classesByName.end() ? nullptr : found->second;
}

const ClassInfo* FindClass(const std::type_info& type) {
  const auto found = TheRegistry().classes.find(type);
  return found == TheRegistry().classes.end() ? nullptr : &found->second;
}

const ClassInfo& ClassOf(const std::type_info& type) {
  const ClassInfo* info = FindClass(type);
  if (!info) throw std::logic_error(TypeName(type) + " is not registered with COMPONENT or RECORD");
  return *info;
}

const EnumInfo& EnumOf(const std::type_info& type) {
  const auto found = TheRegistry().enums.find(type);
  if (found == TheRegistry().enums.end())
    throw std::logic_error(TypeName(type) + " is not registered with ENUM");
  return found->second;
}

// Comes in the order of the map's keys, which does not depend on the order of registration.
std::vector<const ClassInfo*> AllClasses() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : TheRegistry().classesByName) all.push_back(info);
  return all;
}

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. It returns null
  // on failure, and the raw name serves instead.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

namespace detail {

ClassInfo& RegisterClass(const std::type_info& type, std::string_view name, bool isComponent) {
  // References to the elements of an unordered_map survive rehashing, so the pointers kept in
  // `classesByName` stay good as more classes arrive.
  ClassInfo& info = TheRegistry().classes[type];
  info.name = ContentName(name);
  info.id = &type;
  info.isComponent = isComponent;
  // Only components are found by name, so records of different namespaces may share theirs.
  const std::string key = isComponent ? info.name : TypeName(type) + " record";
  // emplace leaves an existing entry alone. For a component that means a name clash and throws; a
  // record registered again passes.
  if (!TheRegistry().classesByName.emplace(key, &info).second && isComponent) {
    throw std::logic_error("two components are registered as " + info.name);
  }
  return info;
}

void RegisterEnum(const std::type_info& type, std::string_view name,
                  std::initializer_list<EnumInfo::Entry> entries) {
  TheRegistry().enums[type] = {ContentName(name), entries};
}

// Replaces the whole list, so all fields of a class must come in one call; the same holds for
// methods below.
void AddMembers(ClassInfo& info, std::initializer_list<FieldInfo> fields) { info.fields = fields; }
void AddMembers(ClassInfo& info, std::initializer_list<MethodInfo> methods) { info.methods = methods; }

}  // namespace detail
}  // namespace engine
