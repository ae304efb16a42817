#pragma once

namespace Testing {

/// What the program's heap holds now, in megabytes. Unlike the process's resident size, this
/// leaves out memory given back, and what an address sanitizer keeps of it to catch late uses.
double GetHeapMegabytes();

}  // namespace Testing
