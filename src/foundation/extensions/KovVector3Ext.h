/*
 * Supplies the vector operations as stateless constexpr function objects. Each public name is an
 * instance of one of four templates, whose arguments pick the axes and, for edits, the arithmetic.
 * A call takes the vector by value and returns a new result, so the caller's vector stays as it
 * was. Being constant objects, the edits can themselves be template arguments, which is how
 * Detail::Move in KovTransformExt applies them to a position.
 */
#pragma once

#include "runtime/core/Math.h"

/// Copies of a vector with one or two components changed: `KovVector3Ext::SetY(v, 0)`. A pair of
/// components takes two numbers or one `Vec2`.
namespace Kovenza::Engine::Extensions::KovVector3Ext {

namespace Detail {

using Runtime::Vec2;
using Runtime::Vec3;

// The values 0, 1 and 2 serve directly as subscripts into a vector, so their order matters.
enum Axis { X, Y, Z };

constexpr float Add(float old, float value) { return old + value; }
constexpr float Subtract(float old, float value) { return old - value; }
// Keeps the unused parameter because Edit calls its Combine with two arguments.
constexpr float Replace(float /*old*/, float value) { return value; }

/// One number for each axis of a pack.
template <Axis>
using Number = float;

// Folds Combine over the axes, pairing the first number with the first axis and so on: DecreaseXZ
// on (5, 5, 5) with 1 and 2 gives (4, 5, 3).
template <auto Combine, Axis... Axes>
struct Edit {
  Vec3 operator()(Vec3 src, Number<Axes>... values) const {
    ((src[Axes] = Combine(src[Axes], values)), ...);
    return src;
  }
  // Exists only for two axes; the y of the pair goes to the second axis named, which for SetXZ is
  // z.
  Vec3 operator()(Vec3 src, Vec2 values) const
    requires(sizeof...(Axes) == 2)
  {
    return (*this)(src, values.x, values.y);
  }
};

template <Axis... Axes>
struct Reset {
  Vec3 operator()(Vec3 src) const {
    ((src[Axes] = 0), ...);
    return src;
  }
};

template <Axis First, Axis Second>
struct Pick {
  Vec2 operator()(Vec3 src) const { return {src[First], src[Second]}; }
};

template <Axis... Axes>
struct Widen {
  // Number<Axes> expands to one float per axis, and w is whatever follows them: ToVector4X on (1,
  // 2, 3) with 7 gives (7, 2, 3, 0), while ToVector4 with 5 has no axes to fill and sets w to 5.
  Runtime::Vec4 operator()(Vec3 src, Number<Axes>... values, float w = 0) const {
    return {Edit<Replace, Axes...>()(src, values...), w};
  }
};

}  // namespace Detail

using enum Detail::Axis;

// Each `...New...` is another name for the operation beside it.
inline constexpr Detail::Edit<Detail::Add, X> IncreaseX, IncreaseNewX;
inline constexpr Detail::Edit<Detail::Add, Y> IncreaseY, IncreaseNewY;
inline constexpr Detail::Edit<Detail::Add, Z> IncreaseZ, IncreaseNewZ;
inline constexpr Detail::Edit<Detail::Add, X, Y> IncreaseXY, IncreaseNewXY;
inline constexpr Detail::Edit<Detail::Add, X, Z> IncreaseXZ, IncreaseNewXZ;
inline constexpr Detail::Edit<Detail::Add, Y, Z> IncreaseYZ, IncreaseNewYZ;

inline constexpr Detail::Edit<Detail::Subtract, X> DecreaseX, DecreaseNewX;
inline constexpr Detail::Edit<Detail::Subtract, Y> DecreaseY, DecreaseNewY;
inline constexpr Detail::Edit<Detail::Subtract, Z> DecreaseZ, DecreaseNewZ;
inline constexpr Detail::Edit<Detail::Subtract, X, Y> DecreaseXY, DecreaseNewXY;
inline constexpr Detail::Edit<Detail::Subtract, X, Z> DecreaseXZ, DecreaseNewXZ;
inline constexpr Detail::Edit<Detail::Subtract, Y, Z> DecreaseYZ, DecreaseNewYZ;

inline constexpr Detail::Edit<Detail::Replace, X> SetX, SetNewX;
inline constexpr Detail::Edit<Detail::Replace, Y> SetY, SetNewY;
inline constexpr Detail::Edit<Detail::Replace, Z> SetZ, SetNewZ;
inline constexpr Detail::Edit<Detail::Replace, X, Y> SetXY, SetNewXY;
inline constexpr Detail::Edit<Detail::Replace, X, Z> SetXZ, SetNewXZ;
inline constexpr Detail::Edit<Detail::Replace, Y, Z> SetYZ, SetNewYZ;

inline constexpr Detail::Reset<X> ResetX, ResetNewX;
inline constexpr Detail::Reset<Y> ResetY, ResetNewY;
inline constexpr Detail::Reset<Z> ResetZ, ResetNewZ;
inline constexpr Detail::Reset<X, Y> ResetXY, ResetNewXY;
inline constexpr Detail::Reset<X, Z> ResetXZ, ResetNewXZ;
inline constexpr Detail::Reset<Y, Z> ResetYZ, ResetNewYZ;

/// The two named components, in that order.
inline constexpr Detail::Pick<X, Y> XY, ToVector2XY;
// Takes (1, 2, 3) to (1, 3), so the old z becomes the y of the pair.
inline constexpr Detail::Pick<X, Z> XZ, ToVector2XZ;
inline constexpr Detail::Pick<Y, Z> YZ, ToVector2YZ;

/// A `Vec4` with the named components replaced. A last number is its `w`, which is otherwise 0.
inline constexpr Detail::Widen<> ToVector4;
inline constexpr Detail::Widen<X> ToVector4X;
inline constexpr Detail::Widen<Y> ToVector4Y;
inline constexpr Detail::Widen<Z> ToVector4Z;
inline constexpr Detail::Widen<X, Y> ToVector4XY;
inline constexpr Detail::Widen<X, Z> ToVector4XZ;
inline constexpr Detail::Widen<Y, Z> ToVector4YZ;

}  // namespace Kovenza::Engine::Extensions::KovVector3Ext
