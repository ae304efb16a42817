// What nearly every source of the project includes, parsed once per target instead of once per
// file. Only the standard library, GLM, fmt and the runtime's most used public headers belong here:
// no wrapped library, and nothing of a higher layer, so the runtime's own sources can use it too. A
// source still includes what it uses; this file only makes that quicker.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/core/Math.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Transform.h"
