#pragma once

namespace Stackyard {

/// Says whether stations may hand items to a carrier right now.
class IInteractor {
 public:
  virtual ~IInteractor() = default;

  virtual bool IsInteractable() const = 0;
};

/// The gate of a carrier that has none of its own.
class InteractionAllower : public IInteractor {
 public:
  bool IsInteractable() const override { return true; }
};

}  // namespace Stackyard
