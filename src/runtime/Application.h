#pragma once

#include <filesystem>
#include <functional>

#include "runtime/core/Context.h"
#include "runtime/core/Logger.h"

namespace Runtime {

class TypeRegistry;

struct ApplicationOptions {
  /// Holds project.json.
  std::filesystem::path contentFolder;
  /// Where saves and the log go.
  std::filesystem::path dataFolder;
  /// Adds the game's layers to the runtime's own types.
  std::function<void(TypeRegistry&)> registerTypes;
  std::uint64_t seed = 0;
  LogOptions log;
};

/// One run of a game. It owns the scenes, the resources, the clock and every `Shared` value; a host
/// (a window, the headless loop, a test) steps it.
class Application {
 public:
  /// Checks all content before it touches a save, and throws a `ContentError` on the first fault.
  /// The first scene of the build list loads in the first frame.
  explicit Application(ApplicationOptions options);
  /// Quits: `OnQuit`, then everything is destroyed and what was saved is synced.
  ~Application();

  static Application& Current();

  /// One frame, everything but the drawing.
  void Step(float realSeconds);

  /// Going to the background, or coming back. A host does not step a paused application.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }

  /// Runs the two gizmo passes of every active component.
  void DrawGizmos();

  const std::filesystem::path& GetContentFolder() const { return _options.contentFolder; }
  const std::filesystem::path& GetDataFolder() const { return _options.dataFolder; }

 private:
  void SyncToDisk();

  ApplicationOptions _options;
  Context _context;
  bool _isPaused = false;
};

}  // namespace Runtime
