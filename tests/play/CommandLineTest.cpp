/*
 * Runs the real casaloft program through a shell and judges it by its exit code, its output and
 * the files it leaves behind. Each run gets a temporary data folder, so saves and logs do not
 * carry over between tests. The signal tests start the game in the background and use the
 * appearance of its log as the sign that it is ready.
 */
#include <csignal>

#include "runtime/core/Files.h"
#include "support/Process.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using testing::HasSubstr;

TEST(CommandLine, AnswersEachFlagWithItsExitCode) {
  const TemporaryFolder data;
  const struct {
    std::string flags;
    int exitCode;
    std::string output;
  } cases[] = {
      {"--help", 0, "--data-dir"}, {"--version", 0, "Casaloft 1."},
      {"--sideways", 2, "Usage:"}, {"--seconds -1", 2, "Usage:"},
      {"--seed x", 2, "Usage:"},   {"--headless --content /nowhere", 1, "/nowhere/project.json"},
  };
  // Exit code 2 means the flags were wrong and usage is printed, 1 that the content could not be
  // loaded.
  for (const auto& [flags, exitCode, output] : cases) {
    const auto result = RunCommand("casaloft --data-dir " + data.GetPath().string() + " " + flags);
    EXPECT_EQ(result.exitCode, exitCode) << flags;
    EXPECT_THAT(result.output, HasSubstr(output)) << flags;
  }
}

TEST(CommandLine, RunsHeadlessFromAnyFolderWithoutAWord) {
  const TemporaryFolder data;
  const auto result =
      RunCommand("cd / && casaloft --headless --seconds 30 --data-dir " + data.GetPath().string());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, "");
}

TEST(CommandLine, QuitsCleanlyOnSignals) {
  for (const std::string signal : {"INT", "TERM"}) {
    // A new folder for each signal, because a log left by the previous run would end the waiting
    // too early.
    const TemporaryFolder data;
    // The log file appears once the handlers are in place.
    const auto result = RunCommand(fmt::format(
        "casaloft --headless --data-dir {0} & until [ -e {0}/game.log ] || ! kill -0 $!; do "
        "sleep 0.05; done; kill -{1} $!; wait $!",
        data.GetPath().string(), signal));
    // The shell's last command is wait, so its result is the game's own exit code. The kill -0 in
    // the loop ends the waiting if the game dies before it logs.
    EXPECT_EQ(result.exitCode, 0) << signal << ": " << result.output;
  }
}

TEST(CommandLine, ASignalEndsAStartUpThatHangs) {
  const TemporaryFolder data;
  // Opening a pipe that nobody writes to waits for ever.
  const auto result =
      RunCommand(fmt::format("mkfifo {0}/preferences.json && casaloft --headless --data-dir {0} & "
                             "until [ -e {0}/game.log ] "
                             "|| ! kill -0 $!; do sleep 0.05; done; kill -TERM $!; wait $!",
                             data.GetPath().string()));
  // A shell reports a process ended by a signal as 128 plus the signal's number, here 128 + 15 =
  // 143.
  EXPECT_EQ(result.exitCode, 128 + SIGTERM) << result.output;
  EXPECT_THAT(result.output, HasSubstr("the game did not quit within 2 s"));
}

TEST(CommandLine, AKilledGameLeavesTheLinesItLogged) {
  const TemporaryFolder data;
  // The log is flushed about once a second, far sooner than its buffer fills.
  const auto result = RunCommand(fmt::format(
      "casaloft --headless --data-dir {0} & for i in $(seq 200); do [ -s {0}/game.log ] && break; "
      "sleep 0.05; done; kill -KILL $!; wait $!; [ -s {0}/game.log ]",
      data.GetPath().string()));
  // The code comes from the closing test that the log is not empty. KILL cannot be handled, so
  // only lines already written out can be there. The loop gives up after 200 * 0.05 = 10 s.
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(CommandLine, BadContentInALaterSceneLeavesTheSavesUntouched) {
  const TemporaryFolder content, data;
  using Runtime::Files::Replace;
  Replace(content.GetPath() / "project.json", R"({"scenes": ["Boot", "Level0"]})");
  Replace(content.GetPath() / "Boot.scene.json", R"({"objects": []})");
  Replace(content.GetPath() / "Level0.scene.json",
          R"({"objects": [{"name": "Door", "components": {"Knocker": {}}}]})");
  // Text that cannot be parsed, so reading it would show up in the output and saving would replace
  // it.
  Replace(data.GetPath() / "preferences.json", "not even JSON");

  const auto result = RunCommand(fmt::format("casaloft --headless --content {} --data-dir {}",
                                             content.GetPath().string(), data.GetPath().string()));
  EXPECT_EQ(result.exitCode, 1);
  // The whole output is compared: the one content error, naming file, object and component, and no
  // word about the preferences. The bad scene is the second one, so it is found without ever being
  // opened in play.
  EXPECT_EQ(
      result.output,
      fmt::format("error: {}/Level0.scene.json: Door.components.Knocker: unknown type 'Knocker'\n",
                  content.GetPath().string()));
  EXPECT_EQ(Runtime::Files::Read(data.GetPath() / "preferences.json"), "not even JSON");
}

}  // namespace
}  // namespace Testing
