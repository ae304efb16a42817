/*
 * Runs the application inside the test, on temporary folders and a fixed time step. The
 * constructor writes the content once, and `Start` builds the application from the kept setup, so
 * a restart sees the same content and the data that the last run left. Log lines are sorted by
 * level behind a mutex and outlive a restart, until they are taken or crowded out.
 */
#include "support/TestApp.h"

#include <fmt/ranges.h>

#include <cmath>
#include <cstdlib>

#include "runtime/core/Files.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LogLinesKept = 1000;

void WriteContent(const fs::path& folder, const ContentFiles& files) {
  constexpr std::string_view SceneSuffix = ".scene.json";
  std::vector<std::string> scenes;
  for (const auto& [path, text] : files) {
    Runtime::Files::Replace(folder / path, text);
    if (path.ends_with(SceneSuffix))
      scenes.push_back(path.substr(0, path.size() - SceneSuffix.size()));
  }
  // True also when the loop above has just written the test's own project file, which therefore
  // wins.
  if (fs::exists(folder / "project.json")) return;
  // The list of names is formatted as quoted strings in brackets, which is valid JSON:
  // "Main.scene.json" becomes ["Main"].
  Runtime::Files::Replace(
      folder / "project.json",
      fmt::format(
          R"({{"name": "Test", "version": "1.0.0", "identifier": "test.game", "scenes": {}}})",
          scenes));
}

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
  return glm::distance(arg, expected) <= tolerance;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  // `mkdtemp` overwrites the X's in place, so it needs a string that it may change.
  std::string pattern = fs::temp_directory_path() / "casaloft-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Runtime::Error("Cannot make a temporary folder");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

TestApp::TestApp(TestSetup setup) : _setup(std::move(setup)) {
  WriteContent(_content.GetPath(), _setup.files);
  Start();
}

TestApp::~TestApp() {
  // Quitting first lets errors logged during shutdown count as well.
  Quit();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
}

void TestApp::Start() {
  const auto keepLine = [this](Runtime::LogLevel level, std::string_view text) {
    const std::lock_guard lock(_logMutex);
    std::vector<std::string>& lines = _log[static_cast<int>(level)];
    // Drops the oldest half in one go at 2000 lines, so the latest 1000 at least are there and not
    // every new line shifts the rest.
    if (lines.size() == 2 * LogLinesKept) lines.erase(lines.begin(), lines.begin() + LogLinesKept);
    lines.emplace_back(text);
  };
  _application.emplace(Runtime::ApplicationOptions{
      .contentFolder = _setup.installedContent.empty()
                           ? _content.GetPath()
                           : Runtime::Files::GetInstalledFolder(_setup.installedContent),
      .dataFolder = _data.GetPath(),
      .registerTypes = _setup.registerTypes,
      .seed = _setup.seed,
      .log = {.listener = keepLine},
  });
  Step();
}

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) _application->Step(FrameSeconds);
}

void TestApp::RunFor(double seconds) {
  // Rounded because `FrameSeconds` is a float slightly above a sixtieth: half a second divides to
  // just under 30 frames, and truncating would run 29.
  Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  // The condition is tested before each step and once more after the last, so a limit of 0 still
  // tests it once.
  for (long frames = std::lround(maxSeconds / FrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Runtime::SceneObject& TestApp::Get(std::string_view name) {
  const auto object = Runtime::FindObject(name, Runtime::Inactive::Include);
  if (!object) throw Runtime::Error("There is no object '{}'", name);
  return *object;
}

std::vector<std::string> TestApp::TakeLog(Runtime::LogLevel level) {
  const std::lock_guard lock(_logMutex);
  return std::exchange(_log[static_cast<int>(level)], {});
}

testing::Matcher<Runtime::Vec2> IsNear(Runtime::Vec2 expected, float tolerance) {
  return IsWithin(expected, tolerance);
}

testing::Matcher<Runtime::Vec3> IsNear(Runtime::Vec3 expected, float tolerance) {
  return IsWithin(expected, tolerance);
}

}  // namespace Testing

// Declared in the vector's own namespace, where GoogleTest finds it by argument-dependent lookup.
void glm::PrintTo(const vec2& value, std::ostream* out) {
  *out << fmt::format("({}, {})", value.x, value.y);
}

void glm::PrintTo(const vec3& value, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
