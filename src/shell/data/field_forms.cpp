/*
 * Moves single field values between the preferences and typed variables. Each simple reader passes
 * the current value as the default, so a missing key leaves the field unchanged.
 */
#include "shell/data/field_forms.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace shell::field_forms {

using engine::Prefs;

void FromPreference(const std::string& key, int& value) { value = Prefs().GetInt(key, value); }
void FromPreference(const std::string& key, float& value) { value = Prefs().GetFloat(key, value); }
// Only a stored 1 reads as true; 0 and 2 both give false.
void FromPreference(const std::string& key, bool& value) { value = Prefs().GetInt(key, value ? 1 : 0) == 1; }
void FromPreference(const std::string& key, std::string& value) { value = Prefs().GetText(key, value); }

void ReadJsonPreference(const std::string& key, const std::function<void(const engine::Data&)>& read) {
  try {
    // Both parsing and the read callback run inside the try, so text that is valid JSON but of the
    // wrong shape also ends in a warning. With no saved text, read is not called.
    if (const auto json = Prefs().Find<std::string>(key)) read(engine::ParseJson(*json, key));
  } catch (const engine::DataError& error) {
    engine::LogWarning("Ignoring a saved value: {}", error.what());
  }
}

void ToPreference(const std::string& key, int value) { Prefs().SetInt(key, value); }
void ToPreference(const std::string& key, float value) { Prefs().SetFloat(key, value); }
void ToPreference(const std::string& key, bool value) { Prefs().SetFlag(key, value); }
void ToPreference(const std::string& key, const std::string& value) { Prefs().SetText(key, value); }

void ToPreference(const std::string& key, const Record<IGameData>& value) {
  if (value) {
    // Just the key is saved; reading it back looks the record up again in the game data.
    Prefs().SetText(key, value->Key);
  } else {
    Prefs().Remove(key);
  }
}

}  // namespace shell::field_forms
