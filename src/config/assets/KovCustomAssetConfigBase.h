#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <string_view>

#include "config/IKovConfig.h"
#include "foundation/KovInitializable.h"
#include "runtime/core/Reactive.h"
#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

class IKovCustomAssetConfig : public virtual AppConfig::Model::IKovConfig,
                              public virtual IKovInitializable,
                              public virtual LifeCycle::IKovResettable {
 public:
  /// Raised while authoring, when an asset that is no template has been validated.
  virtual Runtime::Signal<IKovCustomAssetConfig&>& OnEditorValidation() = 0;

  /// Whether the asset is a template: one that is never loaded, initialised or saved.
  virtual bool IsDefault() const = 0;
  /// The name that makes an asset a template.
  virtual std::string_view GetDefaultName() const = 0;
};

/// A data asset whose values outlive the session. Once the load service has read its file and
/// initialised it, every change of a saved value rewrites that file before the assignment returns.
///
///     void Wallet::Describe(Runtime::TypeBuilder<Wallet>& type) {
///       Saved(type, "Coins", &Wallet::Coins);  // Runtime::Reactive<int> Coins;
///     }
class KovCustomAssetConfigBase : public KovInitializable<Runtime::Asset>,
                                 public virtual IKovCustomAssetConfig {
 public:
  static constexpr std::string_view DefaultName = "Default";

  Runtime::Signal<IKovCustomAssetConfig&>& OnEditorValidation() override { return _validated; }
  bool IsDefault() const override { return GetAssetName() == GetDefaultName(); }
  std::string_view GetDefaultName() const override { return DefaultName; }

  /// Starts saving, which writes the file at once. It may be repeated.
  void Initialize() override;

  /// The values that a saved count, capacity or index can take. Content keeps to it too.
  struct SavedRange {
    int min = 0;
    int max = std::numeric_limits<int>::max();
  };
  /// Brings every saved value that was declared with a range back into it. The load service calls
  /// it once `file` has been read, so that no saved value sizes anything beyond reason.
  void KeepSavedValuesInRange(const std::filesystem::path& file);
  /// Brings `value` into `range`, with one warning that names the file, the value and what it
  /// becomes. True when it was in range.
  static bool KeepInRange(Runtime::Reactive<int>& value, SavedRange range, std::string_view name,
                          const std::filesystem::path& file);
  void Reset() override {}
  void LoadDefaults() override {}

 protected:
  KovCustomAssetConfigBase() { _isAutoInitialized = true; }

  /// Declares a value that content sets, that is stored under "<name>k__BackingField", and whose
  /// changes save the asset. The order of the declarations is the order in the file.
  template <class Config, class Value>
  static void Saved(Runtime::TypeBuilder<Config>& type, const char* name,
                    Runtime::Reactive<Value> Config::* field) {
    using enum Runtime::Mark;
    type.Field(name, field, Editable | JsonMember | Backing)
        .Annotate(SavedValue{SubscribeTo(field), {}});
  }
  /// The same for a count, capacity or index that keeps to `range`.
  template <class Config>
  static void Saved(Runtime::TypeBuilder<Config>& type, const char* name,
                    Runtime::Reactive<int> Config::* field, SavedRange range) {
    using enum Runtime::Mark;
    type.Field(name, field, Editable | JsonMember | Backing)
        .Range(static_cast<float>(range.min), static_cast<float>(range.max))
        .Annotate(
            SavedValue{SubscribeTo(field), [field, range, name](KovCustomAssetConfigBase& config,
                                                                const std::filesystem::path& file) {
                         KeepInRange(static_cast<Config&>(config).*field, range, name, file);
                       }});
  }

  /// Subscribes to every value declared with `Saved`.
  virtual void RegisterEventHandlers();
  /// Ends every subscription in `GetDisposables`.
  virtual void UnRegisterEventHandlers() { _disposables.Clear(); }

  bool IsRegisteredEventHandlers() const { return _isRegisteredEventHandlers; }
  Runtime::SubscriptionBag& GetDisposables() { return _disposables; }

  void OnValidate() override;
  void OnDisable() override;

 private:
  struct SavedValue {
    std::function<void(KovCustomAssetConfigBase&)> subscribe;
    std::function<void(KovCustomAssetConfigBase&, const std::filesystem::path&)> keepInRange;
  };

  template <class Config, class Value>
  static std::function<void(KovCustomAssetConfigBase&)> SubscribeTo(
      Runtime::Reactive<Value> Config::* field) {
    return [field](KovCustomAssetConfigBase& config) {
      config.SaveOnChange(static_cast<Config&>(config).*field);
    };
  }

  template <class Value>
  void SaveOnChange(Runtime::Reactive<Value>& value) {
    _disposables.Add(value.template Subscribe<&KovCustomAssetConfigBase::HandleValueChanged>(this));
  }
  void HandleValueChanged();

  Runtime::SubscriptionBag _disposables;
  Runtime::Signal<IKovCustomAssetConfig&> _validated;
  bool _isRegisteredEventHandlers = false;
};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
