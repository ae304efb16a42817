#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Application.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/Find.h"

namespace Testing {

inline constexpr float FrameSeconds = 1.0f / 60;

/// A folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& GetPath() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Content files as pairs of a path and its text.
using ContentFiles = std::vector<std::pair<std::string, std::string>>;

struct TestSetup {
  /// Such as `RegisterGame`. Classes that a test only adds in code need no registering.
  std::function<void(Runtime::TypeRegistry&)> registerTypes;
  /// Without a "project.json" among them, the build list is the scene files in the order given.
  ContentFiles files;
  /// Installed content to run instead, such as "casaloft".
  std::string installedContent;
  std::uint64_t seed = 1;
};

/// The real application on a temporary data folder and a simulated clock. It is started, and has
/// run its first frame, once constructed. An error in the log that the test does not take fails it.
class TestApp {
 public:
  explicit TestApp(TestSetup setup = {});
  ~TestApp();

  void Step(int frames = 1);
  void RunFor(double seconds);
  /// Steps until `condition` holds; false when `maxSeconds` pass first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

  /// Quits cleanly. The data folder stays, to be inspected or damaged before the next `Start`.
  void Quit() { _application.reset(); }
  void Start();
  void Restart() {
    Quit();
    Start();
  }

  Runtime::Application& GetApplication() { return *_application; }
  const std::filesystem::path& GetDataFolder() const { return _data.GetPath(); }

  /// A `T` on a new scene object.
  template <class T>
  Runtime::Ref<T> Add(std::string name = "Object") {
    return Runtime::SceneObject::Create(std::move(name))->AddComponent<T>();
  }

  /// The first object of this name, active or not, or its `T`. Throws when there is none.
  Runtime::SceneObject& Get(std::string_view name);
  template <class T>
  T& Get(std::string_view name) {
    return *Get(name).GetComponent<T>();
  }

  /// The lines of one level logged since they were last taken. Only the latest are kept.
  std::vector<std::string> TakeLog(Runtime::LogLevel level);
  std::vector<std::string> TakeErrors() { return TakeLog(Runtime::LogLevel::Error); }

 private:
  TestSetup _setup;
  TemporaryFolder _content;
  TemporaryFolder _data;
  std::mutex _logMutex;
  std::array<std::vector<std::string>, 4> _log;
  std::optional<Runtime::Application> _application;
};

/// Matches a `Vec2` or `Vec3` within `tolerance` of `expected`.
testing::Matcher<Runtime::Vec2> IsNear(Runtime::Vec2 expected, float tolerance = 1e-3f);
testing::Matcher<Runtime::Vec3> IsNear(Runtime::Vec3 expected, float tolerance = 1e-3f);

}  // namespace Testing

namespace glm {
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
}  // namespace glm
