#pragma once

#include "runtime/core/Ref.h"

namespace Runtime {
class Transform;
}

namespace Kovenza::Engine::Popup {

/// The thing that a popup is about.
class IKovPopupSource {
 public:
  virtual ~IKovPopupSource() = default;

  virtual Runtime::Ref<Runtime::Object> GetValue() const = 0;
  virtual void SetValue(const Runtime::Ref<Runtime::Object>& value) = 0;

  /// Empty unless the value is a scene object or a component.
  virtual Runtime::Ref<Runtime::Transform> GetValueTransform() const = 0;

  /// Empty unless the value is a `T`.
  template <class T>
  Runtime::Ref<T> GetValueAs() const {
    return GetValue().As<T>();
  }

  template <class T>
  bool TryGetValue(Runtime::Ref<T>& value) const {
    value = GetValueAs<T>();
    return static_cast<bool>(value);
  }
};

class KovPopupSource : public IKovPopupSource {
 public:
  explicit KovPopupSource(const Runtime::Ref<Runtime::Object>& value = {}) : _value(value) {}

  Runtime::Ref<Runtime::Object> GetValue() const override { return _value; }
  void SetValue(const Runtime::Ref<Runtime::Object>& value) override { _value = value; }
  Runtime::Ref<Runtime::Transform> GetValueTransform() const override;

 private:
  Runtime::Ref<Runtime::Object> _value;
};

}  // namespace Kovenza::Engine::Popup
