#pragma once

#include <string>

namespace Runtime {

/// Gives a link to the desktop's opener, which picks the program for its scheme. The link is one
/// argument of that program and no shell reads it. A failure is a warning.
void OpenWithSystem(const std::string& link);

}  // namespace Runtime
