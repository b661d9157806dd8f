#pragma once

#include <fmt/format.h>

#include <concepts>

#include "shell/data/field_forms.h"

namespace shell {

/// A field of a game-data record. It reads like a T, and each change is saved: `user->money += 10`.
/// Where a template needs the T itself, use `Get()`. Lists and colours cannot be assigned.
template <class T>
class Saved final : private GameDataField {
  static constexpr bool kIsList = requires { typename T::iterator; }
  &&!std::same_as<T, std::string>;

 public:
  /// Whether a saved value may replace the designers'.
  using Check = bool (*)(const T&);

  Saved(IGameData* record, const char* name, Check accepts = nullptr)
      : GameDataField(record, name), accepts_(accepts) {}

  const T& Get() const { return value_; }
  operator const T&() const { return value_; }
  operator std::string_view() const requires std::same_as<T, std::string> { return value_; }

  Saved& operator=(const T& changed) {
    if (changed == value_) return *this;
    value_ = changed;
    field_forms::ToPreference(PreferenceKey(), value_);
    return *this;
  }
  Saved& operator=(const Saved& other) { return *this = other.value_; }
  Saved& operator+=(const T& amount) { return *this = value_ + amount; }
  Saved& operator-=(const T& amount) { return *this = value_ - amount; }
  Saved& operator++() { return *this += 1; }
  Saved& operator--() { return *this -= 1; }

  // A reference reads like its record.
  auto operator->() const { return value_.get(); }

  // A list reads like its vector.
  auto begin() const requires kIsList { return value_.begin(); }
  auto end() const requires kIsList { return value_.end(); }
  auto size() const requires kIsList { return value_.size(); }
  const auto& operator[](std::size_t index) const requires kIsList { return value_.at(index); }

 private:
  void LoadFromAsset(const engine::Data& asset) override { field_forms::FromAsset(asset, value_); }

  void LoadFromPreference(const std::string& preferenceKey) override {
    T saved = value_;
    field_forms::FromPreference(preferenceKey, saved);
    if (!accepts_ || accepts_(saved)) value_ = std::move(saved);
  }

  T value_{};
  Check accepts_;
};

// A text reads like its string.
inline bool operator==(const Saved<std::string>& a, std::string_view b) { return a.Get() == b; }
inline bool operator==(const Saved<std::string>& a, const Saved<std::string>& b) {
  return a.Get() == b.Get();
}
inline std::string operator+(const std::string& a, const Saved<std::string>& b) { return a + b.Get(); }

}  // namespace shell

template <class T>
struct fmt::formatter<shell::Saved<T>> : fmt::formatter<T> {
  auto format(const shell::Saved<T>& field, format_context& context) const {
    return fmt::formatter<T>::format(field.Get(), context);
  }
};
