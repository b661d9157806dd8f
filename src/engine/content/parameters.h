#pragma once

#include <string_view>

#include "engine/core/data.h"

namespace engine {

/// The `$names` that a piece of content may use: its own, those of the scopes around it, then the constants.
class Scope {
 public:
  Scope() = default;
  explicit Scope(const Scope* outer) : outer_(outer) {}
  /// The scope of a file: its `params`, with the values of `with` in place of their defaults.
  static Scope OfFile(const Data& document, const Data& with);

  void Define(std::string_view name, Data value) { values_.Set(name, std::move(value)); }
  /// `data` with its names and arithmetic worked out.
  Data Fill(const Data& data) const;
  /// The value of "name", "name.2" or "name.x". A mistake is reported at `where`.
  const Data& Value(std::string_view name, const Data& where) const;

 private:
  const Data* Find(std::string_view name) const;
  Data FillText(const Data& data) const;
  Data Interpolate(const Data& data) const;

  const Scope* outer_ = nullptr;
  Data values_ = Data::Map();
};

/// Works out an expression such as "-$width / 2". A comparison gives a bool.
Data Calculate(std::string_view expression, const Scope& scope, const Data& where);

/// False for false, 0, null and anything empty.
bool IsTruthy(const Data& value);

}  // namespace engine
