/*
 * Stores integers by key in two parallel lists, which are also the JSON form. The value of a key
 * sits at the same index, so both lists must keep equal length and each key must be unique.
 * Lookups are linear.
 */
#include "game/kit/saving/SaveData.h"

#include <algorithm>
#include <set>

#include "runtime/reflection/Json.h"

namespace Stackyard {

using namespace Runtime;

void SaveData::Describe(TypeBuilder<SaveData>& type) {
  type.Field("keys", &SaveData::keys).Field("values", &SaveData::values);
}

SaveData SaveData::FromJson(std::string_view text) {
  SaveData data;
  Json::Read(text, data);
  // Three keys with two values give a count of 2, and the third key goes. Repeats are looked for
  // after this cut, so one in the dropped tail does no harm.
  const std::size_t count = std::min(data.keys.size(), data.values.size());
  data.keys.resize(count);
  data.values.resize(count);
  if (std::set(data.keys.begin(), data.keys.end()).size() != count) {
    throw JsonError("A key appears twice");
  }
  return data;
}

std::string SaveData::ToJson() const { return Json::Write(*this); }

std::optional<int> SaveData::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) return std::nullopt;
  return values[found - keys.begin()];
}

void SaveData::Set(const std::string& key, int value) {
  const auto found = std::ranges::find(keys, key);
  if (found != keys.end()) {
    values[found - keys.begin()] = value;
  } else {
    keys.push_back(key);
    values.push_back(value);
  }
}

}  // namespace Stackyard
