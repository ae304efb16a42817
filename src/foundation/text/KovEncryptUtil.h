#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Asset.h"

namespace Kovenza::Security::Cryptography::Utils {

/// The cipher's secrets. A game that uses the cipher supplies this asset; there are no defaults.
class KovEncryptSettings : public Runtime::Asset {
 public:
  static constexpr std::string_view ResourcePath = "Settings/KovEncryptSettings";
  static void Describe(Runtime::TypeBuilder<KovEncryptSettings>& type);

  std::string Key;                        ///< 8 bytes of UTF-8.
  std::vector<int> InitializationVector;  ///< 8 bytes.
};

/// DES in CBC mode with PKCS#7 padding, as Base64. It keeps a text from casual eyes and no more:
/// DES is broken, and nothing detects tampering. Both throw without valid settings.
namespace KovEncryptUtil {

std::string EncryptString(std::string_view value);

/// Also throws when `value` is not Base64 or its padding turns out wrong.
std::string DecryptString(std::string_view value);

}  // namespace KovEncryptUtil
}  // namespace Kovenza::Security::Cryptography::Utils
