/*
 * Holds a scalar as its text, with a double beside it for numbers, and a list or map as a shared
 * block of children. The `As...` readers, Items and Entries check the kind first and fail with the
 * place where the value was written. Every change to the children goes through OwnChildren, which
 * turns a null into the wanted kind and clones a block that other copies still share. References
 * and pointers handed out lead into such a block, so a later change can leave them dangling.
 */
#include "engine/core/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace engine {

// kind_ tells which of the two vectors is in use; the other stays empty.
struct Data::Children {
  std::vector<Data> items;
  std::vector<Entry> entries;
};

Data::Data(bool value) : kind_(Kind::Bool), text_(value ? "true" : "false"), number_(value) {}
Data::Data(std::int64_t value)
    : kind_(Kind::Integer), text_(ToText(value)), number_(static_cast<double>(value)) {}
Data::Data(float value) : kind_(Kind::Number), text_(ToText(value)), number_(value) {}
Data::Data(double value) : kind_(Kind::Number), text_(ToText(value)), number_(value) {}

Data Data::List(std::vector<Data> items) {
  Data list;
  list.OwnChildren(Kind::List).items = std::move(items);
  return list;
}

Data Data::Map(std::vector<Entry> entries) {
  Data map;
  map.OwnChildren(Kind::Map).entries = std::move(entries);
  return map;
}

Data Data::Scalar(std::string text) {
  if (text.empty() || text == "~" || text == "null") return {};
  if (text == "true" || text == "false") return text == "true";
  // The text stays as written beside the parsed number: 1.50 becomes a Number of 1.5 whose AsText
  // still gives "1.50".
  Data scalar(std::move(text));
  if (const auto number = ParseDouble(scalar.text_)) {
    scalar.kind_ = ParseLong(scalar.text_) ? Kind::Integer : Kind::Number;
    scalar.number_ = *number;
  }
  return scalar;
}

bool Data::AsBool() const {
  if (kind_ != Kind::Bool) FailExpecting("true or false");
  return number_ != 0;
}

int Data::AsInt() const {
  if (!std::in_range<int>(AsLong())) FailExpecting("a smaller number");
  // A double holds every int exactly, so number_ serves here although AsLong reads an Integer from
  // its text.
  return static_cast<int>(number_);
}

std::int64_t Data::AsLong() const {
  // Read from the text, because number_ is a double and rounds integers beyond 2^53.
  if (kind_ == Kind::Integer) return *ParseLong(text_);
  // Accepts 3.0 and refuses 2.5. NaN fails the comparison with its own truncation, and infinity
  // fails the bound, below which a double holds every whole number exactly.
  const bool whole = kind_ == Kind::Number && number_ == std::trunc(number_) && std::abs(number_) < 9e15;
  if (!whole) FailExpecting("a whole number");
  return static_cast<std::int64_t>(number_);
}

float Data::AsFloat() const {
  // 1e39 and infinity fail here; NaN compares false and passes through.
  if (std::abs(AsDouble()) > 3.4028235e38) FailExpecting("a smaller number");
  return static_cast<float>(number_);
}

double Data::AsDouble() const {
  if (!IsNumber()) FailExpecting("a number");
  return number_;
}

const std::string& Data::AsText() const {
  if (!IsScalar()) FailExpecting("a text");
  return text_;
}

const std::vector<Data>& Data::Items() const {
  static const std::vector<Data> kNone;
  if (!IsList() && !IsNull()) FailExpecting("a list");
  return children_ ? children_->items : kNone;
}

const std::vector<Data::Entry>& Data::Entries() const {
  static const std::vector<Entry> kNone;
  if (!IsMap() && !IsNull()) FailExpecting("a map");
  return children_ ? children_->entries : kNone;
}

const Data* Data::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(children_->entries, key, &Entry::first);
  return found == children_->entries.end() ? nullptr : &found->second;
}

// A missing key and a value that is no map both give the shared null, so data["a"]["b"] needs no
// check in between.
const Data& Data::operator[](std::string_view key) const {
  static const Data kNull;
  const Data* found = Find(key);
  return found ? *found : kNull;
}

void Data::Add(Data item) { OwnChildren(Kind::List).items.push_back(std::move(item)); }

void Data::Set(std::string_view key, Data value) {
  // Own the block before the search, so that the iterator points into the copy that gets changed.
  std::vector<Entry>& entries = OwnChildren(Kind::Map).entries;
  if (const auto found = std::ranges::find(entries, key, &Entry::first); found != entries.end()) {
    found->second = std::move(value);
  } else {
    entries.emplace_back(key, std::move(value));
  }
}

void Data::Remove(std::string_view key) {
  // Returning early spares a shared block the clone and leaves a null as null.
  if (!Find(key)) return;
  std::erase_if(OwnChildren(Kind::Map).entries, [&](const Entry& entry) { return entry.first == key; });
}

void Data::AllowOnly(const std::vector<std::string>& keys) const {
  // Null has no entries and passes; a list or any other scalar fails in Entries.
  for (const auto& [key, value] : Entries()) {
    if (!Holds(keys, key)) {
      value.Fail(fmt::format("unknown key \"{}\"{}", key, SuggestNearest(key, keys)));
    }
  }
}

void Data::SetPlace(std::string_view file, int line) {
  // Nodes placed by PlaceAt share one file string; a new one is made only when the name differs.
  if (!file_ || *file_ != file) file_ = std::make_shared<const std::string>(file);
  line_ = line;
}

Data& Data::PlaceAt(const Data& other) {
  file_ = other.file_;
  line_ = other.line_;
  return *this;
}

std::string Data::Place() const {
  if (!file_ || file_->empty()) return line_ > 0 ? fmt::format("line {}", line_) : "";
  return line_ > 0 ? fmt::format("{}:{}", *file_, line_) : *file_;
}

void Data::Fail(const std::string& problem) const {
  const std::string place = Place();
  throw DataError(place.empty() ? problem : place + ": " + problem);
}

void Data::FailExpecting(std::string_view wanted) const {
  const std::string found = IsList()   ? "a list"
                            : IsMap()  ? "a map"
                            : IsNull() ? "nothing"
                                       : '"' + text_ + '"';
  Fail(fmt::format("expected {}, found {}", wanted, found));
}

bool Data::operator==(const Data& other) const {
  // Integer and Number compare across kinds, so 1 equals 1.0. The text is a second chance for the
  // float 0.3, whose number_ differs from the double's though both read "0.3".
  if (IsNumber() && other.IsNumber()) return number_ == other.number_ || text_ == other.text_;
  if (kind_ != other.kind_) return false;
  if (IsScalar()) return text_ == other.text_;
  return children_->items == other.children_->items && children_->entries == other.children_->entries;
}

Data::Children& Data::OwnChildren(Kind kind) {
  if (!IsNull() && kind_ != kind) FailExpecting(kind == Kind::List ? "a list" : "a map");
  kind_ = kind;
  if (!children_) {
    children_ = std::make_shared<Children>();
  } else if (children_.use_count() > 1) {
    // The clone is one level deep: nested lists and maps go on sharing their own blocks until they
    // are changed themselves.
    children_ = std::make_shared<Children>(*children_);
  }
  return *children_;
}

}  // namespace engine
