#pragma once

#include <vector>

#include "foundation/extensions/KovSceneObjectExt.h"
#include "foundation/extensions/KovVector3Ext.h"
#include "runtime/core/Generator.h"

/// Operations on transforms. Those that change one return it, so that calls can be nested.
namespace Kovenza::Engine::Extensions::KovTransformExt {

namespace Detail {

/// Applies an operation of `KovVector3Ext` to the world position.
template <auto Edit>
struct Move {
  Runtime::Transform& operator()(Runtime::Transform& src, auto... values) const {
    src.SetPosition(Edit(src.GetPosition(), values...));
    return src;
  }
};

}  // namespace Detail

/// The children in order; with `isAll`, each followed by its own descendants.
Runtime::Generator<Runtime::Ref<Runtime::Transform>> GetChildren(
    Runtime::Ref<Runtime::Transform> src, bool isAll = true);
/// The ancestors, nearest first.
Runtime::Generator<Runtime::Ref<Runtime::Transform>> GetParents(
    Runtime::Ref<Runtime::Transform> src);

Runtime::Transform& ResetLocalPosition(Runtime::Transform& src);
Runtime::Transform& ResetPosition(Runtime::Transform& src);
Runtime::Transform& ResetLocalRotation(Runtime::Transform& src);
Runtime::Transform& ResetRotation(Runtime::Transform& src);
Runtime::Transform& ResetLocalScale(Runtime::Transform& src);
/// Resets the world position, and the local rotation and scale.
Runtime::Transform& ResetTransform(Runtime::Transform& src);

// A pair of components takes two numbers or one `Vec2`.
inline constexpr Detail::Move<KovVector3Ext::IncreaseX> IncreasePositionX;
inline constexpr Detail::Move<KovVector3Ext::IncreaseY> IncreasePositionY;
inline constexpr Detail::Move<KovVector3Ext::IncreaseZ> IncreasePositionZ;
inline constexpr Detail::Move<KovVector3Ext::IncreaseXY> IncreasePositionXY;
inline constexpr Detail::Move<KovVector3Ext::IncreaseXZ> IncreasePositionXZ;
inline constexpr Detail::Move<KovVector3Ext::IncreaseYZ> IncreasePositionYZ;

inline constexpr Detail::Move<KovVector3Ext::DecreaseX> DecreasePositionX;
inline constexpr Detail::Move<KovVector3Ext::DecreaseY> DecreasePositionY;
inline constexpr Detail::Move<KovVector3Ext::DecreaseZ> DecreasePositionZ;
inline constexpr Detail::Move<KovVector3Ext::DecreaseXY> DecreasePositionXY;
inline constexpr Detail::Move<KovVector3Ext::DecreaseXZ> DecreasePositionXZ;
inline constexpr Detail::Move<KovVector3Ext::DecreaseYZ> DecreasePositionYZ;

inline constexpr Detail::Move<KovVector3Ext::SetX> SetPositionX;
inline constexpr Detail::Move<KovVector3Ext::SetY> SetPositionY;
inline constexpr Detail::Move<KovVector3Ext::SetZ> SetPositionZ;
inline constexpr Detail::Move<KovVector3Ext::SetXY> SetPositionXY;
inline constexpr Detail::Move<KovVector3Ext::SetXZ> SetPositionXZ;
inline constexpr Detail::Move<KovVector3Ext::SetYZ> SetPositionYZ;

/// As `KovSceneObjectExt::ChangeVisibilityByCondition`, for the transform's scene object.
bool ChangeVisibilityByCondition(const Runtime::Ref<Runtime::Transform>& src,
                                 IKovVisibilityCondition condition, bool value,
                                 const Runtime::Ref<Runtime::SceneObject>& reference = {});

/// `src` or its nearest ancestor whose local scale is not `localScale`; empty when there is none.
Runtime::Ref<Runtime::Transform> GetFirstParentHasDifferentLocalScale(
    Runtime::Ref<Runtime::Transform> src, Runtime::Vec3 localScale = Runtime::Vec3(1));

/// The mean world position; not a number for no transforms.
Runtime::Vec3 GetCenterPosition(const std::vector<Runtime::Ref<Runtime::Transform>>& src);

/// The scale that undoes the local one.
Runtime::Vec3 Invert(const Runtime::Transform& src);

/// Turns to face `target` while staying upright: the share `damp` of the way, by default all of it.
/// Nothing happens when the target is straight above or below.
void LookAtY(Runtime::Transform& src, Runtime::Vec3 target, float damp = 1);

}  // namespace Kovenza::Engine::Extensions::KovTransformExt
