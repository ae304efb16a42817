/*
 * Writes the stored level number into a label each time it is shown and, if `DurationToHide` is
 * above zero, schedules its own `Hide`. `_pendingHide` holds that timer, which a further timed
 * `Show` replaces and `Hide` stops.
 */
#include "hypercasual/views/KhcFakeLevelIndexTextView.h"

#include "hypercasual/records/KhcRecords.h"
#include "runtime/async/Timers.h"
#include "runtime/canvas/Label.h"

namespace Kovenza::HyperCasual::Engine::Views {

void KhcFakeLevelIndexTextView::Describe(Runtime::TypeBuilder<KhcFakeLevelIndexTextView>& type) {
  type.Base<KhcBaseView>()
      .Field("TextFormat", &KhcFakeLevelIndexTextView::TextFormat)
      .Field("DurationToHide", &KhcFakeLevelIndexTextView::DurationToHide)
      .Field("FakeLevelIndexText", &KhcFakeLevelIndexTextView::FakeLevelIndexText);
}

void KhcFakeLevelIndexTextView::Show() {
  // The index is widened before one is added, so 2147483647 gives 2147483648 instead of
  // overflowing. `TextFormat` is known only at run time, hence `fmt::runtime`, and a malformed
  // format throws here.
  SetText(fmt::format(fmt::runtime(TextFormat), std::int64_t{GetFakeLevelIndex()} + 1));
  KhcBaseView::Show();
  if (DurationToHide <= 0) return;
  _pendingHide.Stop();
  _pendingHide = Runtime::After<&KhcFakeLevelIndexTextView::Hide>(this, DurationToHide);
}

void KhcFakeLevelIndexTextView::Hide() {
  KhcBaseView::Hide();
  _pendingHide.Stop();
}

void KhcFakeLevelIndexTextView::SetText(std::string text) {
  FakeLevelIndexText->text = std::move(text);
}

int KhcFakeLevelIndexTextView::GetFakeLevelIndex() const {
  return KhcLevelInfoEntity::ReadStored().value_or(KhcLevelInfoEntity()).FakeLevelIndex;
}

}  // namespace Kovenza::HyperCasual::Engine::Views
