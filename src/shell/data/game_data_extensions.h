#pragma once

#include <string_view>

#include "engine/content/game_data_store.h"
#include "shell/data/game_data.h"

namespace shell {

/// Looks game-data records up. Each look-up builds a new record, so hold on to one that is needed often.
class GameDataExtensions {
 public:
  /// Loads the game data, once in a run. The first look-up does so by itself.
  static void InitGameDataManager();
  static const engine::GameDataStore::Dictionary& GetDataDictionary();

  /// Logs an error when it answers no.
  static bool ExistKey(std::string_view key);

  template <class T>
  static bool IsKeyOf(std::string_view key) {
    return FindFields(T::kSchema, key) != nullptr;
  }

  /// None unless the key names a record of this class.
  template <class T>
  static Record<T> TryGetCustom(const std::string& key) {
    const engine::Data* fields = FindFields(T::kSchema, key);
    if (!fields) return nullptr;
    auto record = std::make_shared<T>();
    record->LoadFromDict(key, *fields);
    return record;
  }
  template <class T>
  static bool TryGetCustom(const std::string& key, Record<T>& found) {
    found = TryGetCustom<T>(key);
    return found != nullptr;
  }
  template <class T>
  static Record<T> TryGetCustom(const Records<T>& list, std::string_view key) {
    const int index = GetElementIndex(list, key);
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)];
  }
  template <class T>
  static bool TryGetCustom(const Records<T>& list, std::string_view key, Record<T>& found) {
    found = TryGetCustom(list, key);
    return found != nullptr;
  }

  static std::vector<std::string> GetKeysList(std::string_view schema);
  template <class T>
  static std::vector<std::string> GetKeysList() {
    return GetKeysList(T::kSchema);
  }
  /// An entry that is no record gives an empty key.
  template <class T>
  static std::vector<std::string> GetKeysList(const Records<T>& list) {
    std::vector<std::string> keys;
    for (const Record<T>& record : list) keys.push_back(record ? record->Key : "");
    return keys;
  }

  /// Keys without a record are skipped.
  template <class T>
  static Records<T> GetDataList(const std::vector<std::string>& keys) {
    Records<T> list;
    for (const std::string& key : keys) {
      if (auto record = TryGetCustom<T>(key)) list.push_back(std::move(record));
    }
    return list;
  }
  template <class T>
  static Records<T> GetDataList(std::string_view schema = T::kSchema) {
    return GetDataList<T>(GetKeysList(schema));
  }

  /// -1 when the list lacks the key.
  template <class T>
  static int GetElementIndex(const Records<T>& list, std::string_view key) {
    return IndexOfKey(GetKeysList(list), key);
  }
  template <class T>
  static int GetElementIndex(const Records<T>& list, const Record<T>& record) {
    return GetElementIndex(list, record ? record->Key : "");
  }

  template <class T>
  static bool IsNullOrEmpty(const Record<T>& record) {
    return !record || record->Key.empty();
  }

 private:
  static const engine::Data* FindFields(std::string_view schema, std::string_view key);
  static int IndexOfKey(const std::vector<std::string>& keys, std::string_view key);
};

}  // namespace shell
