#pragma once

#include "runtime/scene/Component.h"

namespace Assets::Stackyard::Scripts {

/// Marks an enemy. It has no behaviour.
class EnemyAI : public Runtime::Component {};

}  // namespace Assets::Stackyard::Scripts
