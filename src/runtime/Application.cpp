/*
 * Sets up one run of the game, advances it frame by frame and tears it down. The constructor
 * registers types, opens content and then saved values, and runs the modules' start-ups. `Step`
 * takes the shared world, scheduler and systems through a fixed order, from loading and input to
 * destruction and saving. Quitting and pausing both end in `SyncToDisk`.
 */
#include "runtime/Application.h"

#include "runtime/RuntimeModule.h"
#include "runtime/animation/ClipPlayer.h"
#include "runtime/async/Scheduler.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/canvas/CanvasSystem.h"
#include "runtime/content/Project.h"
#include "runtime/content/Resources.h"
#include "runtime/content/Scenes.h"
#include "runtime/core/Files.h"
#include "runtime/core/KeyValueStore.h"
#include "runtime/core/Random.h"
#include "runtime/graphics/VirtualCamera.h"
#include "runtime/input/InputSystem.h"
#include "runtime/navigation/NavigationWorld.h"
#include "runtime/physics/PhysicsSystem.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/AssetStore.h"
#include "runtime/scene/World.h"
#include "runtime/tween/TweenSystem.h"

namespace Runtime {
namespace {

constexpr std::string_view LogFileName = "game.log";
constexpr std::string_view KeyValueFileName = "preferences.json";

// Destroyed objects are freed last, so they stay in memory while the assets are destroyed and the
// scheduler is stopped.
void DestroyEverything() {
  World::Current().DestroyEverything();
  Shared<AssetStore>().DestroyEverything();
  Shared<Scheduler>().StopAll();
  World::Current().FreeDestroyed();
}

}  // namespace

// `_options` is declared before `_context` and so is initialized first, which lets the logger's
// path be read from it.
Application::Application(ApplicationOptions options)
    : _options(std::move(options)),
      _context(std::make_unique<Logger>(_options.dataFolder / LogFileName, _options.log)) {
  // Set before anything else, so that registration, content and start-ups can already call
  // `Current`.
  Shared<Application*>() = this;
  Random::Current() = Random(_options.seed);

  TypeRegistry& registry = TypeRegistry::Current();
  RegisterRuntime(registry);
  if (_options.registerTypes) _options.registerTypes(registry);
  try {
    Resources::Open(_options.contentFolder);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so whatever was created up to the
    // fault is destroyed here, while `_context` still exists.
    DestroyEverything();
    throw;
  }

  KeyValueStore::Current().Open(_options.dataFolder / KeyValueFileName);
  for (const Module& module : registry.GetModules()) {
    if (module.startUp) RunGuarded(nullptr, module.startUp);
  }
  if (!Project::Current().scenes.empty()) Scenes::Current().Load(0);
}

Application::~Application() {
  // Quit handlers run while the objects still exist. The sync comes last, so that values stored
  // while quitting or being destroyed are written too.
  World::Current().NotifyQuit();
  DestroyEverything();
  SyncToDisk();
}

Application& Application::Current() { return *Shared<Application*>(); }

void Application::Step(float realSeconds) {
  Clock& clock = _context.GetClock();
  World& world = World::Current();
  Scheduler& scheduler = Shared<Scheduler>();

  clock.BeginFrame(realSeconds);
  Scenes::Current().LoadPending();

  InputSystem::Current().BeginFrame(clock.unscaledDelta);
  CanvasSystem::Current().BeginFrame();

  // What the load and the input created or enabled starts before anything of this frame runs.
  world.RunStarts();

  // A frame may hold no physics step or several, so code that must run once a frame belongs
  // outside this loop.
  while (clock.NextPhysicsStep()) {
    PhysicsSystem::BeginStep();
    // What the step before or its trigger reports enabled starts before its first step.
    world.RunStarts();
    world.RunPhysicsStep();
    scheduler.Run(FramePhase::PhysicsStep);
    PhysicsSystem::FinishStep();
  }
  PhysicsSystem::Interpolate();

  // What the steps or their trigger reports enabled starts before its first frame.
  world.RunStarts();
  world.RunFrame();

  scheduler.Run(FramePhase::Update);
  Shared<TweenSystem>().Update();

  // Agents move by the clock's `delta`, whereas input above takes `unscaledDelta`.
  Shared<NavigationWorld>().MoveAgents(clock.delta);

  ClipPlayer::AnimateAll();

  // What this frame's calls, waits, tweens or agents enabled starts before its late frame.
  world.RunStarts();
  world.RunLateFrame();
  scheduler.Run(FramePhase::LateUpdate);
  VirtualCamera::UpdateAll();

  // Layout follows the late frame and the cameras, so it takes in what they changed in this frame.
  CanvasSystem::Current().LayOut();

  // Destruction waits until the frame's code has run, and freeing waits until audio and the
  // scheduler's sweep are done, so neither meets an object whose memory is gone. Values stored
  // during destruction are still saved below.
  world.DestroyMarked();
  AudioSystem::Current().Update(realSeconds);
  scheduler.Sweep();
  world.FreeDestroyed();
  KeyValueStore::Current().SaveChanges();
  _context.GetLogger().FlushIfDue();
}

void Application::SetPaused(bool isPaused) {
  // `exchange` stores the new state and returns the old one. Pausing a running game compares true
  // with false and goes on; pausing it again compares true with true and returns, so nothing is
  // notified twice.
  if (isPaused == std::exchange(_isPaused, isPaused)) return;
  World::Current().NotifyPause(isPaused);
  AudioSystem::Current().SetPaused(isPaused);
  if (isPaused) SyncToDisk();
}

void Application::DrawGizmos() { World::Current().DrawGizmos(); }

void Application::SyncToDisk() {
  // Changes are saved before `SyncWritten`, so that the sync covers them as well.
  KeyValueStore::Current().SaveChanges();
  Files::SyncWritten();
  _context.GetLogger().Flush();
}

}  // namespace Runtime
