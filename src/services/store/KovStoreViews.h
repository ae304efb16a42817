#pragma once

#include <optional>
#include <string>

#include "foundation/events/KovBaseEvent.h"
#include "runtime/core/Subscription.h"
#include "runtime/scene/Component.h"
#include "services/store/KovStoreAppVersionModel.h"
#include "ui/views/KovBaseView.h"
#include "ui/views/KovPressPulse.h"

namespace Runtime {
class Button;
}

namespace Kovenza::Store::Events::KovStoreEvents {

/// Asks the rate-us panel to show.
struct OnOpenRateUs : Engine::Events::KovBaseEngineEvent {};

}  // namespace Kovenza::Store::Events::KovStoreEvents

namespace Kovenza::Engine::Presentation::View::Web::Api::Store {

/// Offers the update that the version check found. Hidden at first; it removes itself when the
/// check says the app is the latest, on either button, and at the latest 5 seconds of game time
/// after its creation, whatever it shows then.
class KovUpdateAppVersionView : public KovBaseView {
 public:
  static constexpr double LifeSeconds = 5;

  static void Describe(Runtime::TypeBuilder<KovUpdateAppVersionView>& type);

  /// The app whose store page OK opens: the one the update is for, else the running app.
  virtual const std::string& GetApplicationIdentifier() const;
  /// Nothing is ignored.
  virtual void SetApplicationIdentifier(std::optional<std::string> applicationIdentifier);

  /// Destroys the view's scene object.
  virtual void Destroy();

  /// The app's id in the iOS store. Nothing reads it yet.
  std::string AppleAppId;
  Runtime::Ref<Runtime::Button> CancelButton;
  Runtime::Ref<Runtime::Button> OkButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnCancelButtonClick();
  virtual void HandleOnOkButtonClick();
  virtual void HandleOnVersionLatestEvent(
      Engine::Web::API::Store::Events::KovStoreAppVersionEvents::OnLatest& event);
  virtual void HandleOnVersionUpdateEvent(
      Engine::Web::API::Store::Events::KovStoreAppVersionEvents::OnUpdate& event);

 private:
  mutable std::optional<std::string> _applicationIdentifier;
  Runtime::SubscriptionBag _clicks;
};

}  // namespace Kovenza::Engine::Presentation::View::Web::Api::Store

namespace Kovenza::Engine::Presentation::View::Store {

/// Asks the player to rate the app. Hidden at first and shown on every `OnOpenRateUs`; OK opens
/// the running app's store page, and both buttons hide it.
class KovStoreRateUsPanelView : public KovBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KovStoreRateUsPanelView>& type);

  /// The app's id in the iOS store. Nothing reads it yet.
  std::string AppleAppId;
  Runtime::Ref<Runtime::Button> CancelButton;
  Runtime::Ref<Runtime::Button> OkButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnCancelButtonClick();
  virtual void HandleOnOkButtonClick();
  virtual void HandleOnOpenRateUs(Kovenza::Store::Events::KovStoreEvents::OnOpenRateUs& event);

 private:
  Runtime::SubscriptionBag _clicks;
};

/// The base of the small store buttons: it hears the click of `Button` from the first frame on.
class KovStoreButtonViewBase : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovStoreButtonViewBase>& type);

  Runtime::Ref<Runtime::Button> Button;

 protected:
  KovStoreButtonViewBase() = default;

  void OnStart() override { RegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void HandleOnClick() = 0;

  /// Pulses the button, then opens the link that `link` makes at that moment. Each click opens
  /// it once.
  void OpenAfterPunch(std::string (*link)());

 private:
  Presentation::View::KovPressPulse _pulse;
};

/// Opens the rate-us panel at once.
class KovRateUsButtonView : public KovStoreButtonViewBase {
 protected:
  void HandleOnClick() override;
};

/// Opens the store's page of the makers' apps.
class KovStoreMoreGamesButtonView : public KovStoreButtonViewBase {
 protected:
  void HandleOnClick() override;
};

}  // namespace Kovenza::Engine::Presentation::View::Store

namespace Kovenza::Engine::Presentation::View::Feedback::Mail {

/// Opens a feedback mail to the makers.
class KovFeedbackMailButtonView : public Store::KovStoreButtonViewBase {
 protected:
  void HandleOnClick() override;
};

}  // namespace Kovenza::Engine::Presentation::View::Feedback::Mail
