#include "runtime/core/Files.h"
#include "runtime/graphics/Picture.h"
#include "support/Process.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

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
               {"xvfb-run -a -s '-screen 0 1280x1024x24' casaloft --gizmos", true}};
  for (const auto& [command, showsGizmo] : cases) {
    SCOPED_TRACE(command);
    const TemporaryFolder data;
    const auto result = RunCommand(
        fmt::format("cd {} && {} --seconds 0.1 --content {} --data-dir . --screenshot shot.png",
                    data.GetPath().string(), command, content.GetPath().string()));
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Picture shot = Picture::Decode(Files::Read(data.GetPath() / "shot.png"));
    EXPECT_EQ(shot.GetPixel(539, 959), Pixel::Of(Colors::Blue));
    EXPECT_EQ(shot.GetPixel(270, 480).g > 100, showsGizmo);
  }
}

}  // namespace
}  // namespace Testing
