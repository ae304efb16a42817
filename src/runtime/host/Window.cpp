/*
 * Owns the SDL window, its OpenGL ES context and the painter, and connects them to the
 * application. `HandleEvents` refreshes the `Screen`, then sorts the waiting events into quitting,
 * pausing and input. `Present` and `Capture` both go through `Draw`, which builds a frame and
 * paints it at the size of the `Screen`; one then shows it and the other reads it back. Setting up
 * in the wrong order fails, so `Parts` fixes the order by that of its members.
 */
#include "runtime/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "runtime/Application.h"
#include "runtime/core/Screen.h"
#include "runtime/graphics/FrameBuilder.h"
#include "runtime/graphics/Texture.h"
#include "runtime/host/SdlInput.h"
#include "runtime/host/gl/FramePainter.h"
#include "runtime/input/InputSystem.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Runtime {
namespace {

constexpr int MinSidePoints = 160;
constexpr int UsualRefreshRate = 60;

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using GlContextPtr = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

#if __has_feature(address_sanitizer)
// The GL driver keeps some of what it allocates for a window, a context and its first draws, and
// is unloaded before the leak check at exit could name it.
using DriverAllocations = __lsan::ScopedDisabler;
#else
// Stands in for the leak checker's scope, so that the places that declare one compile in either
// build.
struct DriverAllocations {};
#endif

/// SDL's video subsystem.
class Video {
 public:
  explicit Video(bool isOffscreen) {
    // The input system makes a finger of the mouse itself, and must not get either twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise turn SIGINT and SIGTERM into quit events of its own; `RunGame` handles
    // these signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // The override priority wins over a driver named in the environment.
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Hints belong to the whole process, so without this a window opened later would be offscreen
    // too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isStarted) throw DisplayError("Cannot use the display: {}", SDL_GetError());

    // Without a display SDL falls back to one of these and says nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isOffscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
      // A constructor that throws gets no destructor call, so the subsystem is shut down by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw DisplayError("There is no display to open a window on; use --headless to run without");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The size of the `Screen`, shrunk in proportion when the desktop is not that high.
Vec2 ChooseSize(bool isOffscreen) {
  constexpr float MaxDesktopShare = 0.95f;
  const Vec2 size = Screen::Current().GetSize();
  SDL_Rect desktop;
  if (isOffscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= size.y)
    return size;
  // A `Screen` of 1000 x 2000 on a desktop 1000 high is scaled by 1000 * 0.95 / 2000 = 0.475, to
  // 475 x 950. Just the height is compared, and the rest of the desktop is left as a margin.
  return size * (desktop.h * MaxDesktopShare / size.y);
}

WindowPtr OpenWindow(const std::string& title, bool isOffscreen) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The window itself asks for no depth: `FramePainter` binds a scene target of its own before it
  // draws with the depth test.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Vec2 size = ChooseSize(isOffscreen);
  WindowPtr window(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      SDL_DestroyWindow);
  if (!window) throw DisplayError("Cannot open a window: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), MinSidePoints, MinSidePoints);
  return window;
}

GlContextPtr CreateGlContext(SDL_Window* window) {
  GlContextPtr context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) throw DisplayError("Cannot draw with OpenGL ES 3.0: {}", SDL_GetError());
  // A frame that misses the display's refresh is shown at once, not a whole refresh later, where
  // the driver can; elsewhere each frame waits for the refresh.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  return context;
}

/// Whether the event sends the application to the background or brings it back.
std::optional<bool> FindPauseChange(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) return false;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back straight to maximised, so this ends the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return false;
    // Leaves the pause as it is. Losing the focus ends up here: it becomes an input event but does
    // not pause.
    default:
      return std::nullopt;
  }
}

}  // namespace

// Members are built in this order and destroyed in reverse. The window needs the video subsystem,
// the context needs the window, and the painter calls OpenGL in its constructor and destructor, so
// the context has to be there for both.
struct Window::Parts {
  Parts(const std::string& title, bool isOffscreen, EdgeSmoothing smoothing)
      : video(isOffscreen),
        window(OpenWindow(title, isOffscreen)),
        context(CreateGlContext(window.get())),
        painter(smoothing) {}

  Video video;
  WindowPtr window;
  GlContextPtr context;
  FramePainter painter;
  FrameBuilder builder;
};

Window::Window(const std::string& title) : Window(title, false, EdgeSmoothing::Chosen) {}

Window::Window(const std::string& title, bool isOffscreen, EdgeSmoothing smoothing) {
  {
    [[maybe_unused]] const DriverAllocations driverAllocations;
    _parts = std::make_unique<Parts>(title, isOffscreen, smoothing);
  }
  UpdateScreen();
}

// The braces build the window directly in the caller's variable; `Window` can be neither copied
// nor moved.
Window Window::CreateOffscreen(EdgeSmoothing smoothing) { return {"", true, smoothing}; }

// Defined here because `Parts` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Window::~Window() = default;

bool Window::HandleEvents(Application& application) {
  SDL_PumpEvents();
  // Pumping first lets SDL take in a resize, so that the positions of the events below are
  // converted with the current size.
  UpdateScreen();
  glm::ivec2 points;
  SDL_GetWindowSize(_parts->window.get(), &points.x, &points.y);

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
    // One event can do both: going to the background pauses the application and also reaches the
    // input queue as a lost focus.
    if (const auto isPaused = FindPauseChange(event)) application.SetPaused(*isPaused);
    if (const auto input = ToInputEvent(event, Vec2(points), Screen::Current().GetSize())) {
      InputSystem::Current().Push(*input);
    }
  }
  return true;
}

void Window::Present() {
  Draw();
  SDL_GL_SwapWindow(_parts->window.get());
}

Picture Window::Capture() {
  Draw();
  // Read before any swap, after which the contents of the back buffer are undefined.
  return _parts->painter.ReadPixels();
}

int Window::GetRefreshRate() const {
  SDL_DisplayMode mode;
  const bool isKnown =
      SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_parts->window.get()), &mode) == 0;
  // SDL reports a rate of 0 when the display does not tell it.
  return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::UpdateScreen() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_parts->window.get(), &width, &height);
  // At least 1 x 1, so that a window without an area does not lead to a division by 0 or an empty
  // picture.
  Screen::Current() = {std::max(width, 1), std::max(height, 1)};
}

void Window::Draw() {
  const Frame& frame = _parts->builder.Build();
  const Screen& screen = Screen::Current();
  [[maybe_unused]] const DriverAllocations driverAllocations;
  _stats = {
      .drawCalls = _parts->painter.Paint(frame, screen.width, screen.height),
      .triangles = static_cast<int>(frame.indexes.size() + frame.overlay.vertices.size()) / 3};
}

}  // namespace Runtime
