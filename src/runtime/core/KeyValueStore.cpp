#include "runtime/core/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <utility>

#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace Runtime {
namespace {

using Node = nlohmann::json;

// Each entry is {"int": 1}, {"float": "0.5"} or {"string": "a"}. Floats are text so that
// infinities survive.
struct ToEntry {
  Node operator()(int value) const { return {{"int", value}}; }
  Node operator()(float value) const { return {{"float", fmt::format("{}", value)}}; }
  Node operator()(const std::string& value) const { return {{"string", value}}; }
};

std::variant<int, float, std::string> FromEntry(const Node& entry) {
  if (entry.contains("string")) return entry["string"].get<std::string>();
  if (entry.contains("float")) {
    const std::string text = entry["float"].get<std::string>();
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw Error("'{}' is not a number", text);
    return value;
  }
  const Node& number = entry.at("int");
  if (!number.is_number_integer() || !std::in_range<int>(number.get<std::int64_t>())) {
    throw Error("an integer is out of range");
  }
  return number.get<int>();
}

}  // namespace

KeyValueStore& KeyValueStore::Current() { return Shared<KeyValueStore>(); }

void KeyValueStore::Open(std::filesystem::path file) {
  _file = std::move(file);
  std::error_code ignored;
  if (!std::filesystem::exists(_file, ignored)) return;
  try {
    const Node entries = Node::parse(Files::Read(_file));
    if (!entries.is_object()) throw Error("it holds no object");
    for (const auto& [key, entry] : entries.items()) _values[key] = FromEntry(entry);
  } catch (const std::exception& error) {
    Files::KeepDamaged(_file, error.what());
    _values.clear();
    _hasChanged = true;
  }
}

void KeyValueStore::SaveChanges() {
  if (!std::exchange(_hasChanged, false)) return;
  Node entries = Node::object();
  for (const auto& [key, value] : _values) entries[key] = std::visit(ToEntry(), value);
  try {
    Files::Replace(_file, entries.dump(2, ' ', false, Node::error_handler_t::replace));
    _lastSaveFailed = false;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    _lastSaveFailed = true;
  }
}

void KeyValueStore::Flush() {
  _hasChanged |= _lastSaveFailed;
  SaveChanges();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  _hasChanged |= _values.erase(std::string(key)) > 0;
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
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

void KeyValueStore::Set(std::string_view key, Value value) {
  _values.insert_or_assign(std::string(key), std::move(value));
  _hasChanged = true;
}

}  // namespace Runtime
