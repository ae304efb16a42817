#pragma once

#include <string>

namespace Kovenza::Engine::DesignVariables::Attributes {

/// Marks a member as a value for designers to tune, under a readable name.
struct DesignVariableAttribute {
  std::string DisplayName;
};

}  // namespace Kovenza::Engine::DesignVariables::Attributes
