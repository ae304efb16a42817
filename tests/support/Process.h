#pragma once

#include <string>

namespace Testing {

struct ProcessResult {
  int exitCode;
  /// Standard output and standard error together.
  std::string output;
};

/// Runs a shell command to its end, with the built programs first on the search path.
ProcessResult RunCommand(const std::string& command);

}  // namespace Testing
