/*
 * Writes an image's fill to a label as a percentage, and does so again only when the fill changes.
 */
#include "ui/views/KovImagePercentView.h"

#include "runtime/canvas/Image.h"
#include "runtime/canvas/Label.h"

namespace Kovenza::Engine::Presentation::View {

void KovImagePercentView::Describe(Runtime::TypeBuilder<KovImagePercentView>& type) {
  type.Field("format", &KovImagePercentView::_format)
      .Field("text", &KovImagePercentView::_text)
      .Field("image", &KovImagePercentView::_image);
}

void KovImagePercentView::OnFrame() {
  const float fillAmount = _image->GetFillAmount();
  if (fillAmount == _previousFillAmount) return;
  // The format can come from content, so it is parsed at run time. A fill of 0.456 shows as 45.
  _text->text = fmt::format(fmt::runtime(_format), Runtime::SaturateToInt(fillAmount * 100));
  _previousFillAmount = fillAmount;
}

}  // namespace Kovenza::Engine::Presentation::View
