#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_type.h"

namespace engine {

/// The designers' records, from a JSON asset of the form `{"Schema": [{"key": "name", "field": 1}]}`.
class GameDataStore : public Asset {
 public:
  struct Record {
    std::string schema;
    Data fields;
  };
  using Dictionary = std::map<std::string, Record, std::less<>>;

  GameDataStore() = default;
  /// Throws DataError.
  explicit GameDataStore(const Data& data);

  const Dictionary& Records() const { return records_; }
  /// In the order of the asset.
  std::vector<std::string> KeysOf(std::string_view schema) const;

 private:
  Dictionary records_;
  std::map<std::string, std::vector<std::string>, std::less<>> keysBySchema_;
};

}  // namespace engine
