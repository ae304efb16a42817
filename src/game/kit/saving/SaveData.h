#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflection/TypeBuilder.h"

namespace Stackyard {

/// The content of the save file: integers by key, in the order in which the keys were first set.
/// See docs/saves/gamedata.md.
class SaveData {
 public:
  static void Describe(Runtime::TypeBuilder<SaveData>& type);

  /// Keys without a value, and values without a key, are dropped. Throws a `JsonError` for text of
  /// another form, and when a key repeats.
  static SaveData FromJson(std::string_view text);
  std::string ToJson() const;

  std::optional<int> Find(std::string_view key) const;
  void Set(const std::string& key, int value);

 private:
  std::vector<std::string> keys;
  std::vector<int> values;
};

}  // namespace Stackyard
