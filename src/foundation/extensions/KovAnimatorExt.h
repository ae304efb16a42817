/*
 * Clears the triggers an animator lists, so none set earlier can fire a later transition.
 */
#pragma once

#include "runtime/animation/Animator.h"

namespace Kovenza::Engine::Extensions::KovAnimatorExt {

inline void ResetTriggers(Runtime::Animator& src) {
  for (const int trigger : src.GetTriggers()) src.ResetTrigger(trigger);
}

}  // namespace Kovenza::Engine::Extensions::KovAnimatorExt
