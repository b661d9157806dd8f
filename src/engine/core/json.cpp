/*
 * Reads JSON through the parser's events and writes it by walking the tree. The builder keeps a
 * stack of open containers: Put hands each finished value to the innermost one, and Close takes a
 * container off the stack and puts it into its parent the same way, until the outermost becomes
 * `result`. Syntax errors and exceeded limits leave as DataError, so a caller gets a whole
 * document or none.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Up to 64 containers may be open at once; opening the 65th fails.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxKeys = 1000;  // of one object: each key is compared with those before it

/// Builds Data from the parser's events, without recursion.
class JsonBuilder final : public Json::json_sax_t {
 public:
  explicit JsonBuilder(std::string_view file) { here_.SetPlace(file, 0); }

  Data result;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(std::int64_t value) override { return Put(value); }
  // Data stores signed 64-bit integers, so the value goes in as text, which keeps every digit even
  // of 18446744073709551615.
  bool number_unsigned(std::uint64_t value) override { return Put(Data::Scalar(std::to_string(value))); }
  bool number_float(double value, const std::string&) override { return Put(value); }
  // A quoted value stays text: "12" does not pass through Scalar and so does not become a number.
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Data::Map()); }
  bool start_array(size_t) override { return Open(Data::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // Counts the distinct keys stored so far: with 1000 in place the next one fails, even a
    // repeated one.
    if (open_.back().data.Entries().size() >= kMaxKeys) here_.Fail("too many keys");
    open_.back().key = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    here_.Fail(error.what());
  }

 private:
  struct Container {
    Data data;
    // Waits here while a nested container is built, until Close puts that one under it.
    std::string key;
  };

  bool Open(Data container) {
    if (open_.size() >= kMaxDepth) here_.Fail("nested too deeply");
    open_.push_back({std::move(container), ""});
    return true;
  }

  bool Close() {
    Data finished = std::move(open_.back().data);
    // The container must be off the stack before Put, which would otherwise add it to itself.
    open_.pop_back();
    return Put(std::move(finished));
  }

  bool Put(Data value) {
    value.PlaceAt(here_);
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().data.IsList()) {
      open_.back().data.Add(std::move(value));
    } else {
      // A repeated key keeps its first position and takes the last value: {"a":1,"b":2,"a":3}
      // gives a = 3, then b = 2.
      open_.back().data.Set(open_.back().key, std::move(value));
    }
    return true;
  }

  Data here_;
  std::vector<Container> open_;
};

void AppendText(const std::string& text, std::string& out) {
  // Bytes beyond ASCII go through dump as well, because it checks the UTF-8: valid sequences stay
  // as they are, and broken ones are replaced instead of throwing.
  const auto needsEscape = [](unsigned char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; };
  if (std::ranges::any_of(text, needsEscape)) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  } else {
    out.append(1, '"').append(text).append(1, '"');
  }
}

void Append(const Data& data, std::string& out) {
  switch (data.GetKind()) {
    case Data::Kind::Null: out += "null"; break;
    case Data::Kind::Bool: out += data.AsText(); break;
    // Formatted anew, since the text as written need not be a number in JSON's form.
    case Data::Kind::Integer: out += ToText(data.AsLong()); break;
    case Data::Kind::Number: {
      // Through its own text, so that a float's 0.3 does not come out as 0.30000001192092896.
      const std::optional<double> number = ParseDouble(data.AsText());
      out += number ? ToText(*number) : "null";
      break;
    }
    case Data::Kind::Text: AppendText(data.AsText(), out); break;
    case Data::Kind::List:
      out += '[';
      for (const Data& item : data.Items()) {
        if (&item != data.Items().data()) out += ',';
        Append(item, out);
      }
      out += ']';
      break;
    case Data::Kind::Map:
      out += '{';
      for (const Data::Entry& entry : data.Entries()) {
        if (&entry != data.Entries().data()) out += ',';
        AppendText(entry.first, out);
        out += ':';
        Append(entry.second, out);
      }
      out += '}';
      break;
  }
}

}  // namespace

Data ParseJson(std::string_view text, std::string_view file) {
  JsonBuilder builder(file);
  // The returned flag needs no check: parse_error throws, also for empty input and for text after
  // the document.
  Json::sax_parse(text, &builder);
  return builder.result;
}

std::string ToJson(const Data& data) {
  std::string out;
  Append(data, out);
  return out;
}

}  // namespace engine
