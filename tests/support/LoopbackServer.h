#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

class TestApp;

/// Runs frames in which no game time passes until `condition` holds, for however long the network
/// really takes. False when it is plain that it never will.
[[nodiscard]] bool AwaitNetwork(TestApp& app, const std::function<bool()>& condition);

/// A real HTTP server on a free port of the loopback interface. Unknown paths answer 404.
class LoopbackServer {
 public:
  enum class Manner {
    Prompt,
    Held,    ///< Answers only after `Release`.
    CutOff,  ///< Hangs up half way through the body.
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers{};
    Manner manner = Manner::Prompt;
  };

  /// A `SelfSigned` server speaks HTTPS with a certificate that nobody vouches for.
  enum class Security { None, SelfSigned };

  explicit LoopbackServer(Security security = Security::None);
  ~LoopbackServer();

  /// As "http://127.0.0.1:port" followed by `path`.
  std::string GetUrl(const std::string& path = "") const;

  /// What `path`, with any query, answers from now on.
  void Serve(const std::string& path, Reply reply);

  /// Lets every held reply go, now and later.
  void Release();

  /// The path and query of each request so far.
  std::vector<std::string> GetRequests() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace Testing
