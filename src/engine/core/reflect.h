/*
 * Turns lists of names into class and enum descriptions before main runs. The macros make a string
 * of each name and pair it with lambdas that work on void pointers; Register then records the
 * class with its base, factory and members. FIELDS and METHODS use the alias Self, so they work
 * only as arguments of a registration macro.
 */
#pragma once

#include "engine/core/class_info.h"

// The one registration, written at namespace scope in the class's .cpp file. What it lists is public.
//
//   COMPONENT(TimedBarrier, engine::Component, FIELDS(label, arm, seconds), METHODS(Open));
//   RECORD(Waypoint, FIELDS(at, speed));
//   DERIVED_RECORD(Stop, Waypoint, FIELDS(seconds));
//   ENUM(Gear, Drive, Reverse);
//
// The base is the nearest registered one. The content names a class as it is spelt here, with "." for "::".
// A method takes no parameter or one of a field type, and may be overloaded once in each form.
#define COMPONENT(Class, Base, ...) ENGINE_REGISTER(Class, Base, __VA_ARGS__)
#define DERIVED_RECORD(Class, Base, ...) ENGINE_REGISTER(Class, Base, __VA_ARGS__)
#define RECORD(Class, ...) ENGINE_REGISTER(Class, void, __VA_ARGS__)
// The list type is spelt out because Register deduces its Members, and a bare braced list has no
// type to deduce. ENGINE_EACH leaves a comma after the last field, which braces allow.
#define FIELDS(...) std::initializer_list<::engine::FieldInfo>({ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__)})
#define METHODS(...) std::initializer_list<::engine::MethodInfo>({ENGINE_EACH(ENGINE_METHOD, __VA_ARGS__)})
#define ENUM(Enum, ...)                                                                                 \
  ENGINE_AT_START([] {                                                                                  \
    using Self = Enum;                                                                                  \
    ::engine::detail::RegisterEnum(typeid(Self), #Enum, {ENGINE_EACH(ENGINE_ENUM_ENTRY, __VA_ARGS__)}); \
  }())

/// Evaluates an expression before main. For filling registries that never change afterwards.
#define ENGINE_AT_START(...) \
  [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __COUNTER__) = ((__VA_ARGS__), true)

#define ENGINE_REGISTER(Class, Base, ...)                                      \
  ENGINE_AT_START([] {                                                         \
    using Self = Class;                                                        \
    ::engine::detail::Register<Self, Base>(#Class __VA_OPT__(, ) __VA_ARGS__); \
  }())
// `self` must be the address of the Self part. A pointer to a derived object goes through toBase
// first, since a base may lie at another offset.
#define ENGINE_FIELD(field)                          \
  {#field, &::engine::TypeOf<decltype(Self::field)>, \
   [](void* self) -> void* { return &static_cast<Self*>(self)->field; }},
// The first lambda tests and makes the call, the second finds the parameter's type. Both name the
// method in a dependent return type, so a form that does not fit counts as absent instead of
// stopping the build.
#define ENGINE_METHOD(method)                                                                             \
  ::engine::detail::MakeMethod<Self>(                                                                     \
      #method,                                                                                            \
      [](auto& self, auto&... value) -> decltype(void(self.method(value...))) { self.method(value...); }, \
      []<class Owner>(Owner*) -> decltype(::engine::detail::ParameterOf(&Owner::method)) { return {}; }),
#define ENGINE_ENUM_ENTRY(entry) {#entry, static_cast<int>(Self::entry)},

#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN_64(ENGINE_EACH_STEP(macro, __VA_ARGS__)))
// A macro cannot expand inside itself, so the next step is left as a name apart from its
// parentheses and needs another scan. For a, b the first pass gives macro(a), the next macro(b).
#define ENGINE_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
// The number of scans bounds the length of a list: five times sixteen, so at least 80.
#define ENGINE_SCAN_64(...) \
  ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(__VA_ARGS__)))))
#define ENGINE_SCAN_16(...) ENGINE_SCAN_4(ENGINE_SCAN_4(ENGINE_SCAN_4(ENGINE_SCAN_4(__VA_ARGS__))))
#define ENGINE_SCAN_4(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__))))
#define ENGINE_SCAN(...) __VA_ARGS__

namespace engine::detail {

ClassInfo& RegisterClass(const std::type_info& type, std::string_view name, bool isComponent);
void RegisterEnum(const std::type_info& type, std::string_view name,
                  std::initializer_list<EnumInfo::Entry> entries);
void AddMembers(ClassInfo& info, std::initializer_list<FieldInfo> fields);
void AddMembers(ClassInfo& info, std::initializer_list<MethodInfo> methods);

template <class Self, class Base, class... Members>
void Register(std::string_view name, Members... members) {
  ClassInfo& info = RegisterClass(typeid(Self), name, std::derived_from<Self, Entity>);
  if constexpr (!std::is_void_v<Base>) {
    // Only the type is noted, so the base may be registered later; the order of start-up between
    // .cpp files is not fixed.
    info.baseId = &typeid(Base);
    info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<Self*>(self)); };
  }
  // Records, abstract components and those without a default constructor get no factory here.
  if constexpr (std::derived_from<Self, Entity> && std::is_default_constructible_v<Self>) {
    info.create = []() -> Component* { return new Self(); };
  }
  (AddMembers(info, members), ...);
}

// Each picks the overload with one parameter out of an overload set.
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter>* ParameterOf(Result (Owner::*)(Parameter));
// These are declared for decltype alone and need no body. Two overloads with one parameter make
// the deduction ambiguous, and that form then counts as absent.
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter>* ParameterOf(Result (Owner::*)(Parameter) const);
template <class Result, class Parameter>
std::remove_cvref_t<Parameter>* ParameterOf(Result (*)(Parameter));

template <class Self, class Caller, class Probe>
MethodInfo MakeMethod(const char* name, Caller, Probe) {
  // A default argument satisfies both tests: Open(float speed = 1) gets `call` as well as
  // `callWith`.
  constexpr bool kTakesNone = requires(Self & self) { Caller{}(self); };
  constexpr bool kTakesOne = requires(Self * self) { Probe{}(self); };
  static_assert(kTakesNone || kTakesOne, "a method called by name is public and takes one parameter at most");
  MethodInfo method{name};
  if constexpr (kTakesNone) method.call = [](void* self) { Caller{}(*static_cast<Self*>(self)); };
  if constexpr (kTakesOne) {
    using Parameter = std::remove_pointer_t<decltype(Probe{}(static_cast<Self*>(nullptr)))>;
    method.parameter = &TypeOf<Parameter>;
    // `value` must point to exactly the type named by `parameter`, because the cast cannot check
    // it.
    method.callWith = [](void* self, const void* value) {
      Caller{}(*static_cast<Self*>(self), *static_cast<const Parameter*>(value));
    };
  }
  return method;
}

}  // namespace engine::detail
