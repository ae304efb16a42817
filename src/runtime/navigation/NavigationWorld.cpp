/*
 * Keeps one mesh for the most recently enabled surface and moves the agents over it. GetMesh bakes
 * on demand, and each change of mesh goes through Replace, which makes agents drop their routes
 * first. MoveAgents lets all active agents plan, notes where they stand, and only then walks them.
 */
#include "runtime/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/navigation/NavMeshSurface.h"
#include "runtime/navigation/Route.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// How far ahead an agent looks for others, in the sum of their two radii.
constexpr float LookAheadRadii = 3;
// An urgency of a third is already enough for a full sidestep.
constexpr float DodgeStrength = 3;
/// Someone only this far to the right still counts as straight ahead, and is passed on the right.
constexpr float KeepRightBias = 0.02f;

}  // namespace

NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::Add(NavMeshAgent& agent) { _agents.emplace_back(agent); }

void NavigationWorld::Use(NavMeshSurface& surface) {
  // Removing the surface first moves it to the back when it is enabled again, without a duplicate.
  std::erase_if(_surfaces, [&](const auto& other) { return !other || other == &surface; });
  _surfaces.emplace_back(surface);
}

WalkableMesh* NavigationWorld::GetMesh() {
  // Disabled surfaces can be dropped for good, since enabling one calls Use again.
  while (!_surfaces.empty() && !(_surfaces.back() && _surfaces.back()->IsActiveAndEnabled())) {
    _surfaces.pop_back();
  }
  if (_surfaces.empty()) {
    _bakedSurface = nullptr;
    // Tested so that agents are not told to forget their routes on every call without a surface.
    if (_mesh) Replace(nullptr);
  } else if (_bakedSurface != _surfaces.back() || _bakedSurface->NeedsBake()) {
    _bakedSurface = _surfaces.back();
    DetourMesh baked;
    RunGuarded(_bakedSurface.Get(), [&] { baked = _bakedSurface->Bake(); });
    Replace(baked ? std::make_unique<WalkableMesh>(std::move(baked)) : nullptr);
  }
  return _mesh.get();
}

void NavigationWorld::Replace(std::unique_ptr<WalkableMesh> mesh) {
  // Routes are built on the old mesh, so they go before it does.
  for (const Ref<NavMeshAgent>& agent : _agents) {
    if (agent) agent->ForgetRoute();
  }
  _mesh = std::move(mesh);
}

void NavigationWorld::MoveAgents(float seconds) {
  std::erase_if(_agents, [](const auto& agent) { return !agent; });
  WalkableMesh* mesh = GetMesh();
  if (!mesh) return;

  _neighbours.clear();
  for (const Ref<NavMeshAgent>& agent : _agents) {
    if (!agent->IsActiveAndEnabled()) continue;
    agent->Plan(*mesh);
    _neighbours.push_back({agent->GetTransform().GetPosition(), agent->radius});
  }
  // A second pass, so that agents dodge positions from before anyone moved, whatever their order
  // in the list.
  for (const Ref<NavMeshAgent>& agent : _agents) {
    if (agent->HasPath()) agent->Walk(ChooseDodge(*agent), seconds);
  }
}

// Agents only ever step sideways, by 45 degrees at most, so each keeps gaining on its destination.
float NavigationWorld::ChooseDodge(const NavMeshAgent& agent) const {
  const Vec3 heading = agent._route->GetHeading();
  const Vec3 right = cross(Axis::Up, heading);
  float dodge = 0;
  for (const Neighbour& other : _neighbours) {
    // The agent is in the list itself, but its zero offset fails `ahead > 0`.
    const Vec3 offset = other.position - agent._position;
    const float room = agent.radius + other.radius;
    const float sight = room * LookAheadRadii;
    const float ahead = dot(offset, heading);
    const float aside = dot(offset, right);
    const bool isInTheWay = ahead > 0 && ahead < sight && std::abs(aside) < room;
    // Someone standing at the destination is not dodged, or the agent would be pushed aside on its
    // last steps.
    const bool isAtTheDestination = ahead > agent.GetRemainingDistance() - room;
    if (!isInTheWay || isAtTheDestination) continue;
    // With radii of 0.35, `room` is 0.7 and `sight` 2.1. Someone 1.05 straight ahead gives 1 *
    // 0.5, which DodgeStrength raises to 1.5 and the clamp cuts to 1: a full step to the right.
    const float urgency = (1 - std::abs(aside) / room) * (1 - ahead / sight);
    dodge += aside > KeepRightBias ? -urgency : urgency;
  }
  return std::clamp(dodge * DodgeStrength, -1.0f, 1.0f);
}

}  // namespace Runtime
