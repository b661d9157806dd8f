/*
 * Turns a JSON asset into records that are found by key, or listed by schema in the order of the
 * asset.
 */
#include "engine/content/game_data_store.h"

#include "engine/content/assets.h"

namespace engine {
namespace {

std::shared_ptr<GameDataStore> LoadStore(const AssetSource& source) {
  return std::make_shared<GameDataStore>(source.data);
}

}  // namespace

ASSET(GameDataStore, LoadStore, ".json");

GameDataStore::GameDataStore(const Data& data) {
  for (const auto& [schema, list] : data.Entries()) {
    for (const Data& fields : list.Items()) {
      const std::string& key = fields["key"].AsText();
      if (key.empty()) fields.Fail("a record needs a key");
      // One map holds the records of all schemas, so the key "oak" under both "Tree" and "Table"
      // fails.
      if (!records_.emplace(key, Record{schema, fields}).second)
        fields.Fail("a second record has the key " + key);
      keysBySchema_[schema].push_back(key);
    }
  }
}

std::vector<std::string> GameDataStore::KeysOf(std::string_view schema) const {
  const auto found = keysBySchema_.find(schema);
  return found == keysBySchema_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace engine
