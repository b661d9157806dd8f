#pragma once

#include "shell/data/game_data_extensions.h"

/// How each type of field is held in the game data and in the preferences. Anyone can edit the saved
/// values, so one of the wrong type, or the key of no record, leaves the field as it is.
namespace shell::field_forms {

template <class T>
void FromAsset(const engine::Data& asset, T& value) {
  value = engine::FromData<T>(asset);
}

template <class T>
void FromAsset(const engine::Data& key, Record<T>& value) {
  if (value && value->Key == key.AsText()) return;
  if (auto record = GameDataExtensions::TryGetCustom<T>(key.AsText())) value = std::move(record);
}

template <class T>
void FromAsset(const engine::Data& keys, Records<T>& value) {
  value = GameDataExtensions::GetDataList<T>(engine::FromData<std::vector<std::string>>(keys));
}

void FromPreference(const std::string& key, int& value);
void FromPreference(const std::string& key, float& value);
void FromPreference(const std::string& key, bool& value);
void FromPreference(const std::string& key, std::string& value);

template <class T>
void FromPreference(const std::string& key, Record<T>& value) {
  std::string recordKey;
  FromPreference(key, recordKey);
  FromAsset(recordKey, value);
}

/// Hands `read` the JSON that a text preference holds, if it does.
void ReadJsonPreference(const std::string& key, const std::function<void(const engine::Data&)>& read);

/// Lists and colours, which the game never saves, are overridden in the form that the asset has.
template <class T>
void FromPreference(const std::string& key, T& value) {
  ReadJsonPreference(key, [&](const engine::Data& saved) { FromAsset(saved, value); });
}

void ToPreference(const std::string& key, int value);
void ToPreference(const std::string& key, float value);
void ToPreference(const std::string& key, bool value);
void ToPreference(const std::string& key, const std::string& value);
/// No record is saved as no preference, which brings the designers' choice back.
void ToPreference(const std::string& key, const Record<IGameData>& value);

}  // namespace shell::field_forms
