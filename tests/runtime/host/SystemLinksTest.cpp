#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "runtime/core/Files.h"
#include "runtime/host/SystemLinks.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

/// Puts a stand-in for the desktop's opener first on the search path. It writes how many
/// arguments it got, and the first, into a pipe that the test reads with a time limit.
class StandInOpener {
 public:
  StandInOpener() : _oldPath(std::getenv("PATH")) {
    const auto pipe = _folder.GetPath() / "heard";
    const auto opener = _folder.GetPath() / "xdg-open";
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Files::Replace(opener,
                   fmt::format("#!/bin/sh\nprintf '%s %s' \"$#\" \"$1\" > '{}'\n", pipe.string()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    _pipe = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    setenv("PATH", (_folder.GetPath().string() + ":" + _oldPath).c_str(), 1);
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;
  ~StandInOpener() {
    setenv("PATH", _oldPath.c_str(), 1);
    close(_pipe);
  }

  /// What the opener wrote, or nothing after ten seconds.
  std::string Hear() const {
    std::string heard;
    pollfd waiting{.fd = _pipe, .events = POLLIN};
    while (poll(&waiting, 1, 10'000) > 0 && (waiting.revents & POLLIN)) {
      char block[256];
      const ssize_t count = read(_pipe, block, sizeof block);
      if (count <= 0) break;
      heard.append(block, count);
    }
    return heard;
  }

 private:
  TemporaryFolder _folder;
  std::string _oldPath;
  int _pipe = -1;
};

TEST(SystemLinks, ReachTheOpenerWholeAsOneArgument) {
  const StandInOpener opener;
  const std::string link = "mailto:shop@example.com?subject=[Feedback] 'Casaloft' v1; $(id) & `id`";
  OpenWithSystem(link);
  EXPECT_EQ(opener.Hear(), "1 " + link);
}

}  // namespace
}  // namespace Testing
