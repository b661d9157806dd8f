#pragma once

#include <memory>
#include <string_view>

#include "engine/storage/preference_value.h"

namespace engine {

class PreferenceFile;

/// Integers, floats and texts that outlive the run. A frame's writes reach the disk together.
class Preferences {
 public:
  Preferences();
  ~Preferences();

  /// Takes over the values of the file and saves to it from now on; until then all is in memory.
  /// A damaged file is set aside. With one that cannot be written, the game runs without saving.
  void Open(const std::string& path);

  /// The value, if there is one and it is a T (int, float or std::string).
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
  }

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int absent = 0) const;
  float GetFloat(std::string_view key, float absent = 0) const;
  std::string GetText(std::string_view key, std::string_view absent = "") const;
  /// A flag is an integer that is set only at 1.
  bool GetFlag(std::string_view key) const { return GetInt(key) == 1; }

  void Set(std::string_view key, PreferenceValue value);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  void Remove(std::string_view key);

  const PreferenceValues& All() const { return values_; }

  /// Saves what has changed; this happens by itself at the end of each frame and of the run.
  /// Changes that cannot be written are kept for the next commit.
  void Commit();

 private:
  void Load(const std::string& path);
  void LoadOrStartAnew(const std::string& path);

  PreferenceValues values_;
  PreferenceChanges unsaved_;
  std::unique_ptr<PreferenceFile> file_;
  bool failing_ = false;
};

/// The preferences of this run.
Preferences& Prefs();

}  // namespace engine
