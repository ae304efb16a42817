#pragma once

#include <memory>
#include <string>

#include "runtime/graphics/Picture.h"
#include "runtime/host/EdgeSmoothing.h"

namespace Runtime {

class Application;

/// There is nothing to show a window on, or nothing to draw with.
class DisplayError : public Error {
 public:
  using Error::Error;
};

/// What it took to draw a frame, shadows included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Shows the running application, which must outlive it, and feeds it input.
class Window {
 public:
  /// Opens on the display at the size of the `Screen`, which from then on follows the window.
  explicit Window(const std::string& title);
  /// Needs no display and is never seen: for screenshots, tests and benchmarks.
  static Window CreateOffscreen(EdgeSmoothing smoothing = EdgeSmoothing::Chosen);
  ~Window();

  /// Hands the waiting events to the input queue, and pauses the application while the window is
  /// minimised or in the background. False once the window is closed.
  bool HandleEvents(Application& application);

  /// Draws the application as it is now and shows that.
  void Present();
  /// Draws the application as it is now and reads that back.
  Picture Capture();

  /// Of the frame drawn last.
  DrawStats GetStats() const { return _stats; }
  /// Of the display, in frames per second.
  int GetRefreshRate() const;

 private:
  struct Parts;

  Window(const std::string& title, bool isOffscreen, EdgeSmoothing smoothing);

  void UpdateScreen();
  void Draw();

  std::unique_ptr<Parts> _parts;
  DrawStats _stats;
};

}  // namespace Runtime
