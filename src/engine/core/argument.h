#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// The one optional argument of a call by name. It only views the value, for the length of the call.
class Argument {
 public:
  Argument() = default;
  Argument(const std::type_info& type, const void* value) : type_(&type), value_(value) {}
  template <class T>
  requires(!std::is_pointer_v<std::decay_t<T>>) Argument(const T& value) : Argument(typeid(T), &value) {}

  bool IsEmpty() const { return value_ == nullptr; }
  bool Holds(const std::type_info& type) const { return type_ && *type_ == type; }
  const void* Value() const { return value_; }

 private:
  const std::type_info* type_ = nullptr;
  const void* value_ = nullptr;
};

}  // namespace engine
