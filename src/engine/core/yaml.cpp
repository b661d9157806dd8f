/*
 * Parses YAML into Data with libyaml, and writes Data as YAML. The parser pulls one event at a
 * time and descends through Node, List and Map, marking each node with its file and line for later
 * messages. The writer puts a value on one line in flow style where it fits and otherwise breaks
 * it into an indented block.
 */
#include <fmt/format.h>
#include <yaml.h>

#include <algorithm>
#include <map>

#include "engine/core/data.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Bounds the recursion of Node; the root has depth 0.
constexpr int kMaxDepth = 100;
constexpr size_t kLineWidth = 110;

/// Builds Data from the parser's stream of events.
class YamlParser {
 public:
  YamlParser(std::string_view text, std::string_view file) : file_(file) {
    yaml_parser_initialize(&parser_);
    // An empty view may hold a null pointer, so "" stands in. The parser does not copy the text,
    // which must outlive it.
    yaml_parser_set_input_string(
        &parser_, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()), text.size());
  }
  ~YamlParser() {
    yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Data Document() {
    Advance();
    // The first Advance passes the start of the stream. If the stream ends at once, the file is
    // empty and gives null.
    if (Advance() == YAML_STREAM_END_EVENT) return Data().PlaceAt(here_);
    Advance();
    Data document = Node(0);
    Advance();
    if (Advance() != YAML_STREAM_END_EVENT) here_.Fail("a file holds one document");
    return document;
  }

 private:
  // Frees the last event, so whatever is wanted from it must be copied before the next call.
  yaml_event_type_t Advance() {
    yaml_event_delete(&event_);
    const bool parsed = yaml_parser_parse(&parser_, &event_);
    // libyaml counts lines from 0.
    here_.SetPlace(file_, static_cast<int>(parsed ? event_.start_mark.line : parser_.problem_mark.line) + 1);
    if (!parsed) here_.Fail(parser_.problem ? parser_.problem : "not YAML");
    return event_.type;
  }

  // On entry the current event is the first of the node, on return its last.
  Data Node(int depth) {
    if (depth > kMaxDepth) here_.Fail("nested too deeply");
    // Nested nodes move `here_`, so the place where this one began is kept.
    const Data start = here_;
    switch (event_.type) {
      case YAML_SCALAR_EVENT: return Scalar().PlaceAt(start);
      case YAML_SEQUENCE_START_EVENT: return List(depth).PlaceAt(start);
      case YAML_MAPPING_START_EVENT: return Map(depth).PlaceAt(start);
      default: here_.Fail("aliases are not supported: use a parameter or a template");
    }
  }

  std::string ScalarText() const {
    return {reinterpret_cast<const char*>(event_.data.scalar.value), event_.data.scalar.length};
  }

  Data Scalar() const {
    // Only an unquoted scalar may turn out to be something other than text.
    return event_.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? Data::Scalar(ScalarText())
                                                               : Data(ScalarText());
  }

  Data List(int depth) {
    Data list = Data::List();
    while (Advance() != YAML_SEQUENCE_END_EVENT) list.Add(Node(depth + 1));
    return list;
  }

  Data Map(int depth) {
    Data map = Data::Map();
    while (Advance() != YAML_MAPPING_END_EVENT) {
      if (event_.type != YAML_SCALAR_EVENT) here_.Fail("a key is a text");
      const std::string key = ScalarText();
      // The place is still that of the key, so the message points to the second use.
      if (map.Find(key)) here_.Fail(fmt::format("\"{}\" is given twice", key));
      Advance();
      map.Set(key, Node(depth + 1));
    }
    return map;
  }

  std::string file_;
  Data here_;
  yaml_parser_t parser_{};
  // Zeroed, so that the first Advance can delete it before anything was parsed.
  yaml_event_t event_{};
};

std::string TextToYaml(const std::string& text) {
  const auto isPlain = [](unsigned char c) {
    return std::isalnum(c) || Contains("_./-$", std::string(1, c));
  };
  // Text that would read back as another kind of scalar gets quotes, as do a lone dash, which
  // marks a list item, and text with a space or a colon.
  const bool plain = Data::Scalar(text).IsText() && text != "-" && std::ranges::all_of(text, isPlain);
  return plain ? text : ToJson(text);
}

std::string ToFlow(const Data& data) {
  if (data.IsScalar())
    return data.IsText() ? TextToYaml(data.AsText()) : data.IsNull() ? "null" : data.AsText();
  std::vector<std::string> pieces;
  if (data.IsList()) {
    for (const Data& item : data.Items()) pieces.push_back(ToFlow(item));
    return "[" + Join(pieces, ", ") + "]";
  }
  for (const auto& [key, value] : data.Entries()) pieces.push_back(TextToYaml(key) + ": " + ToFlow(value));
  return "{" + Join(pieces, ", ") + "}";
}

bool FitsOnLine(const Data& data, size_t column) {
  const size_t width = ToFlow(data).size();
  // A scalar cannot be broken, and an empty list or map has no block form. For the rest, 90
  // characters at column 20 just fit and 91 do not.
  return data.IsScalar() || width <= 2 || column + width <= kLineWidth;
}

/// The first line is not indented: the caller has written what comes before it.
std::string ToBlock(const Data& data, size_t indent) {
  const std::string margin = "\n" + std::string(indent, ' ');
  std::vector<std::string> lines;
  if (data.IsList()) {
    for (const Data& item : data.Items()) {
      lines.push_back("- " + (FitsOnLine(item, indent + 2) ? ToFlow(item) : ToBlock(item, indent + 2)));
    }
  } else {
    for (const auto& [key, value] : data.Entries()) {
      const bool fits = FitsOnLine(value, indent + key.size() + 2);
      // A value that does not fit starts on a line of its own, two columns deeper than its key.
      lines.push_back(TextToYaml(key) +
                      (fits ? ": " + ToFlow(value) : ":" + margin + "  " + ToBlock(value, indent + 2)));
    }
  }
  return Join(lines, margin);
}

}  // namespace

Data ParseYaml(std::string_view text, std::string_view file) { return YamlParser(text, file).Document(); }

std::string ToYaml(const Data& data) {
  // Starting at the full width forces any list or map that is not empty into block form at the top
  // level.
  return (FitsOnLine(data, kLineWidth) ? ToFlow(data) : ToBlock(data, 0)) + "\n";
}

}  // namespace engine
