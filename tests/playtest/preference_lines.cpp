// `pref KEY VALUE` and `expect pref KEY VALUE`. 3 is an integer, 3.0 a float, `none` no value, and anything
// else a text; `text 3` is the text "3".
#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using Value = std::optional<engine::PreferenceValue>;

// Word 0 is the key, so the value starts at word 1. The tests run from the narrowest reading to
// the widest, and whatever none of them takes is a text.
Value ReadValue(const Words& words) {
  const std::string& first = words.Text(1);
  // Several words are one text: `text none` gives "none", and `3 apples` stays whole. A lone
  // `text` falls through and is the text "text".
  if (words.Count() > 2) return words.Rest(first == "text" ? 2 : 1);
  if (first == "none") return std::nullopt;
  // Has to come before the float, which would take 3 as well.
  if (const auto integer = engine::ParseInt(first)) return *integer;
  if (const auto number = engine::ParseFloat(first)) return *number;
  return first;
}

// A missing key gives the same empty value as `none`, so `expect pref KEY none` passes when
// nothing is stored.
Value StoredValue(const std::string& key) {
  const auto found = engine::Prefs().All().find(key);
  return found == engine::Prefs().All().end() ? Value() : found->second;
}

std::string Describe(const Value& value) {
  if (!value) return "none";
  // In the order of the variant's alternatives, as index() picks from it.
  constexpr std::array kKinds = {"integer", "float", "text"};
  return std::visit([&](const auto& held) { return fmt::format("the {} {}", kKinds[value->index()], held); },
                    *value);
}

SCRIPT_LINE("pref", "KEY VALUE", "stores a preference: 3, 3.0, a text, text 3, or none",
            [](Driver&, const Words& words) {
              const Value value = ReadValue(words);
              value ? engine::Prefs().Set(words.Text(0), *value) : engine::Prefs().Remove(words.Text(0));
            });

SCRIPT_LINE("expect pref", "KEY VALUE", "fails unless the preference holds that value",
            [](Driver&, const Words& words) {
              const Value stored = StoredValue(words.Text(0));
              // Variants of different kinds are unequal, so a stored 3.0 fails against 3. That is
              // why the message names the kind.
              if (stored != ReadValue(words)) throw Failure("it is " + Describe(stored));
            });

}  // namespace
}  // namespace playtest
