#pragma once

#include <map>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class Control;
struct Touch;

/// Gives each touch to the control it began on, and each control one touch at a time.
class PointerRouter {
 public:
  void RouteTouches();

 private:
  struct Grip {
    Ref<Control> origin;  ///< Where the touch began, locked or not; empty once it has travelled.
    Ref<Control> pressed;
    Vec2 start;
  };

  static void Route(Grip& grip, const Touch& touch);
  static void Press(Grip& grip, const Ref<Control>& control, const Touch& touch);
  /// Returns the control that was pressed.
  static Ref<Control> Release(Grip& grip);
  static void HandOverToDraggable(Grip& grip, const Touch& touch);

  std::map<int, Grip> _grips;  ///< By touch id.
};

}  // namespace Runtime
