#pragma once

#include <string>

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

/// The content of a text file as UTF-8. A byte-order mark names its encoding and is dropped;
/// without one it is UTF-8 already. Bytes that contradict their mark are an error.
std::string DecodeText(std::string bytes);

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
