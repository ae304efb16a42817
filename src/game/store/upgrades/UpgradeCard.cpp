/*
 * Switches an upgrade card between its affordable, unaffordable and sold-out looks. The two
 * setters keep one flag each and act only on a change, and `FadeTag` works out the tag's opacity
 * from both flags.
 */
#include "game/store/upgrades/UpgradeCard.h"

#include <utility>

#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/Image.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;

void UpgradeCard::Describe(TypeBuilder<UpgradeCard>& type) {
  type.Field("button", &UpgradeCard::button)
      .Field("tag", &UpgradeCard::tag)
      .Field("coin", &UpgradeCard::coin)
      .Field("price", &UpgradeCard::price)
      .Field("soldOutColor", &UpgradeCard::soldOutColor)
      .Field("soldOutBottomColor", &UpgradeCard::soldOutBottomColor)
      .Field("tagGroup", &UpgradeCard::tagGroup)
      .Field("unaffordableAlpha", &UpgradeCard::unaffordableAlpha)
      .Range(0, 1);
}

void UpgradeCard::SetAffordable(bool isAffordable) {
  if (isAffordable == _isAffordable) return;
  _isAffordable = isAffordable;
  FadeTag();
}

void UpgradeCard::FadeTag() {
  // A sold-out tag shows in full: there is nothing left to save up for.
  if (tagGroup) tagGroup->SetAlpha(_isSoldOut || _isAffordable ? 1 : unaffordableAlpha);
}

void UpgradeCard::SetSoldOut(bool isSoldOut) {
  // The steps below swap and save state, so they must run once per change. A second sold-out call
  // would move the price back and save the sold-out colors as the normal ones.
  if (isSoldOut == _isSoldOut) return;
  _isSoldOut = isSoldOut;
  if (button) button->isInteractable = !isSoldOut;
  FadeTag();
  if (coin) coin->SetActive(!isSoldOut);
  if (price) {
    // The middle and the place beside the coin trade over.
    Vec3 place = price->GetLocalPosition();
    // If the price sits at 30 and `_priceX` is 0, selling out puts it at 0 and keeps 30 for the
    // way back.
    std::swap(place.x, _priceX);
    price->SetLocalPosition(place);
  }
  // Only the colors need the tag, so a card without one still gets the changes above.
  if (!tag) return;
  if (isSoldOut) {
    _tagColor = tag->color;
    _tagBottomColor = tag->bottomColor;
    tag->color = soldOutColor;
    tag->bottomColor = soldOutBottomColor;
  } else {
    tag->color = _tagColor;
    tag->bottomColor = _tagBottomColor;
  }
}

}  // namespace Kovenza::Casaloft::Engine
