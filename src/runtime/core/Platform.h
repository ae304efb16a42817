#pragma once

#include <string_view>

namespace Runtime {

/// The system this build runs on, as people are told it.
#if defined(__ANDROID__)
inline constexpr std::string_view PlatformName = "Android";
#elif defined(__linux__)
inline constexpr std::string_view PlatformName = "Linux";
#else
#error "This platform has no name yet"
#endif

}  // namespace Runtime
