/*
 * Builds item moves out of tweens and chains the next step to the end of the last: a jump leads to
 * a shrink, and the shrink to deactivation or a return to the pool. The functions start their
 * tweens and return without waiting, so whatever must follow a move belongs in its completion
 * callback. GetPoint is plain arithmetic, shared with the visible inventory so that carried and
 * station stacks are laid out alike.
 */
#include "game/kit/items/ArcadeIdleHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/kit/items/Pickable.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard::ArcadeIdleHelper {

using namespace Runtime;
using Pickables::Pickable;

namespace {

constexpr Vec3 StackedAngles{0, 180, 0};
constexpr float StackingJumpHeight = 2;
constexpr float DisappearSeconds = 0.2f;

// An empty callback is not attached, and the tween is handed back as it came.
Tween Then(Tween tween, Callback onComplete) {
  return onComplete ? tween.OnComplete(std::move(onComplete)) : tween;
}

Tween ShrinkAway(Transform& item) {
  // This `min` is the smallest positive normal float, not the most negative one, so the item
  // shrinks to almost nothing but the target is not exactly zero.
  return Tweens::Scale(item, Vec3(std::numeric_limits<float>::min()), DisappearSeconds);
}

Callback Deactivating(Transform& item) {
  // Holds the item by reference, so the item has to exist when the tween ends.
  return [&item] { item.GetSceneObject().SetActive(false); };
}

}  // namespace

Vec3 GetPoint(int index, const RowColumnHeight& grid) {
  // Counts below 1 are taken as 1, which keeps the divisions below from dividing by zero.
  const int columns = std::max(grid.ColumnCount, 1);
  const int rows = std::max(grid.RowCount, 1);
  // With 2 columns and 3 rows, index 7 gives column 1, row 7 / 2 % 3 = 0 and layer 7 / 2 / 3 = 1.
  const int column = index % columns;
  const int row = index / columns % rows;
  // HeightCount plays no part, so an index beyond the capacity just lands on a higher layer.
  const int layer = index / columns / rows;
  return Vec3(column, layer, row) *
         Vec3(grid.RowColumnOffset, grid.HeightOffset, grid.RowColumnOffset);
}

void JumpOrganized(const JumpOrganizedData& data, Callback onComplete) {
  // GetPoint works in the pivot's own space, while the jump needs a world position.
  const Vec3 slot = data.PivotPoint->TransformPoint(GetPoint(data.Index, data.RowColumnHeight));
  // The callback hangs on the turn, not the jump; both last equally long, so it comes as the item
  // lands.
  Then(Tweens::LocalRotate(*data.Item, StackedAngles, data.Duration), std::move(onComplete));
  Tweens::Jump(*data.Item, slot, StackingJumpHeight, 1, data.Duration);
}

Tween Jump(Transform& item, const Transform& target, float height, int hops, float duration,
           Callback onComplete) {
  return Then(Tweens::Jump(item, target.GetPosition(), height, hops, duration),
              std::move(onComplete));
}

void JumpToDisappearIntoPool(Pickable& item, const Transform& target, float height, int hops,
                             float duration) {
  Jump(item.GetTransform(), target, height, hops, duration).OnComplete(&item, [&item] {
    DisappearSlowlyToPool(item);
  });
}

void DisappearSlowlyToPool(Pickable& item) {
  ShrinkAway(item.GetTransform()).OnComplete<&Pickable::ReleasePool>(&item);
}

void JumpToDisappearSlowly(Transform& item, const Transform& target, float height, int hops,
                           float duration) {
  Jump(item, target, height, hops, duration, [&item] { DisappearSlowly(item); });
}

void DisappearSlowly(Transform& item) { ShrinkAway(item).OnComplete(Deactivating(item)); }

void ShowSlowly(Transform& item, Vec3 scale, float duration) {
  Tweens::Scale(item, scale, duration);
}

void SetParentAndJump(Transform& item, Transform& parent, Callback onComplete) {
  constexpr float JumpSeconds = 0.4f;
  constexpr float Overshoot = 5;
  constexpr Vec3 Speck{0.00001f};
  // Comes first because the jump ends at local zero, which must be the new parent's origin.
  item.SetParent(parent);
  Then(Tweens::LocalJump(item, Vec3(), 1, 1, JumpSeconds), std::move(onComplete));
  // Lasts as long as the jump, so the item goes inactive as it arrives. InBack makes it swell a
  // little before it shrinks.
  Tweens::Scale(item, Speck, JumpSeconds)
      .SetEase(Ease::InBack, Overshoot)
      .OnComplete(Deactivating(item));
}

Tween SpendResource(const Object& owner, int required, int collected, int mine, float spendingSpeed,
                    Ease ease, std::function<void(int)> onValue) {
  // Doubles keep `collected` plus `mine` from overflowing an int before `required` caps the sum.
  const double from = collected;
  const double to = std::min<double>(from + mine, required);
  // The time follows the total reached, not the amount added. With required 100, collected 20,
  // mine 30 and a spendingSpeed of 2, the count ends at 50 and takes 1 second.
  const float seconds = required == 0 ? 0 : static_cast<float>(to / required) * spendingSpeed;
  const auto report = [=](float progress) {
    // Reports the running total, not the step since the last call: halfway from 20 to 50 it gives
    // 35.
    onValue(SaturateToInt(std::round(std::lerp(from, to, progress))));
  };
  return Tweens::Value(owner, 0, 1, seconds, report).SetEase(ease);
}

void Clear(Transform& item) { Tweens::KillAll(item); }

}  // namespace Stackyard::ArcadeIdleHelper
