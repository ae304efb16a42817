#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Runtime {

/// Small values that survive a restart. A key holds one value; read as another type, it is absent.
///
/// The store is one file, written at the end of a frame that changed it and on pause and quit.
class KeyValueStore {
 public:
  static KeyValueStore& Current();

  /// Reads `file`. A damaged one is logged and set aside, and the store starts empty; one that
  /// cannot be read is logged and left as it is, and the store starts empty without writing it.
  void Open(std::filesystem::path file);
  /// Saves the file if anything changed (`Files::Save`).
  void SaveChanges();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  void DeleteKey(std::string_view key);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  /// Keys and texts come back byte for byte; one that is not UTF-8 is refused with an
  /// `ArgumentError`.
  void SetString(std::string_view key, std::string_view value);

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _hasChanged = false;
};

}  // namespace Runtime
