/*
 * Runs a game from its command line to its exit code. `RunGame` parses the flags, and `Run` reads
 * the project, builds the `Application` and steps it in one of two loops, headless or in a window,
 * until `ShouldQuit` or the window ends it. A second thread watches for signals meanwhile. The two
 * sides share two atomics: the handler sets `interruption`, and the main thread answers with
 * `isQuitting`, which calls off the forced exit.
 */
#include "runtime/host/RunGame.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "runtime/Application.h"
#include "runtime/async/Workers.h"
#include "runtime/content/Project.h"
#include "runtime/core/Files.h"
#include "runtime/core/Time.h"
#include "runtime/host/CommandLine.h"
#include "runtime/host/FramePacer.h"
#include "runtime/host/SystemLinks.h"
#include "runtime/host/Window.h"
#include "runtime/web/Web.h"

namespace Runtime {
namespace {

constexpr float HeadlessFrameSeconds = 1.0f / 60;
constexpr int PausedPollsPerSecond = 20;

constexpr std::chrono::milliseconds SignalPoll{50};
constexpr std::chrono::seconds QuitGrace{2};

std::atomic<int> interruption = 0;  // The signal that asked to quit, or 0.
std::atomic<bool> isQuitting = false;
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

/// SIGINT and SIGTERM ask the frame loop to quit, which saves on the way out. A program that does
/// not get there within `QuitGrace` (a start-up or a frame that does not end) is ended at once:
/// every file it saved is whole on the disk, and only what it had not saved yet is lost.
class SignalWatch {
 public:
  SignalWatch() {
    for (const int signal : {SIGINT, SIGTERM}) {
      // The handler does no more than store into a lock-free atomic, since little else is allowed
      // inside a signal handler. Notifying a condition variable is not, so the thread has to poll.
      std::signal(signal, [](int caught) { interruption = caught; });
    }
    _thread = std::jthread([](const std::stop_token& stop) { Watch(stop); });
  }

 private:
  static void Watch(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested() && interruption == 0) {
      // The predicate is constantly false, so this is a sleep of one `SignalPoll` that a stop
      // request cuts short. Destroying the `jthread` requests that stop and joins, so the end of
      // the program does not wait out the poll.
      wake.wait_for(lock, stop, SignalPoll, [] { return false; });
    }
    if (stop.stop_requested()) return;
    const auto asked = std::chrono::steady_clock::now();
    while (!stop.stop_requested() && !isQuitting) {
      if (std::chrono::steady_clock::now() - asked >= QuitGrace) {
        fmt::print(stderr, "error: ended at once on signal {}: the game did not quit within {} s\n",
                   interruption.load(), QuitGrace.count());
        // Exits by the shell's convention for signals: SIGINT (2) gives 130 and SIGTERM (15) gives
        // 143. `_Exit` runs no destructors, which could block on the very frame that hangs.
        std::_Exit(128 + interruption);
      }
      wake.wait_for(lock, stop, SignalPoll, [] { return false; });
    }
  }

  std::jthread _thread;
};

bool ShouldQuit(const CommandLine& flags) {
  // Tells the watching thread that the loop has seen the signal. From then on the quit may take
  // longer than `QuitGrace`.
  if (interruption != 0) isQuitting = true;
  return isQuitting || (flags.seconds && Time::GetNow() >= *flags.seconds);
}

std::filesystem::path FindDataFolder(const CommandLine& flags, const Project& project) {
  if (!flags.dataFolder.empty()) {
    std::filesystem::create_directories(flags.dataFolder);
    return flags.dataFolder;
  }
  // SDL allocates this string, so it goes back through `SDL_free`. The returned path has its own
  // copy by then.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(
      SDL_GetPrefPath(project.company.c_str(), project.name.c_str()), &SDL_free);
  if (!folder) throw Error("No folder for saves ({}); name one with --data-dir", SDL_GetError());
  return folder.get();
}

void WriteScreenshot(Application& application, Window& window, const CommandLine& flags) {
  // `Capture` draws the frame anew, so the gizmos have to be added before it.
  if (flags.drawsGizmos) application.DrawGizmos();
  Files::Replace(std::filesystem::absolute(flags.screenshotFile), window.Capture().EncodePng());
}

void RunHeadless(Application& application, const CommandLine& flags) {
  Workers::Current().areAwaited = true;
  // The condition comes last, so even `--seconds 0` runs one step and a screenshot has a frame to
  // show.
  do {
    application.Step(HeadlessFrameSeconds);
  } while (!ShouldQuit(flags));

  if (flags.screenshotFile.empty()) return;
  // Opened after the loop, and just for a screenshot: a headless run without one does not start
  // SDL's video at all.
  Window window = Window::CreateOffscreen();
  WriteScreenshot(application, window, flags);
}

void RunInWindow(Application& application, const CommandLine& flags) {
  Window window(Project::Current().name);
  Web::SetLinkOpener(&OpenWithSystem);
  FramePacer pacer;
  do {
    const int targetRate = Time::GetTargetFrameRate();
    const float seconds = pacer.WaitForFrame(application.IsPaused() ? PausedPollsPerSecond
                                             : targetRate > 0       ? targetRate
                                                                    : window.GetRefreshRate());
    // Events come before the step, so that input reaches the frame about to run. Closing the
    // window leaves the loop but still writes the screenshot.
    if (!window.HandleEvents(application)) break;
    // `continue` goes on to the loop's condition, so a signal ends a paused game too. The pacer
    // keeps being called during the pause, so the first step after it gets about 1/20 s and not
    // the whole pause.
    if (application.IsPaused()) continue;
    application.Step(seconds);
    if (flags.drawsGizmos) application.DrawGizmos();
    window.Present();
  } while (!ShouldQuit(flags));

  if (!flags.screenshotFile.empty()) WriteScreenshot(application, window, flags);
}

void Run(const CommandLine& flags, const Game& game) {
  const std::filesystem::path contentFolder = flags.contentFolder.empty()
                                                  ? Files::GetInstalledFolder(game.contentName)
                                                  : flags.contentFolder;
  const Project project = Project::Read(contentFolder);
  if (flags.wantsVersion) return fmt::print("{} {}\n", project.name, project.version);

  // Declared before the application and so destroyed after it: the watch covers a start-up that
  // hangs as well as the frames.
  const SignalWatch signals;
  Application application({
      .contentFolder = contentFolder,
      .dataFolder = FindDataFolder(flags, project),
      .registerTypes = game.registerTypes,
      .seed = flags.seed ? *flags.seed : std::random_device()(),
      .log = {.terminalLevel = flags.isVerbose ? LogLevel::Commentary : LogLevel::Warning},
  });
  if (flags.isHeadless) {
    RunHeadless(application, flags);
  } else {
    RunInWindow(application, flags);
  }
  // A signal from here on waits for the saves of the quit.
  isQuitting = true;
}

}  // namespace

int RunGame(int argc, const char* const* argv, const Game& game) {
  const auto parsed = ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  try {
    Run(std::get<CommandLine>(parsed), game);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}

}  // namespace Runtime
