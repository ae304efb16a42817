/*
 * Pays the income variable as soon as an item lands, then shows the value on a pooled label that
 * rises and drifts sideways. The label returns to its pool when the movement ends. The camera is
 * fetched once at the start, and its position at the moment of the sale sets the label's
 * direction.
 */
#include "game/kit/selling/PickableSellerFloatingText.h"

#include "runtime/core/Random.h"
#include "runtime/graphics/Camera.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard::Pickables {

using namespace Runtime;

namespace {

/// Looking at a point this far down the camera's axis all but squares a label with the screen.
constexpr float FacingDistance = 500;

}  // namespace

void PickableSellerFloatingText::Describe(TypeBuilder<PickableSellerFloatingText>& type) {
  using Self = PickableSellerFloatingText;
  type.Base<PickableSellerBase>()
      .Field("_incomeResource", &Self::_incomeResource)
      .Field("_textPooler", &Self::_textPooler)
      .Field("_feedbackXRandomRange", &Self::_feedbackXRandomRange)
      .Field("_feedbackUpMovementDistance", &Self::_feedbackUpMovementDistance)
      .Field("_feedbackShownDuration", &Self::_feedbackShownDuration);
}

void PickableSellerFloatingText::OnStart() { _camera = Camera::GetMain(); }

void PickableSellerFloatingText::OnJump(Pickable& pickable) {
  // Read before the release, since the item belongs to its pool again afterwards.
  const int value = pickable.GetSellValue();
  pickable.ReleasePool();
  _incomeResource->Add(value);
  ShowValue(value);
}

void PickableSellerFloatingText::ShowValue(int value) {
  const Transform& eye = _camera->GetTransform();
  const Ref<WorldText> label = _textPooler->TakeFromPool();
  label->text = std::to_string(value);
  label->GetTransform().SetPosition(GetTransform().GetPosition() + Axis::Up);
  // The target lies ahead of the camera, so the label faces along the view instead of back at the
  // eye. A label 5 units off the axis is turned by only about half a degree.
  label->GetTransform().LookAt(eye.GetPosition() + eye.GetForward() * FacingDistance);

  // A range of 0.5 gives a drift from -0.5 to 0.5, measured along the seller's right side and not
  // the screen's.
  const float drift = Random::Current().Range(-_feedbackXRandomRange, _feedbackXRandomRange);
  const Vec3 rise = Axis::Up * _feedbackUpMovementDistance + GetTransform().GetRight() * drift;
  // The callback holds the pool and the label itself, so it needs nothing from the seller when it
  // runs.
  Tweens::MoveBy(label->GetTransform(), rise, _feedbackShownDuration)
      .OnComplete([pool = _textPooler, label] { pool->PutBackToPool(*label); });
}

}  // namespace Stackyard::Pickables
