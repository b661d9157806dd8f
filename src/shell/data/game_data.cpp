/*
 * Enrols fields with their record and fills them in two passes, first from the asset and then from
 * the saved preferences, so that the player's changes lie over the designers' values.
 */
#include "shell/data/game_data.h"

namespace shell {
namespace {

// Record "level3" and field "nowStars" give "level3_nowStars".
std::string PreferenceKeyOf(const std::string& recordKey, const char* field) {
  return recordKey + "_" + field;
}

}  // namespace

GameDataField::GameDataField(IGameData* record, const char* name) : record_(record), name_(name) {
  record->fields_.push_back(this);
}

std::string GameDataField::PreferenceKey() const { return PreferenceKeyOf(record_->Key, name_); }

void IGameData::LoadFromDict(const std::string& key, const engine::Data& asset) {
  // Later writes build their preference key from Key, so it has to be the key that is loaded here.
  Key = key;
  for (GameDataField* field : fields_) {
    if (const engine::Data* value = asset.Find(field->name_)) field->LoadFromAsset(*value);
  }
  LoadFromSavedData(key);
}

void IGameData::LoadFromSavedData(const std::string& key) {
  for (GameDataField* field : fields_) field->LoadFromPreference(PreferenceKeyOf(key, field->name_));
}

}  // namespace shell
