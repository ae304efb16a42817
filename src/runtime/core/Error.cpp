/*
 * Rethrows the exception being handled to learn its type, so it must be called inside a catch
 * block.
 */
#include "runtime/core/Error.h"

#include "runtime/core/Log.h"

namespace Runtime {

void ReportCurrentException(const Object* source) noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what(), source);
  } catch (...) {
    Log::Write(LogLevel::Error, "Unknown error", source);
  }
}

}  // namespace Runtime
