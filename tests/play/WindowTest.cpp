#include "runtime/core/Files.h"
#include "runtime/graphics/Picture.h"
#include "support/Process.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

/// The shop in a real window on a virtual screen, dragged with the mouse from the window's middle
/// by `pixels` downwards for two seconds once it shows. Gives the last frame.
Picture DragInWindow(const std::filesystem::path& data, int pixels) {
  const std::string script = fmt::format(
      "casaloft --seconds 6 --data-dir {0} --screenshot {0}/shot.png & game=$!; "
      "until window=$(xdotool search --name Casaloft 2>/dev/null | head -1) && [ -n \"$window\" ]; "
      "do kill -0 $game || exit 1; sleep 0.1; done; sleep 1; "
      "xdotool mousemove --window $window 270 480 mousedown 1; "
      "for step in 1 2 3 4 5; do xdotool mousemove --window $window 270 $((480 + step * {1} / 5)); "
      "sleep 0.05; done; sleep 2; xdotool mouseup 1; wait $game",
      data.string(), pixels);
  const ProcessResult result =
      RunCommand("xvfb-run -a -n 120 -s '-screen 0 540x960x24' sh -c '" + script + "'");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return Picture::Decode(Files::Read(data / "shot.png"));
}

TEST(Window, DraggingTheMouseWalksThePlayerAndTheViewFollows) {
  if (RunCommand("command -v xvfb-run && command -v xdotool").exitCode != 0) {
    GTEST_SKIP() << "xvfb-run and xdotool are needed to drive a real window";
  }
  const TemporaryFolder still, dragged;
  const Picture before = DragInWindow(still.GetPath(), 0);
  const Picture after = DragInWindow(dragged.GetPath(), 40);
  ASSERT_EQ(before.width, after.width);
  ASSERT_EQ(before.height, after.height);

  // Standing still, only the customers and the joystick change; walking moves the whole view.
  int changed = 0;
  for (int y = 0; y < before.height; y += 4) {
    for (int x = 0; x < before.width; x += 4) {
      const Pixel a = before.GetPixel(x, y), b = after.GetPixel(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++changed;
    }
  }
  const int sampled = (before.width / 4) * (before.height / 4);
  EXPECT_GT(changed, sampled / 4) << changed << " of " << sampled;
}

}  // namespace
}  // namespace Testing
