#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data.h"

namespace shell {

class IGameData;

/// A game-data record, or none. Each look-up makes an independent one.
template <class T>
using Record = std::shared_ptr<T>;
template <class T>
using Records = std::vector<Record<T>>;

/// A named field that enrols with its record, so that the record can load it.
class GameDataField {
 public:
  GameDataField(const GameDataField&) = delete;
  GameDataField& operator=(const GameDataField&) = delete;

 protected:
  GameDataField(IGameData* record, const char* name);
  ~GameDataField() = default;

  std::string PreferenceKey() const;

 private:
  friend class IGameData;

  virtual void LoadFromAsset(const engine::Data& asset) = 0;
  virtual void LoadFromPreference(const std::string& preferenceKey) = 0;

  IGameData* record_;
  const char* name_;
};

/// The base of the game-data records: the designers' values, overlaid with what the player has changed.
class IGameData {
 public:
  std::string Key;

  IGameData() = default;
  IGameData(const IGameData&) = delete;
  IGameData& operator=(const IGameData&) = delete;
  virtual ~IGameData() = default;

  virtual void LoadFromDict(const std::string& key, const engine::Data& asset);
  virtual void LoadFromSavedData(const std::string& key);

 private:
  friend class GameDataField;

  std::vector<GameDataField*> fields_;
};

}  // namespace shell
