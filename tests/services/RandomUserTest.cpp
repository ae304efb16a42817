/*
 * Runs the random-user REST client against a server on loopback, and the local avatar controller
 * without any network. The fixture serves a reply at `/api` whose first portrait leads back to the
 * same server, starts the client's routine, and gathers textures, times and error texts in
 * vectors. A test sets up what is served before it calls `Start`, then lets frames pass until a
 * count is reached and checks the vectors together with the order of requests the server saw.
 */
#include <fmt/format.h>

#include "runtime/core/Time.h"
#include "runtime/graphics/Texture.h"
#include "runtime/web/Web.h"
#include "services/ServicesModule.h"
#include "services/randomuser/KovLocalRandomUserController.h"
#include "services/randomuser/KovRandomUserApi.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Kovenza::RandomUserApi::Engine {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Manner = LoopbackServer::Manner;

const Runtime::Pixel Teal{0, 128, 128, 255};

/// A random-user service on loopback and a client of it; what the client delivers is kept.
class RandomUsers : public testing::Test {
 protected:
  // `server` is declared before `app`, so it is already built when the settings text asks for its
  // URL. Swapping the two members would call `GetUrl` on an object that does not exist yet.
  explicit RandomUsers(bool hasHost = true)
      : app({.registerTypes = RegisterServices,
             .files = {{"Data/Services/KovServicesSettings.asset.json",
                        fmt::format(R"({{"type": "KovServicesSettings", "randomUserHost": "{}"}})",
                                    hasHost ? server.GetUrl() : "")}}}) {
    ServePicture(server.GetUrl("/portrait.png"));
    server.Serve("/portrait.png", {Runtime::Picture(3, 2, Teal).EncodePng()});
  }

  /// A reply of two people, of whom the first has the picture at `url`.
  void ServePicture(const std::string& url) {
    // The second person's portrait is `/other.png`, so a client that took the wrong entry would
    // show up in the list of requests. Doubled braces come out of the format as single JSON
    // braces.
    server.Serve("/api", {fmt::format(R"({{"info": {{"seed": "x"}}, "results": [
        {{"gender": "female", "picture": {{"large": "{}", "thumbnail": "t"}}}},
        {{"picture": {{"large": "{}"}}}}]}})",
                                      url, server.GetUrl("/other.png"))});
  }

  // May be called again within a test: the new routine replaces the old handle, but the gathered
  // vectors keep their contents.
  void Start(float waitSeconds = 0.25f) {
    routine = Runtime::StartTask(
        nullptr, client.GetRandomUserPictureRoutine(
                     [this](Runtime::Ref<Runtime::Texture> texture) {
                       pictures.push_back(texture);
                       times.push_back(Runtime::Time::GetNow());
                       // The size is at least 1 after the push, so the default `cancelAfter` of 0
                       // never cancels. With 2, the second delivery cancels the routine from
                       // inside its own callback.
                       if (pictures.size() == cancelAfter) {
                         client.SetGetRandomUserPictureRoutineCancelled(true);
                       }
                     },
                     [this](const std::string& error) { errors.push_back(error); }, waitSeconds));
  }

  std::vector<std::string> Requests() const { return server.GetRequests(); }

  LoopbackServer server;
  TestApp app;
  KovRandomUserApiRestClient client;
  Runtime::Routine routine;
  std::vector<Runtime::Ref<Runtime::Texture>> pictures;
  std::vector<double> times;
  std::vector<std::string> errors;
  std::size_t cancelAfter = 0;
};

TEST_F(RandomUsers, DeliversTheFirstPersonsPortraitEachCycleUntilCancelled) {
  cancelAfter = 2;
  Start();
  ASSERT_TRUE(AwaitNetwork(app, [&] { return pictures.size() == 1; }));
  // Pixel (2, 1) is the far corner of the 3 x 2 picture, so it exists only if both sides were
  // decoded in full.
  EXPECT_EQ(pictures[0]->GetPicture().GetPixel(2, 1), Teal);
  app.RunFor(0.3);
  ASSERT_TRUE(AwaitNetwork(app, [&] { return pictures.size() == 2; }));
  EXPECT_GE(times[1] - times[0], 0.25);

  // A second is time for several more waits of 0.25, so a routine that ignored the cancellation
  // would add to the four requests.
  app.RunFor(1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(Requests(), ElementsAre("/api", "/portrait.png", "/api", "/portrait.png"));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RandomUsers, TheWaitBetweenCyclesIsGameTime) {
  Start();
  ASSERT_TRUE(AwaitNetwork(app, [&] { return pictures.size() == 1; }));
  Runtime::Time::SetScale(0);
  app.RunFor(2);
  // One cycle makes two requests, the reply and the portrait. With the scale at 0 the wait of 0.25
  // never runs out, so no third request follows.
  EXPECT_EQ(Requests().size(), 2);
  EXPECT_TRUE(routine.IsRunning());
}

TEST_F(RandomUsers, AFailingServiceIsReportedOncePerCycleAndTheCyclesGoOn) {
  server.Serve("/api", {"down", 503});
  Start();
  ASSERT_TRUE(AwaitNetwork(app, [&] { return errors.size() == 1; }));
  app.RunFor(0.3);
  ASSERT_TRUE(AwaitNetwork(app, [&] { return errors.size() == 2; }));
  EXPECT_THAT(errors, Contains(HasSubstr("503")));
  EXPECT_TRUE(routine.IsRunning());
}

// The size cases lie just past each limit: a side of 1024 + 1 pixels gives the text "1025 x 1
// pixels", and the other body is one byte too long. The last two URLs are turned down for their
// scheme, so their empty bodies play no part.
TEST_F(RandomUsers, RefusesPicturesThatAreNoneOrTooLargeOrNotOnTheWeb) {
  const struct {
    std::string url;
    std::string body;
    const char* error;
  } cases[] = {
      {server.GetUrl("/portrait.png"), "<html>", "PNG"},
      {server.GetUrl("/portrait.png"),
       Runtime::Picture(KovRandomUserApiRestClient::MaxPictureSidePixels + 1, 1).EncodePng(),
       "1025 x 1 pixels"},
      {server.GetUrl("/portrait.png"),
       std::string(KovRandomUserApiRestClient::MaxPictureBytes + 1, 'x'), "large"},
      {"file:///etc/passwd", "", "no http or https"},
      {"ftp://127.0.0.1/portrait.png", "", "no http or https"},
  };
  for (const auto& [url, body, error] : cases) {
    SCOPED_TRACE(url + " " + error);
    // All cases share one fixture, so the last case's error must go or the wait below would end at
    // once.
    errors.clear();
    ServePicture(url);
    server.Serve("/portrait.png", {body});
    Start(-1);
    ASSERT_TRUE(AwaitNetwork(app, [&] { return !errors.empty(); }));
    // The old routine has to end before the next case starts one, or both would report into
    // `errors`. The next `Start` also shows that a cancellation does not carry over to a new
    // routine.
    client.SetGetRandomUserPictureRoutineCancelled(true);
    ASSERT_TRUE(AwaitNetwork(app, [&] { return !routine.IsRunning(); }));
    EXPECT_THAT(errors.front(), HasSubstr(error));
    EXPECT_THAT(pictures, IsEmpty());
  }
}

TEST_F(RandomUsers, CancellingDuringADownloadDeliversNothing) {
  server.Serve("/portrait.png",
               {.body = Runtime::Picture(3, 2, Teal).EncodePng(), .manner = Manner::Held});
  Start();
  // The second request is the portrait's, so from here on the client is waiting for a body that
  // the server holds back. Cancelling must come before `Release`, or the picture could be
  // delivered first.
  ASSERT_TRUE(AwaitNetwork(app, [&] { return Requests().size() == 2; }));
  client.SetGetRandomUserPictureRoutineCancelled(true);
  server.Release();
  ASSERT_TRUE(AwaitNetwork(app, [&] { return !routine.IsRunning(); }));
  EXPECT_THAT(pictures, IsEmpty());
}

// Covers JSON that is cut off and a valid reply with no people. Unlike a 503, either one ends the
// routine and is logged once, without a call to the error callback.
TEST_F(RandomUsers, AReplyThatCannotBeReadEndsTheRoutine) {
  for (const char* reply : {R"({"results": [)", R"({"results": []})"}) {
    SCOPED_TRACE(reply);
    server.Serve("/api", {reply});
    Start();
    ASSERT_TRUE(AwaitNetwork(app, [&] { return !routine.IsRunning(); }));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::_));
  }
  EXPECT_THAT(errors, IsEmpty());
}

class RandomUsersWithoutHost : public RandomUsers {
 protected:
  RandomUsersWithoutHost() : RandomUsers(false) {}
};

TEST_F(RandomUsersWithoutHost, AskNobody) {
  Start();
  // One frame is enough, because the routine gives up before it asks the network for anything.
  app.Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("'randomUserHost' is not set")));
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST(KovLocalRandomUserController, HandsOutItsAvatarsAFrameApartWithoutAWait) {
  TestApp app;
  const auto controller = app.Add<KovLocalRandomUserController>();
  controller->avatars = {Runtime::CreateAsset<Runtime::Sprite>("a"),
                         Runtime::CreateAsset<Runtime::Sprite>("b")};
  std::vector<std::string> handed;
  std::vector<std::int64_t> frames;
  const Runtime::Routine routine = controller->StartRoutine(controller->GetRandomUserPictureRoutine(
      [&](Runtime::Ref<Runtime::Sprite> avatar) {
        handed.push_back(avatar->GetAssetName());
        frames.push_back(Runtime::Time::GetFrameCount());
        if (handed.size() == 100) controller->SetGetRandomUserPictureRoutineCancelled(true);
      },
      {}, -1));
  app.Step(200);
  EXPECT_FALSE(routine.IsRunning());
  ASSERT_EQ(handed.size(), 100);
  // A hundred deliveries have 99 gaps between them, so a difference of 99 means one avatar per
  // frame on average. The 200 steps leave room to spare.
  EXPECT_EQ(frames.back() - frames.front(), 99);
  EXPECT_THAT(handed, Contains("a"));
  EXPECT_THAT(handed, Contains("b"));

  controller->avatars.clear();
  const Runtime::Routine empty =
      controller->StartRoutine(controller->GetRandomUserPictureRoutine([](auto) {}));
  // No frame has passed since the start, so the routine must find the empty list and end within
  // `StartRoutine` itself.
  EXPECT_FALSE(empty.IsRunning());
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("has no avatars")));
}

}  // namespace
}  // namespace Kovenza::RandomUserApi::Engine
