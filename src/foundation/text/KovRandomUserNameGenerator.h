#pragma once

#include <string>
#include <utility>

#include "runtime/core/Random.h"

namespace Kovenza {

/// Makes names such as "User417".
class KovRandomUserNameGenerator {
 public:
  explicit KovRandomUserNameGenerator(std::string namePrefix = "User")
      : _namePrefix(std::move(namePrefix)) {}
  virtual ~KovRandomUserNameGenerator() = default;

  const std::string& GetNamePrefix() const { return _namePrefix; }

  std::string Execute(int maxValue = 1000) const { return Execute(0, maxValue); }

  /// The prefix and a number from `minValue` up to but not including `maxValue`.
  virtual std::string Execute(int minValue, int maxValue) const {
    return _namePrefix + std::to_string(Runtime::Random::Current().Range(minValue, maxValue));
  }

 protected:
  void SetNamePrefix(std::string namePrefix) { _namePrefix = std::move(namePrefix); }

 private:
  std::string _namePrefix;
};

class KovRandomPlayerNameGenerator : public KovRandomUserNameGenerator {
 public:
  KovRandomPlayerNameGenerator() : KovRandomUserNameGenerator("Player") {}
};

}  // namespace Kovenza
