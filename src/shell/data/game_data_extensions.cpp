/*
 * Keeps one store of game data for the run and answers look-ups by key from it. Whichever call
 * reaches Store() first triggers the load, and after a failed load the look-ups simply find
 * nothing. The templates in the header build their records from the fields that FindFields hands
 * out.
 */
#include "shell/data/game_data_extensions.h"

#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace shell {
namespace {

/// Made by the run's first look-up. A load that fails leaves it empty and is not tried again.
struct LoadedGameData {
  LoadedGameData() {
    try {
      store = engine::Load<engine::GameDataStore>("game_data");
    } catch (const engine::DataError& error) {
      engine::LogError("Error initializing!");
      engine::LogError("{}", error.what());
    }
  }

  // Set before the constructor's body runs, so Store() has an object to dereference even when the
  // load throws.
  std::shared_ptr<const engine::GameDataStore> store = std::make_shared<engine::GameDataStore>();
};

const engine::GameDataStore& Store() { return *engine::RunState<LoadedGameData>().store; }

}  // namespace

void GameDataExtensions::InitGameDataManager() { Store(); }

const engine::GameDataStore::Dictionary& GameDataExtensions::GetDataDictionary() { return Store().Records(); }

bool GameDataExtensions::ExistKey(std::string_view key) {
  if (GetDataDictionary().contains(key)) return true;
  engine::LogError("Null Item Of Target Key:{}", key);
  return false;
}

std::vector<std::string> GameDataExtensions::GetKeysList(std::string_view schema) {
  return Store().KeysOf(schema);
}

const engine::Data* GameDataExtensions::FindFields(std::string_view schema, std::string_view key) {
  const auto& records = GetDataDictionary();
  const auto found = records.find(key);
  // The key alone is not enough: "car1" asked for as "LevelData" gives null. The pointer leads
  // into the store, not to a copy.
  return found != records.end() && found->second.schema == schema ? &found->second.fields : nullptr;
}

int GameDataExtensions::IndexOfKey(const std::vector<std::string>& keys, std::string_view key) {
  if (key.empty()) {
    engine::LogError("Data Key is null");
    return -1;
  }
  // The first match wins, and only empty entries before it are logged: in {"car1", "", "car3"},
  // "car3" logs index 1 and returns 2.
  for (std::size_t index = 0; index < keys.size(); ++index) {
    if (keys[index] == key) return static_cast<int>(index);
    if (keys[index].empty()) engine::LogError("Error : list[{}] is null!", index);
  }
  return -1;
}

}  // namespace shell
