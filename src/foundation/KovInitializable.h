#pragma once

#include "foundation/KovInterfaces.h"

namespace Kovenza {

/// Adds the two flags of `IKovInitializable` to a component or asset class.
template <class Base>
class KovInitializable : public Base, public virtual IKovInitializable {
 public:
  bool IsAutoInitialized() const override { return _isAutoInitialized; }
  void SetAutoInitialized(bool isAutoInitialized) override {
    _isAutoInitialized = isAutoInitialized;
  }

  bool IsInitialized() const override { return _isInitialized; }
  /// An override does its own set-up and calls this one.
  void Initialize() override { SetInitialized(true); }

 protected:
  virtual void SetInitialized(bool isInitialized) { _isInitialized = isInitialized; }

  bool _isAutoInitialized = false;

 private:
  bool _isInitialized = false;
};

}  // namespace Kovenza
