#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "fire/spread/KovFireSpreadPass.h"

namespace Kovenza::Engine::Systems::FireSystem {

/// Advances the fire on one grid, on a worker thread of its own, which on a large grid shares each
/// pass with the pass's helpers: one pass for each wake-up. All its operations are for the main
/// thread. Destroying it waits for the worker, which leaves a pass that is under way after a few
/// rows of cells.
class KovFireSpreader {
 public:
  explicit KovFireSpreader(std::shared_ptr<Model::KovGridInfo> grid,
                           Runtime::Random random = Runtime::Random::Current().Fork());
  ~KovFireSpreader();

  /// Starts the worker, which waits for `Update`. A spreader starts only once.
  void Start();
  /// Asks for a pass. Requests made before it begins count as one, so passes never queue up.
  /// Neither the wind nor the interval bears on the pass.
  void Update(Runtime::Vec3 wind, float deltaTime);
  /// Lets the worker end, leaving the pass that is under way part done. Does not wait for it.
  void Stop();
  void Dispose() { Stop(); }

  /// Blocks until no pass is asked for or under way, or the worker has ended.
  void WaitUntilIdle();

  bool IsRunning() const;
  /// Whether the last whole pass found no hot cell; false before the first.
  bool IsFireExtinguished() const { return _isFireExtinguished; }

  /// How much heat and fuel a burnt cell loses in a pass: from nothing to three times this.
  std::atomic<float> HitDelta = 0.5f;

 private:
  void Work(std::stop_token stop);

  std::shared_ptr<Model::KovGridInfo> _grid;
  std::stop_source _stopping;  ///< Watched by the pass. `Stop` asks the worker's own too.
  KovFireSpreadPass _pass;
  std::atomic<bool> _isFireExtinguished = false;

  mutable std::mutex _mutex;  ///< Guards the three flags.
  std::condition_variable_any _changed;
  bool _isRunning = false;
  bool _isPassRequested = false;
  bool _isInPass = false;

  std::jthread _worker;  ///< Last, so that it has ended before anything it uses is destroyed.
};

}  // namespace Kovenza::Engine::Systems::FireSystem
