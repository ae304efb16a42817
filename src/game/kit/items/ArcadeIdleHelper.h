#pragma once

#include <functional>

#include "game/kit/items/RowColumnHeight.h"
#include "runtime/tween/Tween.h"

namespace Runtime {
class Transform;
}

namespace Stackyard {

namespace Pickables {
class Pickable;
}

/// The move of an item into a slot of a station's stack.
struct JumpOrganizedData {
  Runtime::Ref<Runtime::Transform> Item;
  Runtime::Ref<Runtime::Transform> PivotPoint;
  Stackyard::RowColumnHeight RowColumnHeight;
  int Index = 0;
  float Duration = 0;  ///< Seconds.
};

/// The moves with which stations, inventories and sellers shift items. A target is aimed at where
/// it stands when the move begins. Durations are in seconds.
namespace ArcadeIdleHelper {

using Callback = std::function<void()>;

/// Where slot `index` lies from the stack's pivot. A layer fills row by row before the next begins.
Runtime::Vec3 GetPoint(int index, const RowColumnHeight& grid);

void JumpOrganized(const JumpOrganizedData& data, Callback onComplete = {});

Runtime::Tween Jump(Runtime::Transform& item, const Runtime::Transform& target, float height = 1,
                    int hops = 1, float duration = 1, Callback onComplete = {});

void JumpToDisappearIntoPool(Pickables::Pickable& item, const Runtime::Transform& target,
                             float height, int hops, float duration);
/// Shrinks the item away, then returns it to its pool.
void DisappearSlowlyToPool(Pickables::Pickable& item);

void JumpToDisappearSlowly(Runtime::Transform& item, const Runtime::Transform& target, float height,
                           int hops, float duration);
/// Shrinks the object away, then deactivates it.
void DisappearSlowly(Runtime::Transform& item);
void ShowSlowly(Runtime::Transform& item, Runtime::Vec3 scale, float duration);

/// Jumps into `parent`, shrinking on the way, and ends inactive.
void SetParentAndJump(Runtime::Transform& item, Runtime::Transform& parent,
                      Callback onComplete = {});

/// Counts from `collected` up toward `required`, as far as `mine` reaches. A count that reaches
/// `required` takes `spendingSpeed` seconds. The tween ends with `owner`.
Runtime::Tween SpendResource(const Runtime::Object& owner, int required, int collected, int mine,
                             float spendingSpeed, Runtime::Ease ease,
                             std::function<void(int)> onValue);

/// Stops every move of the object where it is.
void Clear(Runtime::Transform& item);

}  // namespace ArcadeIdleHelper
}  // namespace Stackyard
