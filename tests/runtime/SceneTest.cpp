/*
 * Drives a small app from scenes written as JSON strings and checks callbacks, physics steps,
 * scene loading, component lookups and transforms. The `Witness` components of a scene append
 * their callbacks to one shared journal, and a test steps the app, takes the journal and compares
 * its lines. Taking empties the journal, so an expectation covers what happened since the last
 * take. Building a `TestApp` with scenes already runs a first frame, which is why lines are there
 * before a test calls `Step`.
 */
#include "runtime/content/Scenes.h"
#include "runtime/core/Time.h"
#include "runtime/scene/Find.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() { return std::exchange(Shared<Journal>().lines, {}); }

/// Writes its callbacks into the journal, and misbehaves in the one named by `act`.
class Witness : public Component {
 public:
  static void Describe(TypeBuilder<Witness>& type) {
    type.Field("act", &Witness::act).Field("peer", &Witness::peer);
  }

  // Pairs a deed with a callback, such as "hide in create"; a text that matches no callback does
  // nothing.
  std::string act;
  Ref<Witness> peer;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  // Tells whether the peer still resolves at this moment, since a reference to a destroyed object
  // tests false.
  void OnDestroy() override { Note(peer ? "destroy beside peer" : "destroy"); }

 private:
  // The line is written before the misbehaviour, so a callback that throws or destroys its object
  // is still in the journal.
  void Note(const std::string& callback) {
    Shared<Journal>().lines.push_back(GetSceneObject().GetName() + " " + callback);
    if (act == "hide in " + callback) GetSceneObject().SetActive(false);
    if (act == "die in " + callback) Destroy(GetSceneObject());
    if (act == "fail in " + callback) throw Error("It broke");
    if (act == "kill peer in " + callback) DestroyImmediately(peer->GetSceneObject());
  }
};

// Each entry lists the objects of one scene and becomes `Scene0.scene.json`, `Scene1.scene.json`
// and so on, numbered by the files added before it. The doubled braces come out of fmt as single
// ones.
TestSetup WithScenes(std::initializer_list<std::string> objectLists) {
  TestSetup setup{
      .registerTypes = [](TypeRegistry& types) { types.AddModule("Test")->Add<Witness>(); }};
  for (const std::string& objects : objectLists) {
    setup.files.emplace_back(fmt::format("Scene{}.scene.json", setup.files.size()),
                             fmt::format(R"({{"objects": [{}]}})", objects));
  }
  return setup;
}

TEST(Callbacks, RunInOrderAndWaitForTheFirstActivation) {
  TestApp app(WithScenes({R"(
    {"name": "A", "components": {"Witness": {}}, "children": [
      {"name": "Late", "active": false, "components": {"Witness": {}}}]},
    {"name": "Off", "components": {"Witness": {"enabled": false}}},
    {"name": "Shy", "components": {"Witness": {"act": "hide in create"}}},
    {"name": "Brief", "components": {"Witness": {"act": "die in create"}}})"}));
  // Off is created though disabled, and Shy hides itself in create and so is not enabled. Brief's
  // destruction waits for the end of the frame: it is still enabled, but gets neither start nor
  // frame. Late, inactive from the beginning, has no line at all.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("A create", "A enable", "Off create", "Shy create", "Brief create",
                          "Brief enable", "A start", "A frame", "Brief disable", "Brief destroy"));

  // Activation creates and enables Late at once, while its start waits for the next step.
  // Switching A off and on reaches the child too, and brings A neither a second create nor a
  // second start.
  app.Get("Late").SetActive(true);
  app.Get("A").SetActive(false);
  app.Get("A").SetActive(true);
  app.Step();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Late create", "Late enable", "A disable", "Late disable", "A enable",
                          "Late enable", "Late start", "A frame", "Late frame"));
}

TEST(Callbacks, DestructionWaitsForTheEndOfTheFrameAndSparesTheUncreated) {
  TestApp app(WithScenes({R"(
    {"name": "A", "components": {"Witness": {"peer": "B"}}, "children": [
      {"name": "B", "components": {"Witness": {"peer": ".."}}},
      {"name": "Never", "active": false, "components": {"Witness": {}}}]})"}));
  const Ref<Witness> child = app.Get<Witness>("B");
  TakeJournal();

  // A takes its child B along, so B is doomed twice and must still get just one disable and one
  // destroy.
  Destroy(app.Get("B"));
  Destroy(app.Get("A"));
  EXPECT_TRUE(child);
  app.Step();
  // Both peers still resolve in both destroy callbacks, so neither reference may die before both
  // have run. Never was not created and leaves no line.
  EXPECT_THAT(TakeJournal(),
              testing::UnorderedElementsAre("A frame", "B frame", "A disable", "B disable",
                                            "A destroy beside peer", "B destroy beside peer"));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->GetTransform(), Error);
  EXPECT_THAT(FindAll<Transform>(Inactive::Include), IsEmpty());
}

TEST(Callbacks, AnErrorOrADestructionInOneLeavesTheFrameRunning) {
  TestApp app(WithScenes({R"(
    {"name": "Faulty", "components": {"Witness": {"act": "fail in start"}}},
    {"name": "Killer", "components": {"Witness": {"act": "kill peer in frame", "peer": "Victim"}}},
    {"name": "Victim", "components": {"Witness": {}}},
    {"name": "Last", "components": {"Witness": {}}})"}));
  EXPECT_THAT(app.TakeErrors(), ElementsAre("It broke [Faulty:Witness]"));
  const std::vector<std::string> journal = TakeJournal();
  // The lines before these are creates, enables and starts. Faulty gets its frame although its
  // start threw, and Victim, killed before its turn, gets none.
  EXPECT_THAT(std::vector(journal.end() - 5, journal.end()),
              ElementsAre("Faulty frame", "Killer frame", "Victim disable", "Victim destroy",
                          "Last frame"));
}

TEST(Callbacks, AComponentPaysOnlyForWhatItOverrides) {
  class Heir : public Witness {
    void OnTriggerStay(Collider&) override {}
  };
  TestApp app;
  const SceneObject& object = app.Add<Heir>()->GetSceneObject();
  // This override is inherited from `Witness`, so those of a base class count as well.
  EXPECT_TRUE(object.Overrides(Callback::Frame));
  EXPECT_TRUE(object.Overrides(Callback::TriggerStay));
  EXPECT_FALSE(object.Overrides(Callback::LateFrame));
  EXPECT_FALSE(object.Overrides(Callback::TriggerEnter));
}

TEST(Callbacks, PhysicsStepsRunAtFiftyHertzWithBoundedCatchUp) {
  struct Counter : Component {
    void OnPhysicsStep() override { seconds += Time::GetDelta(); }
    float seconds = 0;
  };
  TestApp app;
  const Ref<Counter> counter = app.Add<Counter>();
  app.RunFor(1);
  // At fifty steps a second each step adds 0.02, so the tolerance is one step and a little
  // rounding.
  EXPECT_NEAR(counter->seconds, 1, 0.021);
  app.GetApplication().Step(60);
  // One long step of 60 adds only about 0.1 seconds, or five physics steps; the rest is dropped
  // instead of caught up.
  EXPECT_NEAR(counter->seconds, 1.1, 0.021);
}

TEST(Scenes, ASingleLoadSparesOnlyWhatIsKept) {
  TestApp app(WithScenes({R"({"name": "Old", "components": {"Witness": {}}}, {"name": "Kept"})",
                          R"({"name": "New", "components": {"Witness": {}}})"}));
  app.Get("Kept").KeepAcrossScenes();
  const auto note = [](const std::string& line) { Shared<Journal>().lines.push_back(line); };
  // The handlers write into the witnesses' journal, so their place among the callbacks is checked
  // too. They copy `note`, because `app` is declared first and outlives it.
  Scenes::Current().Unloaded.Subscribe([=](const Scene& scene) { note("left " + scene.name); });
  Scenes::Current().Loaded.Subscribe(
      [=](const Scene& scene, LoadMode) { note("in " + scene.name); });
  TakeJournal();

  Scenes::Current().Load("Scene1");
  app.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Old disable", "Old destroy", "left Scene0", "New create",
                                         "New enable", "in Scene1", "New start", "New frame"));
  EXPECT_TRUE(FindObject("Kept"));

  // Adds a second Old beside New, which makes two witnesses, and leaves Scene1 active.
  Scenes::Current().Load(0, LoadMode::Additive);
  app.Step();
  EXPECT_EQ(FindAll<Witness>().size(), 2);
  EXPECT_EQ(Scenes::Current().GetActive().buildIndex, 1);
  EXPECT_THROW(Scenes::Current().Load(2), ArgumentError);
}

/// One of many component classes, for lookups that must tell them apart.
template <int N>
struct Kind : Component {};

// Not a component itself, so a lookup by it has to cross from `Component` to an unrelated base.
struct Mark {
  virtual ~Mark() = default;
  int value = 0;
};

/// A component whose `Mark` lies behind its `Component`.
template <int N>
struct Marked : Kind<N>, Mark {};

TEST(Lookups, FindEachClassAndInterfaceAmongMany) {
  TestApp app;
  // Pairs each component with the `Mark` its object should yield, null for a plain `Kind`. Entries
  // 0 to 39 are `Kind<N>`, and 40 to 79 are `Marked<N>`.
  std::vector<std::pair<Ref<Component>, Mark*>> objects;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (objects.emplace_back(app.Add<Kind<N>>(), nullptr), ...);
    (
        [&] {
          const Ref<Marked<N>> marked = app.Add<Marked<N>>();
          objects.emplace_back(marked, marked.Get());
        }(),
        ...);
  }(std::make_integer_sequence<int, 40>());

  // The second round finds what the first cached.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [component, mark] : objects) {
      EXPECT_EQ(component->GetComponent<Mark>().Get(), mark);
      // `Marked<7>` derives from `Kind<7>`, so entry 40 + 7 = 47 matches as well as entry 7.
      EXPECT_EQ(static_cast<bool>(component->GetComponent<Kind<7>>()),
                component == objects[7].first || component == objects[47].first);
    }
  }
  EXPECT_EQ(FindAll<Mark>().size(), 40);
}

TEST(Lookups, FindAllKeepsUpWithClassesThatComeAndGo) {
  const auto findMarks = [] {
    std::vector<const Mark*> marks;
    for (const Ref<Mark>& mark : FindAll<Mark>()) marks.push_back(mark.Get());
    return marks;
  };
  TestApp app;
  Ref<Marked<1>> first = app.Add<Marked<1>>();
  EXPECT_EQ(FindAll<Mark>().size(), 1);

  app.Add<Kind<2>>();
  const Ref<Marked<2>> second = app.Add<Marked<2>>();
  EXPECT_EQ(FindAll<Mark>().size(), 2);

  // A class that has no components left when a new class makes the search look again.
  Destroy(first->GetSceneObject());
  // Destruction waits for the end of the frame, so without this step `Marked<1>` would still have
  // its component.
  app.Step();
  app.Add<Kind<3>>();
  EXPECT_THAT(findMarks(), ElementsAre(second.Get()));
  first = app.Add<Marked<1>>();
  EXPECT_THAT(findMarks(), ElementsAre(second.Get(), first.Get()));
  EXPECT_EQ(FindAll<Kind<3>>().size(), 1);
}

TEST(Transform, ComposesThroughParentsAndKeepsItsPoseWhenMoved) {
  TestApp app(WithScenes({R"(
    {"name": "Parent", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
      {"name": "Child", "position": [0, 0, 1]}]})"}));
  Transform& parent = app.Get("Parent").GetTransform();
  Transform& child = app.Get("Child").GetTransform();
  // The parent's scale makes (0, 0, 1) into (0, 0, 2), its quarter turn makes that (2, 0, 0), and
  // its position adds 1.
  EXPECT_THAT(child.GetPosition(), IsNear(Vec3(3, 0, 0)));
  // Moves along the parent's own axes: its forward points to world right, so the child's x grows
  // from 3 to 4.
  parent.Translate({0, 0, 1});
  EXPECT_THAT(child.GetPosition(), IsNear(Vec3(4, 0, 0)));

  child.SetParent(nullptr);
  EXPECT_THAT(child.GetLocalPosition(), IsNear(Vec3(4, 0, 0)));
  EXPECT_THAT(child.GetForward(), IsNear(Axis::Right));
  EXPECT_THAT(child.GetLocalScale(), IsNear(Vec3(2, 2, 2)));

  // A zero scale can't be inverted, so no local position could hold the child where it was; it
  // falls onto the parent.
  parent.SetLocalScale(Vec3(0));
  child.SetParent(parent);
  EXPECT_THAT(child.GetPosition(), IsNear(parent.GetPosition()));
  // The child already hangs below the parent, so this would close a circle.
  EXPECT_THROW(parent.SetParent(child), ArgumentError);
}

TEST(Transform, EulerAnglesReadBackInRange) {
  // Angles are in degrees and read back from 0 up to, but without, 360. At a pitch of 90 the other
  // two turn about the same axis, so only their difference survives: 40 - 10 = 30, with the last
  // angle read as 0.
  const struct {
    Vec3 set, read;
  } cases[] = {{{10, 20, 30}, {10, 20, 30}},
               {{-10, -90, 0}, {350, 270, 0}},
               {{0, 360, 0}, {0, 0, 0}},
               {{90, 40, 10}, {90, 30, 0}}};
  for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.05f));
  EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
  // Looking straight up is the case where forward and the usual up direction coincide and their
  // cross product is zero.
  EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
}

}  // namespace
}  // namespace Testing
