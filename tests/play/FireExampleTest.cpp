/*
 * Runs the fire example twice on one data folder, so that the second run finds the grid file the
 * first one wrote.
 */
#include "support/Process.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

TEST(FireExample, BurnsHeadlessFromABuiltGridAndThenFromTheStoredOne) {
  const TemporaryFolder data;
  const auto run = [&](std::string_view flags) {
    const ProcessResult result =
        RunCommand(fmt::format("example-fire --headless --seconds 20 --seed 1 --data-dir {} {}",
                               data.GetPath().string(), flags));
    EXPECT_EQ(result.exitCode, 0);
    return result.output;
  };

  EXPECT_EQ(run(""), "");
  const std::filesystem::path gridFile = data.GetPath() / "Data/GridInfos/Hut.json";
  const auto written = last_write_time(gridFile);

  EXPECT_THAT(run("--verbose"), testing::HasSubstr("Damage: "));
  // An unchanged write time shows that the second run did not write the grid again.
  EXPECT_EQ(last_write_time(gridFile), written);
}

}  // namespace
}  // namespace Testing
