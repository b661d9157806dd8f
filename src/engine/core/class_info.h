#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/value_type.h"

namespace engine {

/// One registered field of a class.
struct FieldInfo {
  const char* name;
  const ValueType& (*type)();
  void* (*address)(void* self);
};

/// One registered method: a form without a parameter, a form with one, or both.
struct MethodInfo {
  const char* name;
  void (*call)(void* self) = nullptr;
  void (*callWith)(void* self, const void* argument) = nullptr;
  const ValueType& (*parameter)() = nullptr;
};

/// A field of one instance.
struct BoundField {
  std::string_view name;
  const ValueType* type = nullptr;
  void* value = nullptr;

  explicit operator bool() const { return value != nullptr; }
  /// The field as a `T`; null when it is missing or of another type.
  template <class T>
  T* As() const {
    return value && type->Id() == typeid(T) ? static_cast<T*>(value) : nullptr;
  }
};

/// What is registered about a component or record class. `self` points at an instance of exactly this class.
struct ClassInfo {
  std::string name;  ///< as the content writes it: "Button", "Plumeo.Widget.UITween"
  const std::type_info* id = nullptr;
  const std::type_info* baseId = nullptr;
  void* (*toBase)(void* self) = nullptr;
  Component* (*create)() = nullptr;  ///< null for records and abstract classes
  bool isComponent = false;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  mutable const ClassInfo* base = nullptr;  ///< found on first use; ask Base()
  /// What `Cast` has learnt of an instance, by cast slot: the same in every run, so not run state.
  mutable std::vector<std::ptrdiff_t> casts;

  const ClassInfo* Base() const;
  bool IsA(const std::type_info& type) const;
  /// With inherited fields, which come first.
  std::vector<BoundField> Fields(void* self) const;
  BoundField Field(void* self, std::string_view fieldName) const;
  const MethodInfo* Method(std::string_view methodName) const;
  std::vector<std::string> MethodNames() const;
  /// Calls the method with the argument if it takes one of that type, otherwise without. False when the
  /// class has no such method; throws when the method needs an argument that was not given.
  bool Call(void* self, std::string_view methodName, Argument argument) const;

  void Read(void* self, const Data& data, Reader& reader) const;
  Data Write(const void* self, Writer& writer) const;
};

/// The names of an enumeration's values, in the order of registration.
struct EnumInfo {
  struct Entry {
    const char* name;
    int value;
  };
  std::string name;
  std::vector<Entry> entries;

  /// The number in decimal when no name has the value.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view valueName) const;
  std::vector<std::string> Names() const;
};

const ClassInfo* FindClass(std::string_view name);
const ClassInfo* FindClass(const std::type_info& type);
/// Both throw for a type that is not registered.
const ClassInfo& ClassOf(const std::type_info& type);
const EnumInfo& EnumOf(const std::type_info& type);
std::vector<const ClassInfo*> AllClasses();
/// The C++ name of any type, for messages.
std::string TypeName(const std::type_info& type);

template <class E>
std::string EnumName(E value) {
  return EnumOf(typeid(E)).NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumOf(typeid(E)).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
