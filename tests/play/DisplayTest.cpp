/*
 * Runs the built casaloft program through shell commands and judges it by its exit code, its
 * output and the screenshot it writes. The picture tests put a small project into one temporary
 * folder and let the program save into another. The screenshot is then decoded and looked at in a
 * few chosen pixels. Both folders must outlive the command and the reading of the picture.
 */
#include <algorithm>
#include <cstdlib>

#include "runtime/core/Files.h"
#include "runtime/graphics/Picture.h"
#include "support/Process.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

// Put before a command, it drops the variables that lead to an X or Wayland server.
// XDG_RUNTIME_DIR goes too, because a Wayland client without WAYLAND_DISPLAY still tries the
// default socket in that folder.
constexpr std::string_view NoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR";

TEST(Display, WithoutOneTheGameSaysSoRatherThanRunUnseen) {
  const TemporaryFolder data;
  const auto result = RunCommand(
      fmt::format("{} casaloft --seconds 1 --data-dir {}", NoDisplay, data.GetPath().string()));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, testing::HasSubstr("--headless"));
}

TEST(Display, AScreenshotShowsTheLastFrameWithOrWithoutAWindow) {
  const TemporaryFolder content;
  Files::Replace(content.GetPath() / "project.json", R"({"name": "Shot", "scenes": ["Only"]})");
  Files::Replace(content.GetPath() / "Only.scene.json", R"({"objects": [
      {"components": {"Camera": {"backgroundColor": "#0000FF"}}},
      {"position": [0, 0, 5], "components": {
        "KovSphereGizmosDrawer": {"radius": 1, "isWireframe": false}}}]})");

  const struct {
    std::string command;
    bool showsGizmo;
  } cases[] = {{fmt::format("{} casaloft --headless", NoDisplay), false},
               {fmt::format("{} casaloft --headless --gizmos", NoDisplay), true},
               {"xvfb-run -a -n 140 -s '-screen 0 1280x1024x24' casaloft --gizmos", true}};
  for (const auto& [command, showsGizmo] : cases) {
    SCOPED_TRACE(command);
    const TemporaryFolder data;
    // The command moves into the data folder first, so the relative names after it, shot.png
    // included, land there.
    const auto result = RunCommand(
        fmt::format("cd {} && {} --seconds 0.1 --content {} --data-dir . --screenshot shot.png",
                    data.GetPath().string(), command, content.GetPath().string()));
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Picture shot = Picture::Decode(Files::Read(data.GetPath() / "shot.png"));
    EXPECT_EQ(shot.GetPixel(539, 959), Pixel::Of(Colors::Blue));
    // The sphere lies over the middle of the picture. The blue background has no green at all, so
    // a green value over 100 tells the gizmo from it.
    EXPECT_EQ(shot.GetPixel(270, 480).g > 100, showsGizmo);
  }
}

TEST(Display, BlendsATranslucentCoverAlikeAllOverTheScreen) {
  const TemporaryFolder content, data;
  Files::Replace(content.GetPath() / "project.json", R"({"name": "Shade", "scenes": ["Only"]})");
  Files::Replace(content.GetPath() / "Only.scene.json", R"({"objects": [
      {"components": {"Camera": {"backgroundColor": "#9ED8F5"}}},
      {"components": {"Canvas": {}}, "children": [{"components": {
        "CanvasRect": {"anchorMin": 0, "anchorMax": 1}, "Image": {"color": "#1D2440A0"}}}]}]})");
  const auto result = RunCommand(fmt::format(
      "cd {} && {} casaloft --headless --seconds 0.1 --content {} --data-dir . --screenshot s.png",
      data.GetPath().string(), NoDisplay, content.GetPath().string()));
  ASSERT_EQ(result.exitCode, 0) << result.output;

  // The software driver may round a tile that a triangle covers whole one level differently.
  const Picture shot = Picture::Decode(Files::Read(data.GetPath() / "s.png"));
  const Pixel corner = shot.GetPixel(10, 10);
  for (const auto [x, y] : {std::pair{100, 300}, {270, 480}, {500, 900}}) {
    const Pixel pixel = shot.GetPixel(x, y);
    // Takes the largest difference of the three channels: a pixel off by 1 in two of them passes,
    // one off by 2 in a single channel fails.
    EXPECT_LE(std::max({std::abs(pixel.r - corner.r), std::abs(pixel.g - corner.g),
                        std::abs(pixel.b - corner.b)}),
              1)
        << x << ", " << y;
  }
}

}  // namespace
}  // namespace Testing
