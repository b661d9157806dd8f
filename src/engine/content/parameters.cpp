/*
 * Replaces the formulas in content data with their values. Fill rebuilds lists and maps piece by
 * piece and hands each text with a formula to FillText, which tells apart text with "${...}", a
 * lone name, an equality and arithmetic. Names are looked up in the innermost scope first, then
 * outward, and last among the constants. The scope of a file has no outer one, so a template sees
 * its own parameters and the constants, but not the names of its user.
 */
#include "engine/content/parameters.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_index.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// The names of all constants files.
struct Constants {
  // A name may be defined once in all constants files together. Values are stored as written,
  // without filling.
  Constants() {
    for (const ContentFile* file : TheContent().Files()) {
      if (file->ending != kConstantsEnding) continue;
      for (const auto& [name, value] : file->Document().Entries()) {
        if (const Data* first = values.Find(name))
          value.Fail(fmt::format("${} is already at {}", name, first->Place()));
        values.Set(name, value);
      }
    }
  }

  Data values = Data::Map();
};

// The parameter is unsigned because std::isalpha is undefined for negative values, which a plain
// char may hold.
bool StartsName(unsigned char c) { return std::isalpha(c) || c == '_'; }
bool ContinuesName(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }

// A lone "=" and "$5" stay plain text. For a "$" at the very end, the next character read is the
// string's terminating null, which starts no name.
bool IsFormula(const std::string& text) {
  const size_t dollar = text.find('$');
  return (text.size() > 1 && text[0] == '=') ||
         (dollar != text.npos && (StartsName(text[dollar + 1]) || text[dollar + 1] == '{'));
}

bool HasFormula(const Data& data) {
  if (data.IsList()) return std::ranges::any_of(data.Items(), HasFormula);
  if (data.IsMap()) return std::ranges::any_of(data.Entries(), HasFormula, &Data::Entry::second);
  return data.IsText() && IsFormula(data.AsText());
}

const Data* Member(const Data& value, const std::string& key) {
  if (!value.IsList()) return value.Find(key);
  // "y" and "1" both name the second item of a list. Other words become -1, which as a size_t lies
  // beyond the end.
  const size_t index = ParseInt(key).value_or(key.size() == 1 ? std::string_view("xyzw").find(key) : -1);
  return index < value.Items().size() ? &value.Items()[index] : nullptr;
}

}  // namespace

Scope Scope::OfFile(const Data& document, const Data& with) {
  Scope scope;
  std::vector<std::string> names;
  // Defaults are filled in the order of the file, so one may use those before it: when 4 is given
  // for width, a default of "$width / 2" becomes 2.
  for (const auto& [name, fallback] : document["params"].Entries()) {
    const Data* given = with.Find(name);
    scope.Define(name, given ? *given : scope.Fill(fallback));
    names.push_back(name);
  }
  with.AllowOnly(names);
  return scope;
}

const Data* Scope::Find(std::string_view name) const {
  if (const Data* own = values_.Find(name)) return own;
  return outer_ ? outer_->Find(name) : RunState<Constants>().values.Find(name);
}

const Data& Scope::Value(std::string_view name, const Data& where) const {
  const std::vector<std::string> pieces = Split(name, ".");
  const Data* value = Find(pieces[0]);
  for (size_t i = 1; value && i < pieces.size(); ++i) value = Member(*value, pieces[i]);
  if (value) return *value;

  std::vector<std::string> known;
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    for (const Data::Entry& entry : scope->values_.Entries()) known.push_back(entry.first);
  }
  for (const Data::Entry& entry : RunState<Constants>().values.Entries()) known.push_back(entry.first);
  where.Fail(fmt::format("there is no ${}{}", name, SuggestNearest(name, known)));
}

Data Scope::Fill(const Data& data) const {
  if (!HasFormula(data)) return data;
  if (data.IsText()) return FillText(data);
  Data filled = data.IsList() ? Data::List() : Data::Map();
  if (data.IsList()) {
    for (const Data& item : data.Items()) filled.Add(Fill(item));
  } else {
    for (const auto& [key, value] : data.Entries()) filled.Set(key, Fill(value));
  }
  return filled.PlaceAt(data);
}

Data Scope::FillText(const Data& data) const {
  const std::string_view text = data.AsText();
  if (Contains(text, "${")) return Interpolate(data);
  // A lone name yields the value itself, so a list or map can be passed on whole.
  if (text[0] == '$' && std::ranges::all_of(text.substr(1), ContinuesName))
    return Value(text.substr(1), data);
  // Equality compares values of any kind, so that a template can choose by a word.
  for (const std::string_view relation : {" == ", " != "}) {
    // The spaces belong to the relation. With kind set to "tall", "$kind == tall" has "tall" on
    // both sides and gives true.
    if (const std::vector<std::string> sides = Split(text, relation); sides.size() == 2) {
      const bool equal =
          Fill(Data::Scalar(sides[0]).PlaceAt(data)) == Fill(Data::Scalar(sides[1]).PlaceAt(data));
      return Data(equal == (relation == " == ")).PlaceAt(data);
    }
  }
  return Calculate(text.substr(text[0] == '='), *this, data).PlaceAt(data);
}

Data Scope::Interpolate(const Data& data) const {
  // Each piece after the first starts inside the braces: "${kind}Lamp" splits into "" and
  // "kind}Lamp", and a kind of "tall" gives "tallLamp".
  const std::vector<std::string> pieces = Split(data.AsText(), "${");
  std::string text = pieces[0];
  for (size_t i = 1; i < pieces.size(); ++i) {
    const size_t end = pieces[i].find('}');
    if (end == text.npos) data.Fail("\"${\" is not closed");
    const std::string inside = pieces[i].substr(0, end);
    const Data value = Contains(inside, "$") ? Calculate(inside, *this, data) : Value(inside, data);
    text += value.AsText() + pieces[i].substr(end + 1);
  }
  return Data(text).PlaceAt(data);
}

bool IsTruthy(const Data& value) {
  switch (value.GetKind()) {
    case Data::Kind::Null: return false;
    case Data::Kind::Bool: return value.AsBool();
    // Only emptiness counts here, so the texts "false" and "0" are true.
    case Data::Kind::Text: return !value.AsText().empty();
    case Data::Kind::List: return !value.Items().empty();
    case Data::Kind::Map: return !value.Entries().empty();
    default: return value.AsDouble() != 0;
  }
}

}  // namespace engine
