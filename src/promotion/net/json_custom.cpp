/*
 * Reads server JSON into records while tolerating loosely typed values. ReadInto parses the text,
 * strips nulls and lets LenientReader fill the record; where a value's type differs from its
 * field's, the reader falls back on the StringForce functions. Those functions also serve other
 * code directly and answer bad text with a default and a log line, whereas a value that cannot be
 * converted at all makes the whole read fail.
 */
#include "promotion/net/json_custom.h"

#include <fmt/format.h>

#include "engine/core/class_info.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem::JsonCustom {
namespace {

using engine::Data;

template <class Number>
Number StringForceParse(std::string_view text, std::optional<Number> (*parse)(std::string_view)) {
  // Empty text counts as a missing number and gives 0 silently; other text that does not parse
  // also gives 0, but is logged.
  if (text.empty()) return 0;
  if (const std::optional<Number> number = parse(text)) return *number;
  PromotDebug::LogError(fmt::format("StringTryToParse {0} error. input:({1}). exception:({2})",
                                    engine::TypeName(typeid(Number)), engine::Trim(text), "not a number"));
  return 0;
}

// Works on all levels. A null entry vanishes from its map, as if the key had not been sent, and a
// null item closes up its list: [1, null, 3] becomes [1, 3].
Data WithoutNulls(const Data& data) {
  if (data.IsScalar()) return data;
  if (data.IsList()) {
    std::vector<Data> items;
    for (const Data& item : data.Items()) {
      if (!item.IsNull()) items.push_back(WithoutNulls(item));
    }
    return Data::List(std::move(items));
  }
  std::vector<Data::Entry> entries;
  for (const auto& [key, value] : data.Entries()) {
    if (!value.IsNull()) entries.emplace_back(key, WithoutNulls(value));
  }
  return Data::Map(std::move(entries));
}

/// Takes a value of its field's own type as it is, converts the few pairs it knows, and fails on the rest.
class LenientReader final : public engine::Reader {
 public:
  bool IgnoresUnknownFields() const override { return true; }

  bool Convert(const std::type_info& type, void* field, const Data& data) override {
    // `field` is untyped, so each call below must pass a value of exactly the type just compared
    // with `type`; another type would write over the field wrongly.
    const auto set = [&]<class Value>(Value value) {
      *static_cast<Value*>(field) = std::move(value);
      return true;
    };
    // Text fields are strict: a number is not turned into text for them.
    if (type == typeid(std::string) && !data.IsText()) data.Fail("expected a text");
    if (data.GetKind() == Data::Kind::Integer) {
      // Uses the same words as text does, so 1 is true and 2 is false.
      if (type == typeid(bool)) return set(StringForceToBool(data.AsText()));
      // A type that this version does not know is kept, and no view ever asks for it.
      if (type == typeid(PromotResourceType)) return set(static_cast<PromotResourceType>(data.AsInt()));
    } else if (data.IsText()) {
      const std::string& text = data.AsText();
      if (type == typeid(bool)) return set(StringForceToBool(text));
      if (type == typeid(int)) return set(StringForceToInt(text));
      if (type == typeid(float)) return set(StringForceToFloat(text));
      if (type == typeid(double)) return set(StringForceToDouble(text));
      if (type == typeid(std::vector<int>)) return set(StringForceToListInt(text));
      if (type == typeid(PromotResourceType)) return set(StringForceToEnum(text));
    }
    return false;
  }
};

}  // namespace

bool ReadInto(const engine::ValueType& type, void* record, const std::string& json) {
  try {
    // Anything thrown as a DataError while parsing or reading ends here as false, upon which
    // ToObject discards its record.
    LenientReader().Read(type, record, WithoutNulls(engine::ParseJson(json)));
    return true;
  } catch (const engine::DataError& failure) {
    PromotDebug::LogError("Json To " + engine::TypeName(type.Id()) + " Error. json: " + json +
                          " -> Exception:" + failure.what());
    return false;
  }
}

std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types) {
  std::vector<std::string> numbers;
  // Gives numbers instead of names, as these are what travels on the wire.
  for (const PromotResourceType type : types) numbers.push_back(engine::ToText(static_cast<int>(type)));
  return numbers;
}

bool StringForceToBool(std::string_view text, bool valueForEmpty) {
  // valueForEmpty covers only text of length zero; blanks alone are trimmed to nothing and give
  // false. " ON " is true and "yes" is false.
  if (text.empty()) return valueForEmpty;
  const std::string word = engine::ToLower(engine::Trim(text));
  return word == "on" || word == "1" || word == "true";
}

int StringForceToInt(std::string_view text) { return StringForceParse(text, engine::ParseInt); }

float StringForceToFloat(std::string_view text) { return StringForceParse(text, engine::ParseFloat); }

double StringForceToDouble(std::string_view text) { return StringForceParse(text, engine::ParseDouble); }

std::vector<int> StringForceToListInt(std::string_view text, std::string_view separator) {
  const bool wrapped =
      (text.starts_with('"') && text.ends_with('"')) || (text.starts_with('[') && text.ends_with(']'));
  // A lone double quote both starts and ends the text, so it counts as wrapped, and size() - 2
  // below would wrap around for it.
  if (text.empty() || (wrapped && text.size() == 1)) return {};
  if (wrapped) text = text.substr(1, text.size() - 2);
  std::vector<int> numbers;
  for (const std::string& piece : engine::Split(text, separator)) {
    // A bad piece keeps its place as 0: "[1, x]" gives 1 and 0.
    numbers.push_back(StringForceToInt(engine::Trim(piece)));
  }
  return numbers;
}

PromotResourceType StringForceToEnum(std::string_view text) {
  if (const auto named = engine::ParseEnum<PromotResourceType>(text)) return *named;
  const engine::EnumInfo& info = engine::EnumOf(typeid(PromotResourceType));
  const int number = StringForceToInt(text);
  // "101" gives BroadcastImage, while "7" matches no entry, is logged and gives Icon. Text that is
  // no number has become 0 by now and so gives Icon here. An unknown type sent as a JSON integer
  // does not come this way and keeps its number.
  if (engine::Holds(info.entries, number, &engine::EnumInfo::Entry::value)) {
    return static_cast<PromotResourceType>(number);
  }
  PromotDebug::LogError(fmt::format("StringForceToEnum {0}. error. input:({1}). return default value:({2})",
                                    info.name, text, info.NameOf(0)));
  return {};
}

}  // namespace PromotSystem::JsonCustom
