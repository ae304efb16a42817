#pragma once

#include <optional>

#include "runtime/scene/Component.h"

namespace Runtime {
class Button;
class CanvasGroup;
class Image;
}  // namespace Runtime

namespace Kovenza::Casaloft::Engine {

/// One purchase on the upgrade panel. Once there is nothing more to buy, its button stops taking
/// touches, its price tag takes the sold-out colours, and the coin beside the price goes while the
/// price moves to the middle of the tag. While the money falls short of the price, the tag fades.
class UpgradeCard : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeCard>& type);

  bool IsSoldOut() const { return _isSoldOut; }
  void SetSoldOut(bool isSoldOut);
  bool IsAffordable() const { return _isAffordable; }
  void SetAffordable(bool isAffordable);

 private:
  Runtime::Ref<Runtime::Button> button;
  Runtime::Ref<Runtime::Image> tag;
  Runtime::Ref<Runtime::SceneObject> coin;
  Runtime::Ref<Runtime::Transform> price;
  Runtime::Color soldOutColor{0.62f, 0.64f, 0.7f, 1};
  std::optional<Runtime::Color> soldOutBottomColor;
  /// Fades the whole tag, coin and price with it.
  Runtime::Ref<Runtime::CanvasGroup> tagGroup;
  float unaffordableAlpha = 0.5f;

  void FadeTag();

  bool _isSoldOut = false;
  bool _isAffordable = true;
  /// The tag's own colours, kept while it is sold out.
  Runtime::Color _tagColor;
  std::optional<Runtime::Color> _tagBottomColor;
  /// Where the price is not: first the middle of the tag.
  float _priceX = 0;
};

}  // namespace Kovenza::Casaloft::Engine
