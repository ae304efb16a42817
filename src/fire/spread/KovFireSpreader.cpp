/*
 * Runs fire passes on one worker thread and leaves the caller free. `Update` raises a flag and the
 * worker in `Work` takes it and runs `SpreadFire` with the mutex released, so callers never wait
 * on a pass unless they call `WaitUntilIdle`. The mutex guards the flags, and `_changed` signals
 * both new requests and finished passes.
 */
#include "fire/spread/KovFireSpreader.h"

#include <utility>

namespace Kovenza::Engine::Systems::FireSystem {

namespace {

/// The worker trusts every index of the grid, so it is checked once, before the worker starts.
Model::KovGridInfo& Require(const std::shared_ptr<Model::KovGridInfo>& grid) {
  if (!grid) throw Runtime::ArgumentError("A fire spreader needs a grid");
  grid->Validate();
  return *grid;
}

}  // namespace

KovFireSpreader::KovFireSpreader(std::shared_ptr<Model::KovGridInfo> grid, Runtime::Random random)
    : _grid(std::move(grid)), _pass(Require(_grid), random, _stopping.get_token()) {}

KovFireSpreader::~KovFireSpreader() { Stop(); }

// Two stops are needed: `_stopping` ends a pass under way, while the worker's own token wakes it
// from its wait.
void KovFireSpreader::Stop() {
  _stopping.request_stop();
  _worker.request_stop();
}

void KovFireSpreader::Start() {
  if (_worker.joinable()) return;
  const std::scoped_lock lock(_mutex);
  // Held through the next line, the lock keeps `Work` from clearing `_isRunning` before it is set.
  _worker = std::jthread([this](std::stop_token stop) { Work(std::move(stop)); });
  _isRunning = true;
}

void KovFireSpreader::Update(Runtime::Vec3 /*wind*/, float /*deltaTime*/) {
  const std::scoped_lock lock(_mutex);
  _isPassRequested = true;
  _changed.notify_all();
}

void KovFireSpreader::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return !_isRunning || (!_isPassRequested && !_isInPass); });
}

bool KovFireSpreader::IsRunning() const {
  const std::scoped_lock lock(_mutex);
  return _isRunning;
}

void KovFireSpreader::Work(std::stop_token stop) {
  std::unique_lock lock(_mutex);
  // A stopped wait still returns true if a request is pending, hence the second test.
  while (_changed.wait(lock, stop, [&] { return _isPassRequested; }) && !stop.stop_requested()) {
    _isPassRequested = false;
    _isInPass = true;
    lock.unlock();
    const bool wasAnyHot = _pass.SpreadFire(HitDelta);
    if (!_stopping.stop_requested()) _isFireExtinguished = !wasAnyHot;
    lock.lock();
    _isInPass = false;
    _changed.notify_all();
  }
  _isRunning = false;
  _changed.notify_all();
}

}  // namespace Kovenza::Engine::Systems::FireSystem
