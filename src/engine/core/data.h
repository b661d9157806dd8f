#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Text that cannot be parsed, or a value that does not fit its use. The message names file and line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A node of a parsed YAML or JSON document that knows where it was written. Copies are cheap: lists and
/// maps are shared until one side changes. Maps keep their order. The `As...` readers throw DataError.
class Data {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Number, Text, List, Map };
  using Entry = std::pair<std::string, Data>;

  Data() = default;
  Data(bool value);
  Data(int value) : Data(std::int64_t{value}) {}
  Data(std::int64_t value);
  Data(float value);
  Data(double value);
  Data(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
  Data(const char* value) : Data(std::string(value)) {}
  static Data List(std::vector<Data> items = {});
  static Data Map(std::vector<Entry> entries = {});
  /// An unquoted scalar: null, bool, number or text by its looks. AsText gives it back as written.
  static Data Scalar(std::string text);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool IsScalar() const { return !IsList() && !IsMap(); }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  /// Any scalar as text; null is empty.
  const std::string& AsText() const;
  /// Null counts as an empty list and as an empty map.
  const std::vector<Data>& Items() const;
  const std::vector<Entry>& Entries() const;

  const Data* Find(std::string_view key) const;
  /// The value of a key, or null.
  const Data& operator[](std::string_view key) const;
  void Add(Data item);
  void Set(std::string_view key, Data value);
  void Remove(std::string_view key);
  /// Fails on a key that is not listed, naming the nearest one that is.
  void AllowOnly(const std::vector<std::string>& keys) const;

  void SetPlace(std::string_view file, int line);
  Data& PlaceAt(const Data& other);
  /// "file:line", or empty for a value made in code.
  std::string Place() const;
  [[noreturn]] void Fail(const std::string& problem) const;

  bool operator==(const Data& other) const;

 private:
  struct Children;
  Children& OwnChildren(Kind kind);
  [[noreturn]] void FailExpecting(std::string_view wanted) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string text_;
  double number_ = 0;
  std::shared_ptr<Children> children_;
};

/// Both parsers bound the depth of nesting and throw DataError. `file` is for error messages.
Data ParseYaml(std::string_view text, std::string_view file = "");
Data ParseJson(std::string_view text, std::string_view file = "");
std::string ToYaml(const Data& data);
/// Compact, with keys in their order.
std::string ToJson(const Data& data);

}  // namespace engine
