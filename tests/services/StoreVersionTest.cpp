/*
 * Checks how versions are parsed and ordered, how the running version is compared with the
 * store's, and how the Android and iOS readers cope with bad replies. `VersionCheck` builds a game
 * whose check stays inactive until `StartChecks`; the result then arrives as a bus event or a log
 * line, which `Outcomes` turns into text. `Ask` leaves the check out and awaits a reader directly.
 * When a reader gets no usable version it answers with the running one, which is why many failures
 * read as "latest".
 */
#include <fmt/format.h>

#include "foundation/events/KovMessageBus.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/web/Web.h"
#include "services/ServicesModule.h"
#include "services/store/KovStoreAppVersionApi.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Kovenza::Engine::Web::Api::Store {
namespace {

using namespace Testing;
using namespace API::Store::Events;
using Reactive::Engine::KovMessageBus;
using testing::ElementsAre;
using testing::HasSubstr;
using Manner = LoopbackServer::Manner;

constexpr const char* PagePath = "/store/apps/details";

// Writes through `kept` when the answer arrives, so the optional has to outlive the task. `Ask`
// sees to that by waiting until it is filled.
Runtime::Task<> Keep(Runtime::Task<KovStoreAppVersionResponse> answer,
                     std::optional<KovStoreAppVersionResponse>* kept) {
  *kept = co_await answer;
}

/// What `reader` answers, while the frames go on.
KovStoreAppVersionResponse Ask(TestApp& app, IKovStoreAppVersionApi& reader) {
  std::optional<KovStoreAppVersionResponse> response;
  const Runtime::Routine routine = Runtime::StartTask(nullptr, Keep(reader.Get(), &response));
  EXPECT_TRUE(AwaitNetwork(app, [&] { return response.has_value(); }));
  // If the wait timed out, the optional is empty and `value` throws, which ends the test here.
  return response.value();
}

TEST(KovVersion, ReadsTwoToFourPartsAndPutsAMissingPartFirst) {
  EXPECT_EQ(KovVersion::Parse("1.4").ToString(), "1.4");
  EXPECT_EQ(KovVersion::Parse("0.10.2.7"), KovVersion(0, 10, 2, 7));
  // 2147483647 is the largest 32-bit signed integer and is accepted; one more, in the list below,
  // is refused rather than wrapped round.
  EXPECT_EQ(KovVersion::Parse("2147483647.0").GetMajor(), 2147483647);
  for (const char* text : {"", "1", "1.", "1.4.", ".4", "1..4", "1.2.3.4.5", "1.-2", "+1.2", " 1.2",
                           "1.2a", "2147483648.0"}) {
    EXPECT_THROW(KovVersion::Parse(text), Runtime::ArgumentError) << text;
  }

  const KovVersion ascending[] = {{1, 4}, {1, 4, 0}, {1, 4, 0, 0}, {1, 4, 1}, {1, 5}, {2, 0}};
  for (std::size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_LT(ascending[i - 1], ascending[i]) << ascending[i].ToString();
    EXPECT_NE(ascending[i - 1], ascending[i]);
  }
}

/// The check's answers as text: "latest <id> <version>", "update <id> <version>", or the log
/// line of a running version newer than the store's.
class Outcomes {
 public:
  // Both handlers capture `this`, so the object must stay where it was built while events can
  // arrive.
  Outcomes() {
    KovMessageBus::OnEvent<KovStoreAppVersionEvents::OnLatest>().Subscribe(
        [this](KovStoreAppVersionEvents::OnLatest& event) { Add("latest", event); });
    KovMessageBus::OnEvent<KovStoreAppVersionEvents::OnUpdate>().Subscribe(
        [this](KovStoreAppVersionEvents::OnUpdate& event) { Add("update", event); });
  }

  /// Also takes the information lines about versions.
  const std::vector<std::string>& Get(TestApp& app) {
    // Taking the log empties it, so the lines are moved into `_seen` and repeated calls return
    // everything so far. Events are added as they are published but log lines only here, so the
    // order between the two kinds is not that of their arrival.
    for (std::string& line : app.TakeLog(Runtime::LogLevel::Info)) {
      if (line.starts_with("Current version")) _seen.push_back(std::move(line));
    }
    return _seen;
  }

 private:
  void Add(const char* kind, const KovStoreAppVersionInfo& info) {
    _seen.push_back(fmt::format("{} {} {}", kind, info.GetApplicationIdentifier(),
                                info.GetVersion().ToString()));
  }

  std::vector<std::string> _seen;
};

/// A game of version `running` whose store is `storeHost`, with the check in its scene, inactive
/// until `StartChecks`.
class VersionCheck {
 public:
  // `checks` is pasted into the scene's object array, so it may hold several objects parted by
  // commas. They should be inactive: `outcomes` is built after `app` and would miss an answer
  // given while the scene loads.
  VersionCheck(const std::string& running, const std::string& storeHost,
               const std::string& checks = R"({"name": "Check", "active": false,
                   "components": {"KovStoreAppVersionApi": {}}})")
      : app({.registerTypes = RegisterServices,
             .files = {
                 {"project.json",
                  fmt::format(R"({{"name": "Shop", "version": "{}", "identifier": "test.shop",
                                   "scenes": ["Scenes/Boot"]}})",
                              running)},
                 {"Scenes/Boot.scene.json", fmt::format(R"({{"objects": [{}]}})", checks)},
                 {"Data/Services/KovServicesSettings.asset.json",
                  fmt::format(R"({{"type": "KovServicesSettings", "storeWebHost": "{}"}})",
                              storeHost)},
             }}) {
    // The result must not depend on the machine's own connection. A test that wants to be offline
    // has to override this again after the constructor.
    Runtime::Web::OverrideReachability(true);
  }

  void StartChecks() {
    for (const Runtime::Ref<KovStoreAppVersionApi>& check :
         Runtime::FindAll<KovStoreAppVersionApi>(Runtime::Inactive::Include)) {
      // The search above includes inactive objects, since the checks are inactive until this line.
      check->GetSceneObject().SetActive(true);
    }
  }

  /// Starts the checks and waits for `count` answers.
  std::vector<std::string> Run(std::size_t count = 1) {
    // Finds nothing to activate when the checks have been destroyed, and then merely waits for
    // answers still under way.
    StartChecks();
    EXPECT_TRUE(AwaitNetwork(app, [&] { return outcomes.Get(app).size() >= count; }));
    return outcomes.Get(app);
  }

  TestApp app;
  Outcomes outcomes;
};

// Puts `inner` behind a quoted string and the word "Version", so the reader has to pass over other
// bracketed strings before it meets a number.
std::string Page(const std::string& inner) {
  return "<html><script>AF_init([[null,[\"x\"]],[[\"Version\"]]," + inner + "]);</script></html>";
}

class StoreVersionTest : public testing::Test {
 protected:
  LoopbackServer server;
};

// Runs from equal to older to newer. The running 1.4 is offered 1.4.0 because a missing part sorts
// below zero, and of 1.4.3 and 1.4.2 on one page the first is taken. A newer running version
// publishes no event and is only logged.
TEST_F(StoreVersionTest, ComparesTheRunningVersionWithTheFirstOneOnTheStorePage) {
  const struct {
    const char* running;
    std::string page;
    const char* outcome;
  } cases[] = {
      {"1.4.2", Page(R"([["1.4.2"]])"), "latest test.shop 1.4.2"},
      {"1.4.1", Page(R"([["1.4.2"]])"), "update test.shop 1.4.2"},
      {"1.4", Page(R"([["1.4.0"]])"), "update test.shop 1.4.0"},
      {"1.4.1", Page(R"([["1.4.2.7"]])"), "update test.shop 1.4.2.7"},
      {"1.4.1", Page(R"([["1.4.3"]],[["1.4.2"]])"), "update test.shop 1.4.3"},
      {"1.5", Page(R"([["1.4.2"]])"),
       "Current version '1.5' is greater than latest version '1.4.2'."},
  };
  for (const auto& [running, page, outcome] : cases) {
    SCOPED_TRACE(page);
    server.Serve(PagePath, {page});
    // The running version is part of `project.json`, so each case needs a game of its own.
    VersionCheck check(running, server.GetUrl());
    EXPECT_THAT(check.Run(), ElementsAre(outcome));
  }
  EXPECT_EQ(server.GetRequests().back(), "/store/apps/details?id=test.shop");
}

// Every case falls back to the running 1.4.1, which then equals itself and counts as the latest.
// Pages with 9.0.0 would give an update if the 500 status or the cut connection were overlooked.
// "1.5" is a valid version for `Parse`, yet two parts are not enough on a page.
TEST_F(StoreVersionTest, AnAnswerThatCannotBeReadCountsAsTheLatest) {
  // 1 << 20 is 1048576 digits, enough to bring out a search whose depth or time grows badly with
  // the length of a match.
  const std::string megabyte(1 << 20, '7');
  const struct {
    const char* name;
    LoopbackServer::Reply reply;
  } cases[] = {
      {"server error", {Page(R"([["9.0.0"]])"), 500}},
      {"empty body", {""}},
      {"two parts only", {Page(R"([["1.5"]])")}},
      {"overflow", {Page(R"([["1.99999999999.0"]])")}},
      {"a megabyte of digits", {Page("[[\"" + megabyte + "." + megabyte + ".1\"]]")}},
      {"digits without an end", {"[[\"" + megabyte}},
      {"cut off", {.body = Page(R"([["9.0.0"]])"), .manner = Manner::CutOff}},
  };
  for (const auto& [name, reply] : cases) {
    SCOPED_TRACE(name);
    server.Serve(PagePath, reply);
    VersionCheck check("1.4.1", server.GetUrl());
    EXPECT_THAT(check.Run(), ElementsAre("latest test.shop 1.4.1"));
  }
}

TEST_F(StoreVersionTest, AsksNobodyOfflineOrWithoutAStoreHost) {
  server.Serve(PagePath, {Page(R"([["9.0.0"]])")});
  // The component's own identifier takes the place of the project's `test.shop`, and the answers
  // below must carry it.
  const std::string checks =
      R"({"name": "Check", "active": false,
          "components": {"KovStoreAppVersionApi": {"ApplicationIdentifier": "other.app"}}})";
  {
    VersionCheck offline("1.4.1", server.GetUrl(), checks);
    // Comes after the constructor, which has just set reachability to true.
    Runtime::Web::OverrideReachability(false);
    offline.StartChecks();
    // No frame has run since the check became active, so the answer without a request must come at
    // once.
    EXPECT_THAT(offline.outcomes.Get(offline.app), ElementsAre("latest other.app 1.4.1"));
  }
  {
    VersionCheck unset("1.4.1", "", checks);
    unset.StartChecks();
    EXPECT_THAT(unset.outcomes.Get(unset.app), ElementsAre("latest other.app 1.4.1"));
  }
  EXPECT_TRUE(server.GetRequests().empty());
}

TEST_F(StoreVersionTest, ASlowStoreIsGivenUp) {
  // The reply is never released, so an answer can come only from the reader giving up after its
  // limit of 0.05. The scene's own check stays inactive and does not ask.
  server.Serve(PagePath, {.body = Page(R"([["9.0.0"]])"), .manner = Manner::Held});
  VersionCheck check("1.4.1", server.GetUrl());
  Platform::Android::KovAndroidStoreAppVersionApi reader(0.05f);
  EXPECT_EQ(Ask(check.app, reader).GetVersion().ToString(), "1.4.1");
}

TEST(KovStoreAppVersionApiBase, AlwaysHasAnOfflineAnswer) {
  Platform::Ios::KovIosStoreAppVersionApi reader;
  // Null is refused and a new reader already has a fake, so there is always something to answer
  // with when the store is not asked.
  EXPECT_THROW(reader.SetFakeApi(nullptr), Runtime::ArgumentError);
  EXPECT_TRUE(reader.GetFakeApi());
}

TEST_F(StoreVersionTest, EachCopyChecksAndTheCheckOutlivesIt) {
  server.Serve(PagePath, {.body = Page(R"([["1.4.2"]])"), .manner = Manner::Held});
  const std::string two = R"({"name": "Check", "active": false,
                               "components": {"KovStoreAppVersionApi": {}}},
                              {"name": "Copy", "active": false,
                               "components": {"KovStoreAppVersionApi": {}}})";
  VersionCheck check("1.4.1", server.GetUrl(), two);
  check.StartChecks();
  // Both requests must have reached the server before the objects go, or there would be no check
  // under way to outlive them.
  ASSERT_TRUE(AwaitNetwork(check.app, [&] { return server.GetRequests().size() == 2; }));
  Runtime::Destroy(check.app.Get("Check"));
  Runtime::Destroy(check.app.Get("Copy"));
  // Lets the destruction take effect before the replies are released.
  check.app.Step();

  server.Release();
  // Both objects are gone by now, so the two updates come from the checks begun above, one from
  // each copy.
  EXPECT_THAT(check.Run(2), ElementsAre("update test.shop 1.4.2", "update test.shop 1.4.2"));
}

TEST_F(StoreVersionTest, AnUnreadableRunningVersionIsLoggedAndNotChecked) {
  VersionCheck check("one", server.GetUrl());
  check.StartChecks();
  EXPECT_THAT(check.app.TakeErrors(), ElementsAre(HasSubstr("'one' is no version number")));
  // The error is logged on activation; these frames give a request that should not happen the time
  // to show itself.
  check.app.Step(3);
  EXPECT_TRUE(server.GetRequests().empty());
}

// Only the first reply gives a store version. A count of 0 wins over a filled list, and an empty
// list, an unreadable version or broken JSON also lead to 1.0.0, the version the test app runs
// when no project file is given.
TEST_F(StoreVersionTest, TheIosLookupReadsTheFirstResult) {
  const struct {
    const char* reply;
    const char* version;
  } cases[] = {
      {R"({"resultCount": 1, "results": [{"version": "1.4.2"}, {"version": "2.0"}]})", "1.4.2"},
      {R"({"resultCount": 0, "results": [{"version": "1.4.2"}]})", "1.0.0"},
      {R"({"resultCount": 1, "results": []})", "1.0.0"},
      {R"({"resultCount": 1, "results": [{"version": "soon"}]})", "1.0.0"},
      {R"({"resultCount": 1, "results": [{"vers)", "1.0.0"},
  };
  for (const auto& [reply, version] : cases) {
    SCOPED_TRACE(reply);
    server.Serve("/lookup", {reply});
    TestApp app({.registerTypes = RegisterServices,
                 .files = {{"Data/Services/KovServicesSettings.asset.json",
                            fmt::format(R"({{"type": "KovServicesSettings",
                                            "storeLookupHost": "{}/"}})",
                                        server.GetUrl())}}});
    Runtime::Web::OverrideReachability(true);
    Platform::Ios::KovIosStoreAppVersionApi reader;
    const KovStoreAppVersionResponse response = Ask(app, reader);
    EXPECT_EQ(response.GetVersion().ToString(), version);
    EXPECT_EQ(response.GetApplicationIdentifier(), "test.game");
  }
  // The configured host ends in a slash, but the path that arrives still has just one.
  EXPECT_EQ(server.GetRequests().back(), "/lookup?bundleId=test.game");
}

}  // namespace
}  // namespace Kovenza::Engine::Web::Api::Store
