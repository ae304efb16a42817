/*
 * Keeps typed values in a map and stores them as one JSON object. `Open` fills the map through
 * `FromEntry`, the setters change it and raise `_hasChanged`, and `SaveChanges` turns it back into
 * entries with `ToEntry` and passes the text to `Files::Save`. `FindValue` and `ToEntry` must
 * agree on the entry format, or saved values would not load again.
 */
#include "runtime/core/KeyValueStore.h"

#include <nlohmann/json.hpp>
#include <utf8proc.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace Runtime {
namespace {

using Node = nlohmann::json;
using Value = std::variant<int, float, std::string>;

constexpr std::string_view ExpectedEntry =
    R"(an entry {"int": 1}, {"float": "0.5"} or {"string": "a"})";
constexpr std::size_t LongestQuote = 60;

// Each entry is {"int": 1}, {"float": "0.5"} or {"string": "a"}. Floats are text so that
// infinities survive.
struct ToEntry {
  Node operator()(int value) const { return {{"int", value}}; }
  // `fmt` writes the shortest text that reads back as the same float: 0.5 becomes "0.5" and
  // infinity "inf", which `strtof` accepts. A JSON number cannot express infinity.
  Node operator()(float value) const { return {{"float", fmt::format("{}", value)}}; }
  Node operator()(const std::string& value) const { return {{"string", value}}; }
};

// The first of "string", "float" and "int" that is present decides the type. If its value does not
// fit, the entry is refused and the other names are not tried.
std::optional<Value> FindValue(const Node& entry) {
  if (!entry.is_object()) return std::nullopt;
  if (const auto text = entry.find("string"); text != entry.end()) {
    if (text->is_string()) return text->get<std::string>();
  } else if (const auto number = entry.find("float"); number != entry.end()) {
    if (!number->is_string()) return std::nullopt;
    const std::string& digits = number->get_ref<const std::string&>();
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // `end` shows where parsing stopped. For "0.5x" it points at the x, so the entry is refused
    // and not read as 0.5.
    if (!digits.empty() && *end == '\0') return value;
  } else if (const auto integer = entry.find("int"); integer != entry.end()) {
    // A whole number such as 3000000000 is valid JSON but exceeds a 32-bit `int`, and is refused
    // here before the conversion.
    if (integer->is_number_integer() && std::in_range<int>(integer->get<std::int64_t>())) {
      return integer->get<int>();
    }
  }
  return std::nullopt;
}

Value FromEntry(std::string_view key, const Node& entry) {
  if (std::optional<Value> value = FindValue(entry)) return *std::move(value);
  throw Error("'{}': expected {}, found {}", key, ExpectedEntry,
              entry.dump().substr(0, LongestQuote));
}

/// The library's own wording, without its code in brackets.
std::string DescribeParseError(const Node::parse_error& error) {
  const std::string_view message = error.what();
  return std::string(message.substr(message.find("] ") + 2));
}

bool IsUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (auto left = static_cast<utf8proc_ssize_t>(text.size()); left > 0;) {
    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &code);
    // `utf8proc_iterate` gives the number of bytes in the next character, or a negative value for
    // a malformed one. Empty text never enters the loop and passes.
    if (length <= 0) return false;
    bytes += length;
    left -= length;
  }
  return true;
}

// The JSON library throws when it has to write text that is not UTF-8. Checking on the way in
// reports the fault to the caller who passed it, not at the next save.
void RequireUtf8(std::string_view key, std::string_view what, std::string_view text) {
  if (!IsUtf8(text)) throw ArgumentError("Cannot store '{}': its {} is not UTF-8 text", key, what);
}

}  // namespace

KeyValueStore& KeyValueStore::Current() { return Shared<KeyValueStore>(); }

void KeyValueStore::Open(std::filesystem::path file) {
  _file = std::move(file);
  std::optional<std::string> bytes;
  try {
    bytes = Files::ReadIfPresent(_file);
  } catch (const FileError& error) {
    // The file is held: the store starts empty and does not write over it.
    Log::Error("{}", error.what());
    return;
  }
  if (!bytes) return;
  try {
    Node entries;
    try {
      entries = Node::parse(*bytes);
    } catch (const Node::parse_error& error) {
      throw Error("{}", DescribeParseError(error));
    }
    if (!entries.is_object())
      throw Error("expected an object of entries, found {}", entries.type_name());
    for (const auto& [key, entry] : entries.items()) _values[key] = FromEntry(key, entry);
  } catch (const Error& error) {
    Files::KeepDamaged(_file, *bytes, error.what());
    // Entries read before the bad one are dropped too. Raising the flag makes the next
    // `SaveChanges` replace the damaged file with the current values.
    _values.clear();
    _hasChanged = true;
  }
}

void KeyValueStore::SaveChanges() {
  if (!std::exchange(_hasChanged, false)) return;
  // Starts as an object so that an empty store is written as `{}`, which `Open` accepts; a default
  // node would be written as `null`.
  Node entries = Node::object();
  for (const auto& [key, value] : _values) entries[key] = std::visit(ToEntry(), value);
  Files::Save(_file, entries.dump(2));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  // `|=` keeps an earlier change that is still unsaved when the key is missing.
  _hasChanged |= _values.erase(std::string(key)) > 0;
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
  // `get_if` gives null when the key holds another type, so the fallback covers both cases.
  const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  RequireUtf8(key, "text", value);
  Set(key, std::string(value));
}

void KeyValueStore::Set(std::string_view key, Value value) {
  // Runs before the map is touched, so a refused key leaves the store as it was.
  RequireUtf8(key, "key", key);
  _values.insert_or_assign(std::string(key), std::move(value));
  _hasChanged = true;
}

}  // namespace Runtime
