#pragma once

#include "runtime/navigation/NavMeshAgent.h"

namespace Kovenza::Casaloft::Engine {

/// Whether the agent has come to rest at its destination.
inline bool HasArrived(const Runtime::NavMeshAgent& agent) {
  return !agent.IsPathPending() && agent.GetRemainingDistance() <= agent.stoppingDistance &&
         (!agent.HasPath() || agent.GetVelocity() == Runtime::Vec3());
}

}  // namespace Kovenza::Casaloft::Engine
