#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Model {

/// The base of a game's own area components.
class KovAreaBase : public Runtime::Component {
 protected:
  KovAreaBase() = default;
};

}  // namespace Kovenza::Engine::Model
