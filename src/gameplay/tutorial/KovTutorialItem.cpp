/*
 * Holds the running and completed state of a tutorial step and announces its changes through
 * signals. Execute and Complete update the flags and then emit; the controller listens in order to
 * move on, and handlers to join in.
 */
#include "gameplay/tutorial/KovTutorialItem.h"

#include "runtime/canvas/CanvasRect.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine::Tutorial {

void KovTutorialItemIdentifier::Describe(Runtime::TypeBuilder<KovTutorialItemIdentifier>& type) {
  type.Field("id", &KovTutorialItemIdentifier::_id);
}

void KovTutorialItem::Describe(Runtime::TypeBuilder<KovTutorialItem>& type) {
  type.Field("isEnabled", &KovTutorialItem::_isItemEnabled)
      .Field("identifier", &KovTutorialItem::_identifier)
      .Field("target", &KovTutorialItem::_target)
      .Action("Complete", &KovTutorialItem::Complete);
}

Runtime::Ref<KovTutorialItemIdentifier> KovTutorialItem::GetIdentifier() {
  return Runtime::FindOnce(_identifier,
                           [this] { return GetComponent<KovTutorialItemIdentifier>(); });
}

void KovTutorialItem::Execute() {
  // Cleared so that an item can run again when the tutorial starts over.
  _isCompleted = false;
  _isRunning = true;
  InvokeOnStarted();
}

void KovTutorialItem::Complete() {
  // The flags change before the signal because a listener may execute this same item again at
  // once; set afterwards, they would mark the new run as finished.
  _isCompleted = true;
  _isRunning = false;
  InvokeOnCompleted();
}

void KovTutorialItemHandlerBase::Describe(Runtime::TypeBuilder<KovTutorialItemHandlerBase>& type) {
  type.Field("tutorialItem", &KovTutorialItemHandlerBase::_tutorialItem);
}

Runtime::Ref<KovTutorialItem> KovTutorialItemHandlerBase::GetTutorialItem() {
  return Runtime::FindOnce(_tutorialItem, [this] { return GetComponent<KovTutorialItem>(); });
}

void KovTutorialItemHandlerBase::OnStart() {
  // An item must be named or sit on this object. A derived class that overrides OnStart has to
  // call this one, or neither WhenStarted nor WhenCompleted is subscribed.
  GetTutorialItem()->OnCompleted.Subscribe<&KovTutorialItemHandlerBase::WhenCompleted>(this);
  GetTutorialItem()->OnStarted.Subscribe<&KovTutorialItemHandlerBase::WhenStarted>(this);
}

}  // namespace Kovenza::Engine::Tutorial
