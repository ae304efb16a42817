#pragma once

#include <string_view>

/// The tags that the game looks for in content, beside the framework's `KovTags`.
namespace StoreTags {
inline constexpr std::string_view Cashier = "Cashier";
inline constexpr std::string_view Customer = "Customer";
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view RoomItem = "RoomItem";
}  // namespace StoreTags

/// The scene objects that the game knows by name.
namespace StoreNames {
inline constexpr std::string_view Cashier = "Cashier";
inline constexpr std::string_view MainCharacter = "MainCharacter";
}  // namespace StoreNames

/// The clips that the game plays by name.
namespace StoreClips {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walking = "Walking";
inline constexpr std::string_view Running = "Running";
inline constexpr std::string_view Carrying = "Carrying";
inline constexpr std::string_view CarryRun = "CarryRun";
inline constexpr std::string_view FoldingBox = "FoldingBox";
}  // namespace StoreClips
