#pragma once

#include <string_view>

#include "runtime/core/Log.h"

namespace Stackyard::EditorOnlyDebugger {

/// Writes only in builds that define `ENABLE_LOGS`.
inline void Log([[maybe_unused]] std::string_view message) {
#ifdef ENABLE_LOGS
  Runtime::Log::Info("{}", message);
#endif
}

}  // namespace Stackyard::EditorOnlyDebugger
