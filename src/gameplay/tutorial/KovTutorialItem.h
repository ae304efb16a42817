#pragma once

#include <string>

#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class CanvasRect;
}

namespace Kovenza::Engine::Tutorial {

/// Lets a definition find the item on this object by name.
class KovTutorialItemIdentifier : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTutorialItemIdentifier>& type);

  const std::string& GetId() const { return _id; }

 private:
  std::string _id;
};

/// Carries out one step of a tutorial, on the part of the screen that the step is about.
class KovTutorialItem : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTutorialItem>& type);

  /// Whether the step takes part in the tutorial, whatever the component's own switch says.
  bool IsItemEnabled() const { return _isItemEnabled; }
  const Runtime::Ref<Runtime::CanvasRect>& GetTarget() const { return _target; }
  /// The one that content names, else the one beside it.
  Runtime::Ref<KovTutorialItemIdentifier> GetIdentifier();
  bool IsRunning() const { return _isRunning; }
  bool IsCompleted() const { return _isCompleted; }

  /// Neither looks at the present state: completing twice reports twice.
  virtual void Execute();
  virtual void Complete();

  /// Shown once `OnStarted` has been raised, so a handler of that may still set it.
  std::string Text;
  Runtime::Signal<> OnStarted;
  Runtime::Signal<> OnCompleted;

 protected:
  virtual void InvokeOnStarted() { OnStarted.Emit(); }
  virtual void InvokeOnCompleted() { OnCompleted.Emit(); }

  bool _isRunning = false;
  bool _isCompleted = false;

 private:
  bool _isItemEnabled = true;
  Runtime::Ref<KovTutorialItemIdentifier> _identifier;
  Runtime::Ref<Runtime::CanvasRect> _target;
};

/// A base for game code that takes part in a step, and perhaps decides when it is complete.
class KovTutorialItemHandlerBase : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTutorialItemHandlerBase>& type);

  /// The one that content names, else the one beside it.
  Runtime::Ref<KovTutorialItem> GetTutorialItem();

 protected:
  KovTutorialItemHandlerBase() = default;

  void OnStart() override;

  virtual void WhenStarted() {}
  virtual void WhenCompleted() {}

 private:
  Runtime::Ref<KovTutorialItem> _tutorialItem;
};

}  // namespace Kovenza::Engine::Tutorial
