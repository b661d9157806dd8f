#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_type.h"
#include "promotion/net/promot_enums.h"

/// JSON for the promotion records. Reading forgives numbers and switches that arrive as text, and takes a
/// null for a missing value. Nothing here throws: a failure is logged and gives nothing, 0 or false.
namespace PromotSystem::JsonCustom {

template <class Record>
std::string ToJson(const Record& record) {
  return engine::ToJson(engine::ToData(record));
}

bool ReadInto(const engine::ValueType& type, void* record, const std::string& json);

template <class Record>
std::optional<Record> ToObject(const std::string& json) {
  Record record;
  if (!ReadInto(engine::TypeOf<Record>(), &record, json)) return std::nullopt;
  return record;
}

/// Writes the record and reads it back.
template <class Record>
std::optional<Record> TestJson(const Record& record) {
  return ToObject<Record>(ToJson(record));
}

std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);

/// True for "on", "1" and "true", in any case.
bool StringForceToBool(std::string_view text, bool valueForEmpty = false);
int StringForceToInt(std::string_view text);
float StringForceToFloat(std::string_view text);
double StringForceToDouble(std::string_view text);
/// Reads "1,2", also within brackets or double quotes.
std::vector<int> StringForceToListInt(std::string_view text, std::string_view separator = ",");
/// By name or by number.
PromotResourceType StringForceToEnum(std::string_view text);

}  // namespace PromotSystem::JsonCustom
