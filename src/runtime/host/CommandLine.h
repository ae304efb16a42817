#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

namespace Runtime {

/// The flags that the game and the examples share.
struct CommandLine {
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  std::filesystem::path screenshotFile;
  std::optional<double> seconds;
  std::optional<std::uint64_t> seed;
  bool isHeadless = false;
  bool drawsGizmos = false;
  bool isVerbose = false;
  bool wantsVersion = false;
};

/// The flags, or the exit code once help (0) or a usage error (2) has been printed.
std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace Runtime
