#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/KovInterfaces.h"
#include "runtime/scene/Component.h"
#include "ui/popup/KovPopupSource.h"

namespace Kovenza::Engine::Popup {

class IKovPopupManager;

class IKovPopup : public virtual IKovVisibility {
 public:
  virtual IKovPopupSource& GetSource() const = 0;
  virtual void SetSource(std::shared_ptr<IKovPopupSource> source) = 0;

  /// Empty until a manager registers the popup.
  virtual const std::string& GetKey() const = 0;
  virtual void SetKey(std::string key) = 0;
};

/// The base of a game's popups, which sit on the roots of the popup manager's templates.
class KovPopupBase : public Runtime::Component, public virtual IKovPopup {
 public:
  bool IsVisible() const override { return _isVisible; }
  void SetVisible(bool isVisible) override { _isVisible = isVisible; }

  IKovPopupSource& GetSource() const override { return *_source; }
  /// Null stands for a source without a value.
  void SetSource(std::shared_ptr<IKovPopupSource> source) override;

  const std::string& GetKey() const override { return _key; }
  void SetKey(std::string key) override { _key = std::move(key); }

  /// Destroys the popup when it is registered.
  void Hide() override;
  /// On a popup that is not registered, this makes sure that another of its class is.
  void Show() override;

 protected:
  KovPopupBase() = default;

  void OnDestroy() override { Hide(); }

 private:
  Runtime::Ref<IKovPopupManager> _manager;
  bool _isVisible = false;
  std::shared_ptr<IKovPopupSource> _source = std::make_shared<KovPopupSource>();
  std::string _key;
};

}  // namespace Kovenza::Engine::Popup
