/*
 * Runs a command through the shell and reads its output to the end before asking for the exit
 * status, so a full pipe cannot block it.
 */
#include "support/Process.h"

#include <sys/wait.h>

#include <cstdio>

#include "runtime/core/Files.h"

namespace Testing {

ProcessResult RunCommand(const std::string& command) {
  // Redirecting before the command covers each part of a compound one.
  const std::string script = fmt::format("PATH='{}':$PATH; exec 2>&1; {}",
                                         Runtime::Files::GetProgramFolder().string(), command);
  FILE* pipe = popen(script.c_str(), "r");
  if (!pipe) throw Runtime::Error("Cannot run {}", command);
  std::string output;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace Testing
