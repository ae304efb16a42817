/*
 * Turns the program's arguments into a `CommandLine`, or into an exit code when there is nothing
 * to run. The parser is bound to the fields of a local `CommandLine` and fills them as it parses,
 * so a flag that is not given leaves its field at the default.
 */
#include "runtime/host/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Runtime {

std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv) {
  constexpr int UsageExitCode = 2;
  const CLI::Validator notNegative(
      [](const std::string& text) {
        // Looks at the first character and leaves the rest to the parser's conversion. In "-1" the
        // first digit or dot is at 1, not 0, and "nan" has none, so both are turned down.
        const bool isNumber = !text.empty() && text.find_first_of("0123456789.") == 0;
        return isNumber ? "" : "must be a number, 0 or more";
      },
      "");

  CommandLine flags;
  CLI::App parser("", std::filesystem::path(argv[0]).filename());
  parser.add_option("--data-dir", flags.dataFolder, "Keep saves and the log in this folder")
      ->type_name("DIR");
  parser.add_option("--content", flags.contentFolder, "Run the content in this folder")
      ->type_name("DIR");
  parser.add_flag("--headless", flags.isHeadless, "No window or sound; frames as fast as they run");
  parser.add_option("--seconds", flags.seconds, "Quit after this much game time")
      ->type_name("N")
      ->check(notNegative);
  parser.add_option("--seed", flags.seed, "Seed the random source")
      ->type_name("N")
      ->check(notNegative);
  parser.add_option("--screenshot", flags.screenshotFile, "Write the last frame as a PNG")
      ->type_name("FILE");
  parser.add_flag("--gizmos", flags.drawsGizmos, "Draw the components' guides over the scene");
  parser.add_flag("--verbose", flags.isVerbose, "Print every log line");
  parser.add_flag("--version", flags.wantsVersion, "Print the version and exit");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // `CallForHelp` derives from `ParseError`, so it has to be caught first; otherwise asking for
    // help would end as a usage error.
    std::cout << parser.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << error.what() << "\n\n" << parser.help();
    return UsageExitCode;
  }
  return flags;
}

}  // namespace Runtime
