#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Engine {

class IKovMaterialRenderQueueSetter {
 public:
  virtual ~IKovMaterialRenderQueueSetter() = default;

  virtual int GetValue() const = 0;
  /// Takes effect at once.
  virtual void SetValue(int value) = 0;
};

/// Moves the renderers at and below its object to a render queue. Other objects that share their
/// materials stay where they are.
class KovMaterialRenderQueueSetter : public Runtime::Component,
                                     public virtual IKovMaterialRenderQueueSetter {
 public:
  static void Describe(Runtime::TypeBuilder<KovMaterialRenderQueueSetter>& type);

  int GetValue() const override { return _value; }
  void SetValue(int value) override;

 protected:
  void OnStart() override { UpdateValue(GetValue()); }

  virtual void UpdateValue(int value);

 private:
  int _value = 3002;  ///< Just after the transparent ones.
  bool _isIncludeSelf = true;
  /// The search through the children starts at the object itself.
  bool _isIncludeChildren = true;
  bool _isIncludeChildrenInactiveRenderers = false;
};

}  // namespace Kovenza::Engine
