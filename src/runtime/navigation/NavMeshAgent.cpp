/*
 * Moves an agent in two steps that NavigationWorld runs in turn: Plan makes a Route when a
 * destination is pending or the transform was moved from outside, and Walk advances along it and
 * writes the transform. SetDestination only marks the work as pending. Stand ends a walk by
 * dropping the route and all motion.
 */
#include "runtime/navigation/NavMeshAgent.h"

#include <algorithm>

#include "runtime/core/Context.h"
#include "runtime/navigation/NavigationWorld.h"
#include "runtime/navigation/Route.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// Makes up for the rounding of the last step.
constexpr float ArrivalTolerance = 1e-3f;
constexpr float DodgeEaseSeconds = 0.12f;

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
  type.Field("speed", &NavMeshAgent::speed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("radius", &NavMeshAgent::radius)
      .Field("areaMask", &NavMeshAgent::areaMask);
}

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnCreate() { NavigationWorld::Current().Add(*this); }

void NavMeshAgent::SetDestination(Vec3 destination) {
  _destination = destination;
  // An empty `_planned` differs from every destination, so the first call after ResetPath or
  // ForgetRoute plans anew.
  _isPathPending = _planned != destination || GetTransform().GetPosition() != _position;
}

void NavMeshAgent::ResetPath() {
  _planned.reset();
  _isPathPending = false;
  Stand();
}

float NavMeshAgent::GetRemainingDistance() const { return _route ? _route->GetLength() : 0; }

void NavMeshAgent::Plan(WalkableMesh& mesh) {
  if (!_isPathPending && !_route) return;
  const Vec3 position = GetTransform().GetPosition();
  if (!_isPathPending && position == _position) return;

  _isPathPending = false;
  _planned = _destination;
  _position = position;
  const auto way = mesh.FindWay(position, _destination, areaMask);
  _route = way ? std::make_unique<Route>(mesh, *way, areaMask) : nullptr;
  // HasArrived reads the route, so the null test comes first.
  if (!_route || HasArrived()) Stand();
}

void NavMeshAgent::Walk(float dodge, float seconds) {
  if (seconds <= 0) return;
  // From rest, with the default values and steps of 0.1 s, the speed is 2, then 3.5.
  _currentSpeed = std::max(std::min(_currentSpeed + acceleration * seconds, speed), 0.0f);
  // A step of 0.03 s closes a quarter of the gap to the wanted dodge.
  _dodge = Lerp(_dodge, dodge, std::min(seconds / DodgeEaseSeconds, 1.0f));

  const Vec3 before = _route->GetPosition();
  const float stride = _currentSpeed * seconds;
  const float toGo = std::max(_route->GetLength() - stoppingDistance, 0.0f);
  // The last stride is cut at the stopping distance and goes without dodging.
  _route->Advance(std::min(stride, toGo), stride < toGo ? _dodge : 0);
  _velocity = (_route->GetPosition() - before) / seconds;

  GetTransform().SetPosition(_route->GetPosition());
  // Read back from the transform, because Plan compares exactly to detect moves from outside.
  _position = GetTransform().GetPosition();
  Turn(seconds);
  if (HasArrived()) Stand();
}

void NavMeshAgent::Turn(float seconds) {
  const Vec3 heading = Flattened(_velocity);
  const float angle = AngleBetween(GetTransform().GetForward(), heading);
  if (angle <= 0 || angularSpeed <= 0) return;
  // At 720 degrees per second, 0.025 s allows 18 degrees: a fifth of a 90 degree turn.
  const float share = std::min(angularSpeed * seconds / angle, 1.0f);
  GetTransform().SetRotation(Slerp(GetTransform().GetRotation(), LookRotation(heading), share));
}

bool NavMeshAgent::HasArrived() const {
  return _route->GetLength() <= std::max(stoppingDistance, 0.0f) + ArrivalTolerance;
}

void NavMeshAgent::Stand() {
  _route.reset();
  _velocity = {};
  _currentSpeed = 0;
  _dodge = 0;
}

void NavMeshAgent::ForgetRoute() {
  // A walking agent plans again on the next mesh. Speed and dodge are kept, so it need not start
  // from rest.
  _isPathPending |= HasPath();
  _planned.reset();
  _route.reset();
  _velocity = {};
}

}  // namespace Runtime
