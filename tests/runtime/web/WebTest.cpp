/*
 * Sends requests to a server on this machine and checks results, errors and timing. Requests are
 * tasks that make progress only while the app runs, so tests start one and then step the app until
 * it is done or the wait fails. The server can hold an answer back or cut it off, which makes slow
 * and broken connections repeatable. Serving a path again replaces its reply.
 */
#include "runtime/graphics/Texture.h"
#include "runtime/web/Web.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using Testing::LoopbackServer;
using Manner = LoopbackServer::Manner;

template <class Response>
Task<> Keep(Task<Response> request, std::optional<Response>* response) {
  *response = co_await request;
}

class WebTest : public testing::Test {
 protected:
  template <class Response>
  Response Finish(Task<Response> request) {
    std::optional<Response> response;
    Routine routine = StartTask(nullptr, Keep(std::move(request), &response));
    EXPECT_TRUE(AwaitNetwork(app, [&] { return !routine.IsRunning(); }));
    // If the wait ran out, the routine could still write to the local response after this function
    // has returned. Stopping it first rules that out, and value() then throws because nothing
    // arrived.
    routine.Stop();
    return response.value();
  }

  static LoopbackServer::Reply RedirectTo(std::string url) {
    return {.status = 302, .headers = {{"Location", std::move(url)}}};
  }

  // Declared before the app, the server outlives it, so requests still open at the end never lose
  // their server first.
  LoopbackServer server;
  Testing::TestApp app;
};

TEST_F(WebTest, FramesAndOtherRequestsGoOnWhileAServerIsSlow) {
  server.Serve("/slow", {.body = "at last", .manner = Manner::Held});
  server.Serve("/moved", RedirectTo("/quick"));
  server.Serve("/quick", {"at once"});

  std::optional<WebResponse> slow;
  StartTask(nullptr, Keep(Web::Get(server.GetUrl("/slow")), &slow));
  EXPECT_EQ(Finish(Web::Get(server.GetUrl("/moved"))).body, "at once");
  // The held request was started first, so the other one finishing, even after a redirect, shows
  // that they do not queue up.
  EXPECT_FALSE(slow);

  server.Release();
  ASSERT_TRUE(AwaitNetwork(app, [&] { return slow.has_value(); }));
  EXPECT_EQ(slow->body, "at last");
}

TEST_F(WebTest, TellsTheKindsOfFailureApart) {
  using enum WebResult;
  // The limit itself is still accepted: 100,000 bytes succeed and 100,001 fail.
  constexpr std::size_t MaxBytes = 100'000;
  const struct {
    const char* name;
    LoopbackServer::Reply reply;
    WebResult result;
  } cases[] = {
      {"just fits", {std::string(MaxBytes, 'x')}, Success},
      {"too large", {std::string(MaxBytes + 1, 'x')}, DataProcessingError},
      {"bad compression", {"plain", 200, {{"Content-Encoding", "gzip"}}}, DataProcessingError},
      {"server error", {"oops", 500}, ProtocolError},
      {"cut off", {.body = "half of this", .manner = Manner::CutOff}, ConnectionError},
      {"endless redirect", RedirectTo("/page"), ConnectionError},
  };
  for (const auto& [name, reply, result] : cases) {
    SCOPED_TRACE(name);
    // The redirect case leads back to this same path, so following it would never end.
    server.Serve("/page", reply);
    const WebResponse response =
        Finish(Web::Get(server.GetUrl("/page"), {.maxBodyBytes = MaxBytes}));
    EXPECT_EQ(response.result, result);
    EXPECT_EQ(response.error.empty(), result == Success);
    // A failed request hands out no body, not even the text that came with status 500.
    EXPECT_EQ(response.body.empty(), result != Success);
  }
}

TEST_F(WebTest, ATimeOutIsAConnectionError) {
  server.Serve("/slow", {.manner = Manner::Held});
  EXPECT_EQ(Finish(Web::Get(server.GetUrl("/slow"), {.timeoutSeconds = 0.05f})).result,
            WebResult::ConnectionError);
}

TEST_F(WebTest, RefusesOtherProtocolsAndUntrustedServers) {
  LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
  impostor.Serve("/", {"trust me"});
  server.Serve("/to-ftp", RedirectTo("ftp://127.0.0.1:1/file"));

  const std::pair<std::string, const char*> cases[] = {
      {"file://" + (app.GetApplication().GetContentFolder() / "project.json").string(), "Protocol"},
      {server.GetUrl("/to-ftp"), "Protocol"},
      {impostor.GetUrl("/"), "certificate"}};
  // The file address is refused at once, the second only when the redirect is followed. The third
  // server speaks a permitted protocol but signs its own certificate.
  for (const auto& [url, reason] : cases) {
    const WebResponse response = Finish(Web::Get(url));
    EXPECT_EQ(response.result, WebResult::ConnectionError) << url;
    EXPECT_THAT(response.error, testing::HasSubstr(reason));
  }
}

TEST_F(WebTest, DecodesAPictureAndRefusesWhatIsNoneOrHuge) {
  const auto download = [this](std::string body) {
    server.Serve("/picture", {std::move(body)});
    return Finish(Web::GetTexture(server.GetUrl("/picture")));
  };
  const Pixel teal{0, 128, 128, 255};
  EXPECT_EQ(download(Picture(3, 2, teal).EncodePng()).texture->GetPicture().GetPixel(2, 1), teal);
  EXPECT_EQ(download("<html>").result, WebResult::DataProcessingError);
  // One pixel too wide is enough to be refused. A height of 1 keeps the picture itself tiny.
  EXPECT_EQ(download(Picture(WebLimits().maxPictureSidePixels + 1, 1).EncodePng()).result,
            WebResult::DataProcessingError);
}

TEST_F(WebTest, QuittingDoesNotWaitForAnAnswer) {
  server.Serve("/slow", {.manner = Manner::Held});
  std::optional<WebResponse> response;
  StartTask(nullptr, Keep(Web::Get(server.GetUrl("/slow")), &response));
  // Quitting before the request has reached the server would prove nothing, so the test waits
  // until the server has seen it.
  ASSERT_TRUE(AwaitNetwork(app, [this] { return !server.GetRequests().empty(); }));
  app.Quit();
  EXPECT_FALSE(response);
}

}  // namespace
}  // namespace Runtime
