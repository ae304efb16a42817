/*
 * Builds a JSON tree from the library's parse events. A start event pushes a level onto an
 * explicit stack, and an end event pops it and adds the finished container to its parent. A
 * handler that returns false stops the parse, after Fail has stored the message and whatever can
 * be kept.
 */
#include "runtime/reflection/JsonNode.h"

namespace Runtime {
namespace {

/// Builds the tree in linear time and bounded depth, neither of which the library's builder does.
class TreeBuilder {
 public:
  TreeBuilder(ParsedJson& result, JsonDialect dialect) : _result(result), _dialect(dialect) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) { return Add(value); }
  bool number_float(float value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(JsonNode::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(JsonNode::object()); }
  bool start_array(std::size_t) { return Open(JsonNode::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    if (_dialect == JsonDialect::HandWritten && _open.back().node.contains(name)) {
      return Fail("the key '" + name + "' appears twice in one object");
    }
    _open.back().key = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    constexpr std::size_t LongestMessage = 200;  // It quotes the input.
    // The library puts a bracketed error id before its message; only the text after it is kept.
    const std::string_view message = error.what();
    return Fail(std::string(message.substr(message.find("] ") + 2, LongestMessage)));
  }

 private:
  struct Level {
    JsonNode node;
    std::string key;
  };

  bool Add(JsonNode value) {
    if (_open.empty()) {
      _result.root = std::move(value);
    } else if (Level& level = _open.back(); level.node.is_array()) {
      level.node.push_back(std::move(value));
    } else {
      // Appends without looking for an equal key, which keeps large objects linear. In the
      // standard dialect a repeated key therefore stays in the tree twice.
      level.node.get_ref<JsonNode::object_t&>().emplace_back(level.key, std::move(value));
    }
    return true;
  }

  bool Open(JsonNode container) {
    if (_open.size() == MaxJsonDepth) return Fail("nested too deeply");
    _open.push_back({std::move(container), {}});
    return true;
  }

  bool Close() {
    JsonNode container = std::move(_open.back().node);
    // The level goes before Add runs, so that Add sees the parent on top.
    _open.pop_back();
    return Add(std::move(container));
  }

  bool Fail(std::string message) {
    _result.error = std::move(message);
    // Containers still open further in have not reached their parents and are dropped:
    // {"a":1,"b":[2 leaves {"a":1}. If the fault is text after a complete value, the stack is
    // empty and the root stays as it is.
    if (!_open.empty() && _open.front().node.is_object()) {
      _result.root = std::move(_open.front().node);
    }
    return false;
  }

  ParsedJson& _result;
  JsonDialect _dialect;
  std::vector<Level> _open;
};

}  // namespace

ParsedJson ParseJson(std::string_view text, JsonDialect dialect) {
  ParsedJson result;
  TreeBuilder builder(result, dialect);
  JsonNode::sax_parse(text, &builder, JsonNode::input_format_t::json, /*strict=*/true,
                      /*ignore_comments=*/dialect == JsonDialect::HandWritten);
  return result;
}

}  // namespace Runtime
