/*
 * Lets the parts of a character find each other on demand. The getters pass their own member to
 * Resolve, which searches while the reference is empty and keeps what it finds; a part given to a
 * setter beforehand makes the search unnecessary. The movement controller derives from the same
 * base and holds references of its own, so setting a part on the root does not set it there.
 */
#pragma once

#include "hypercasual/character/KhcCharacterInterfaces.h"
#include "runtime/scene/Component.h"

namespace Kovenza::HyperCasual::Engine::Character {

/// A component that works with a character's animation and input, and finds them by itself.
class KhcCharacterPartsUser : public Runtime::Component, public virtual IKhcCharacterPartsUser {
 public:
  Runtime::Ref<IKhcCharacterAnimationController> GetAnimationController() override {
    return Resolve(_animationController);
  }
  void SetAnimationController(Runtime::Ref<IKhcCharacterAnimationController> value) override {
    _animationController = value;
  }

  Runtime::Ref<IKhcCharacterInputController> GetInputController() override {
    return Resolve(_inputController);
  }
  void SetInputController(Runtime::Ref<IKhcCharacterInputController> value) override {
    _inputController = value;
  }

 protected:
  // Protected, so the class serves only as a base.
  KhcCharacterPartsUser() = default;

  template <class Part>
  Runtime::Ref<Part> Resolve(Runtime::Ref<Part>& part) const {
    // Writes through the reference into the caller's member, so a successful search is not
    // repeated. A failed one leaves it empty and runs again at the next call.
    if (!part) part = GetComponentInChildren<Part>();
    return part;
  }

 private:
  Runtime::Ref<IKhcCharacterAnimationController> _animationController;
  Runtime::Ref<IKhcCharacterInputController> _inputController;
};

/// The root of a runner character. It ties the parts together and initialises the animation.
class KhcCharacterController : public KhcCharacterPartsUser,
                               public virtual IKhcCharacterController {
 public:
  Runtime::Ref<IKhcCharacterMovementController> GetMovementController() override {
    return Resolve(_movementController);
  }
  void SetMovementController(Runtime::Ref<IKhcCharacterMovementController> value) override {
    _movementController = value;
  }

 protected:
  // Reaches the settings through the animation controller and computes the animator ids there.
  void OnStart() override { GetAnimationController()->Initialize(); }

 private:
  Runtime::Ref<IKhcCharacterMovementController> _movementController;
};

}  // namespace Kovenza::HyperCasual::Engine::Character
