/*
 * Walks the player through the tutorial steps, each of which triggers the next. Open connects OK
 * to NextTutorialItem, which looks for the next enabled step and hands it to RunStep. That docks
 * the overlay at the step, subscribes NextTutorialItem to the item's completion and executes the
 * item. Meanwhile OnFrame turns touches into a completion or a press of Quit. When the list runs
 * out, ShowEnd brings OK back for the closing text, and one more press closes the overlay.
 */
#include "gameplay/tutorial/KovTutorialController.h"

#include <algorithm>

#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::Tutorial {
namespace {

using Runtime::Ref;

void Dock(Runtime::Transform& element, const Ref<Runtime::Transform>& anchor) {
  // The parent changes first because the local values are relative to it: zeroed afterwards, they
  // put the element right on the anchor.
  element.SetParent(anchor);
  element.SetLocalPosition({});
  element.SetLocalRotation({});
}

}  // namespace

void KovTutorialItemDefinition::Describe(Runtime::TypeBuilder<KovTutorialItemDefinition>& type) {
  type.Field("id", &KovTutorialItemDefinition::Id)
      .Field("tutorialItem", &KovTutorialItemDefinition::TutorialItem)
      .Field("isEnabled", &KovTutorialItemDefinition::IsEnabled)
      .Field("isAutoHandled", &KovTutorialItemDefinition::IsAutoHandled)
      .Field("target", &KovTutorialItemDefinition::Target)
      .Field("pnlInfoPoint", &KovTutorialItemDefinition::InfoPanelPoint)
      .Field("indicatorPoint", &KovTutorialItemDefinition::IndicatorPoint);
}

Ref<KovTutorialItem> KovTutorialItemDefinition::FindItem() const {
  if (TutorialItem) return TutorialItem;
  const auto identifiers = Runtime::FindAll<KovTutorialItemIdentifier>();
  const auto named = std::ranges::find(identifiers, Id,
                                       [](const auto& identifier) { return identifier->GetId(); });
  // Only the first identifier with this Id is tried. If its object carries no item, the search
  // goes on to the target.
  if (named != identifiers.end()) {
    if (auto item = (*named)->GetComponent<KovTutorialItem>()) return item;
  }
  return Target ? Target->GetComponent<KovTutorialItem>() : nullptr;
}

void KovTutorialController::Describe(Runtime::TypeBuilder<KovTutorialController>& type) {
  type.Field("tutorialItemDefinitions", &KovTutorialController::_tutorialItemDefinitions)
      .Field("pnlInfo", &KovTutorialController::_pnlInfo)
      .Field("btnOk", &KovTutorialController::_btnOk)
      .Field("btnQuit", &KovTutorialController::_btnQuit)
      .Field("txtInfo", &KovTutorialController::_txtInfo)
      .Field("txtTitle", &KovTutorialController::_txtTitle)
      .Field("indicator", &KovTutorialController::_indicator);
}

void KovTutorialController::Open() {
  // Clearing drops the subscriptions of an earlier opening; with two of them, one press of OK
  // would advance two steps.
  _btnOk->Clicked.Clear();
  _btnQuit->Clicked.Clear();
  _currentItemDefinition.reset();
  _index = -1;
  // Taken before a step docks the panel elsewhere; Close needs it to put the panel back.
  _initialInfoPanelParent = _pnlInfo->GetParent();
  _btnOk->Clicked.Subscribe<&KovTutorialController::NextTutorialItem>(this);
  _btnQuit->Clicked.Subscribe<&KovTutorialController::Close>(this);
}

void KovTutorialController::Close() {
  // The step stays as it is, but its completion must not bring the closed overlay back.
  StopWatchingCurrentItem();
  _indicator->GetSceneObject().SetActive(false);
  Dock(*_pnlInfo, _initialInfoPanelParent);
  // A running step has hidden OK, but the next opening needs it to get to the first step.
  _btnOk->GetSceneObject().SetActive(true);
  GetSceneObject().SetActive(false);
}

void KovTutorialController::SetTitleText(std::string text) { _txtTitle->text = std::move(text); }

void KovTutorialController::SetInfoText(std::string text) { _txtInfo->text = std::move(text); }

void KovTutorialController::OnFrame() {
  const auto target = GetCurrentTarget();
  const auto touches = Runtime::Input::GetTouches();
  // The target is tested first: it is null whenever there is no current definition, which keeps
  // the next test from reading an empty optional.
  if (!target || !_currentItemDefinition->IsAutoHandled || touches.empty()) return;

  const Runtime::TouchPhase phase = touches.front().phase;
  // Only the first touch counts, and where it begins decides: outside the target it presses Quit,
  // inside it arms the step, and lifting the finger then completes it wherever that happens. A
  // touch that began before the step, such as the one on OK, is not armed and completes nothing
  // when it ends.
  if (!_isWaitingForTouchEnd && phase == Runtime::TouchPhase::Began) {
    _isWaitingForTouchEnd = target->Contains(Runtime::Input::GetPointerPosition());
    if (!_isWaitingForTouchEnd) _btnQuit->Click();
  } else if (_isWaitingForTouchEnd && phase == Runtime::TouchPhase::Ended) {
    _isWaitingForTouchEnd = false;
    if (_currentItem) _currentItem->Complete();
  }
}

void KovTutorialController::NextTutorialItem() {
  StopWatchingCurrentItem();
  _isWaitingForTouchEnd = false;
  // The index starts at -1, so the first call looks at step 0. std::ssize is signed; against an
  // unsigned size, -1 would compare as a huge number and the loop would not run.
  while (++_index < std::ssize(_tutorialItemDefinitions)) {
    const KovTutorialItemDefinition& definition = _tutorialItemDefinitions[_index];
    if (!definition.IsEnabled) continue;
    _currentItem = definition.FindItem();
    if (!_currentItem) return;
    if (_currentItem->IsItemEnabled()) return RunStep(definition);
  }
  // With two steps, completing the last one moves the index to 2, which shows the end; OK then
  // moves it to 3, which closes. An empty list shows the end at the first OK.
  if (_index == std::ssize(_tutorialItemDefinitions)) {
    ShowEnd();
  } else {
    Close();
  }
}

void KovTutorialController::RunStep(const KovTutorialItemDefinition& definition) {
  _currentItemDefinition = definition;
  // While a step runs, its completion leads on, not OK. Both points of the definition must be set,
  // as they are used without a check.
  _btnOk->GetSceneObject().SetActive(false);
  _indicator->GetSceneObject().SetActive(true);
  Dock(*_indicator, definition.IndicatorPoint->GetTransform());
  Dock(*_pnlInfo, definition.InfoPanelPoint->GetTransform());

  // Execute may complete the item before it returns, and NextTutorialItem then runs inside this
  // call. If step 0 does so, the index is already 1 on return and differs from the saved 0.
  // Subscribing before Execute is what lets such a completion be heard.
  const int step = _index;
  _currentItem->OnCompleted.Subscribe<&KovTutorialController::NextTutorialItem>(this);
  _currentItem->Execute();
  // A step that completed as it started has already given way to the next text.
  if (_index == step) SetInfoText(_currentItem->Text);
}

void KovTutorialController::StopWatchingCurrentItem() {
  if (_currentItem) _currentItem->OnCompleted.Unsubscribe(this);
}

void KovTutorialController::ShowEnd() {
  // No step runs any more: taps on the closing text neither quit nor complete the last step again.
  _currentItemDefinition.reset();
  _btnOk->GetSceneObject().SetActive(true);
  _indicator->GetSceneObject().SetActive(false);
  SetInfoText(_lastInfoText);
}

Ref<Runtime::CanvasRect> KovTutorialController::GetCurrentTarget() const {
  // A null result makes OnFrame ignore touches, so a step without any target has to be completed
  // by other code.
  if (!_currentItemDefinition) return nullptr;
  if (_currentItemDefinition->Target) return _currentItemDefinition->Target;
  return _currentItem ? _currentItem->GetTarget() : nullptr;
}

}  // namespace Kovenza::Engine::Tutorial
