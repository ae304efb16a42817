#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/KovSceneSingletonBase.h"
#include "ui/popup/KovPopupBase.h"

namespace Kovenza::Engine::Popup {

/// Hands out popups, copying them from templates when no registered one suits, and destroys them.
///
/// A popup suits when it has the source or the parent asked for, or when neither is asked for.
/// Asking for a type without a template is an error.
class IKovPopupManager : public virtual IO::IKovRootPath {
 public:
  using PopupRef = Runtime::Ref<IKovPopup>;
  using SourceRef = Runtime::Ref<Runtime::Object>;
  using ParentRef = Runtime::Ref<Runtime::Transform>;

  /// What the manager, and with it every popup without a parent of its own, sits under.
  virtual ParentRef GetParent() = 0;
  virtual void SetParent(const ParentRef& parent) = 0;
  /// Goes back to the parent last entered in the history, or to the root of the scene.
  virtual void RevertParent() = 0;

  /// `popup` itself when it is registered and suits, else another of its class.
  virtual PopupRef GetOrAdd(const PopupRef& popup, const ParentRef& parent = {}) = 0;

  template <class T>
  Runtime::Ref<T> GetOrAdd(const SourceRef& source = {}, const ParentRef& parent = {}) {
    return GetOrAdd({}, Runtime::TypeOf<T>(), source, parent).template As<T>();
  }
  template <class T>
  Runtime::Ref<T> GetOrAdd(const ParentRef& parent) {
    return GetOrAdd<T>(SourceRef(), parent);
  }

  // Popups and keys that are not registered are ignored.
  virtual void Remove(const PopupRef& popup) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void RemoveAll() = 0;

  template <class T>
  void Remove() {
    Remove(Runtime::TypeOf<T>(), std::nullopt);
  }
  template <class T>
  void Remove(const SourceRef& source) {
    Remove(Runtime::TypeOf<T>(), source);
  }

 protected:
  virtual PopupRef GetOrAdd(std::string_view key, const Runtime::TypeInfo& type,
                            const SourceRef& source, const ParentRef& parent) = 0;
  virtual void Remove(const Runtime::TypeInfo& type, const std::optional<SourceRef>& source) = 0;
};

class KovPopupManager
    : public DesignPatterns::Singleton::KovSceneSingletonBase<IKovPopupManager, KovPopupManager>,
      public virtual IKovPopupManager {
 public:
  struct Entry {
    std::string key;
    PopupRef popup;
  };

  using IKovPopupManager::GetOrAdd;
  using IKovPopupManager::Remove;

  static void Describe(Runtime::TypeBuilder<KovPopupManager>& type);

  /// The resource folder of the templates, which are loaded once, on first use.
  std::string GetRootPath() const override { return _rootPath; }
  void SetRootPath(std::string rootPath) override { _rootPath = std::move(rootPath); }

  ParentRef GetParent() override;
  void SetParent(const ParentRef& parent) override;
  void RevertParent() override;

  /// In the order they were registered.
  const std::vector<Entry>& GetPopups() const { return _popups; }
  virtual const std::vector<PopupRef>& GetPopupTemplateModels();

  PopupRef GetOrAdd(const PopupRef& popup, const ParentRef& parent = {}) override;
  void Remove(const PopupRef& popup) override;
  void Remove(std::string_view key) override;
  void RemoveAll() override;

 protected:
  PopupRef GetOrAdd(std::string_view key, const Runtime::TypeInfo& type, const SourceRef& source,
                    const ParentRef& parent) override;
  void Remove(const Runtime::TypeInfo& type, const std::optional<SourceRef>& source) override;

  /// Whether a registered popup suits a request.
  virtual bool CheckPopup(const PopupRef& popup, const SourceRef& source, const ParentRef& parent);

  /// A copy, under the manager, of the first template of the type.
  virtual PopupRef Create(const Runtime::TypeInfo& type);
  template <class T>
  Runtime::Ref<T> Create() {
    return Create(Runtime::TypeOf<T>()).template As<T>();
  }

  virtual std::string CreateNewKey();
  virtual void RemoveInternal(const PopupRef& popup);

 private:
  PopupRef FindPopup(std::string_view key) const;

  std::vector<Entry> _popups;
  std::vector<ParentRef> _parents;
  std::optional<std::vector<PopupRef>> _popupTemplateModels;
  ParentRef _parent;
  std::string _rootPath = "Templates/Presentation/View/Popup";
};

}  // namespace Kovenza::Engine::Popup
