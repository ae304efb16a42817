/*
 * Loads projects, scenes, templates and assets from JSON texts held in memory, then checks the
 * objects, references and error messages that come out. WithFiles hands both the texts and the
 * registration of Paint and Lamp to a TestApp, so loading happens while the app is being built and
 * a test can look things up straight after. LampTemplate and RedPaint are the shared content: the
 * lamp refers to its own child, to itself and to the paint. The faulty files are loaded beside
 * RedPaint, and the last test asks a Project about its layers without any app.
 */
#include "runtime/content/Project.h"
#include "runtime/content/Resources.h"
#include "runtime/scene/Call.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::HasSubstr;

enum class Finish { Matte, Gloss };

struct Paint : Asset {
  static void Describe(TypeBuilder<Paint>& type) {
    // These names are the keys the JSON uses. The field "under" also accepts an object written in
    // place instead of a path, as RedPaint shows.
    type.Field("color", &Paint::color)
        .Field("finish", &Paint::finish)
        .Field("under", &Paint::under);
  }
  Color color;
  Finish finish = Finish::Matte;
  Ref<Paint> under;
};

struct Lamp : Component {
  static void Describe(TypeBuilder<Lamp>& type) {
    // The range is enforced while loading: 101 is refused with a message that quotes "from 0 to
    // 100".
    type.Field("watts", &Lamp::watts).Range(0, 100);
    type.Field("bulb", &Lamp::bulb).Field("paint", &Lamp::paint).Field("spare", &Lamp::spare);
    type.Field("lights", &Lamp::lights).Field("onTouch", &Lamp::onTouch);
    type.Action("Dim", &Lamp::Dim);
  }
  // Halving gives each lamp a telling result: 60 becomes 30 and 40 becomes 20, so a test can see
  // which lamp a call reached.
  void Dim() { watts /= 2; }

  int watts = 0;
  Ref<Transform> bulb;
  Ref<Paint> paint;
  Ref<Lamp> spare;
  LayerMask lights;
  Call onTouch;
};

TestSetup WithFiles(ContentFiles files) {
  // Content names these types as text, so they travel with the files in one setup and are
  // registered under the names Paint and Lamp.
  return {.registerTypes = [](TypeRegistry& types) { types.AddModule("Test")->Add<Paint, Lamp>(); },
          .files = std::move(files)};
}

// References leave out the ".template.json" and ".asset.json" endings. "Bulb" is looked up among
// the lamp's own children, ".:Lamp" is the component on the same object, and an "@" path names
// content.
const ContentFiles::value_type LampTemplate{"Things/Lamp.template.json", R"({
  // A comment.
  "components": {"Lamp": {"watts": 40, "bulb": "Bulb", "paint": "@Paints/Red",
                          "spare": "@Things/Lamp", "onTouch": {"target": ".:Lamp", "action": "Dim"}}},
  "children": [{"name": "Bulb", "position": [0, 1, 0]}]})"};
// The inner paint has neither path nor id, yet it is an asset of its own, so loading this file
// yields two Paints.
const ContentFiles::value_type RedPaint{
    "Paints/Red.asset.json",
    R"({"type": "Paint", "id": 7, "color": "#FF000080", "under": {"finish": "Gloss"}})"};

TEST(Content, TemplatesTakeOverridesAndKeepTheirOwnReferences) {
  // Desk ends up with two lamps: the template's, with watts replaced, and a second one added as
  // "Lamp#2". The second object gives no name and is found as "Lamp", which is what the absolute
  // path "/Lamp/Bulb" relies on.
  TestApp app(WithFiles({LampTemplate, RedPaint, {"Room.scene.json", R"({"objects": [
    {"template": "Things/Lamp", "name": "Desk", "position": [5, 0, 0],
     "components": {"Lamp": {"watts": 60}, "Lamp#2": {"bulb": "/Lamp/Bulb", "lights": ["UI"]}},
     "overrides": {"Bulb": {"position": [0, 2, 0]}}},
    {"template": "Things/Lamp"}]})"}}));

  const auto desk = app.Get("Desk").GetComponents<Lamp>();
  ASSERT_EQ(desk.size(), 2);
  // The desk stands at x 5 and the override lifts its bulb to y 2, so (5, 2, 0) shows that the
  // reference leads to the desk's own bulb and not to the template's.
  EXPECT_THAT(desk[0]->bulb->GetPosition(), IsNear(Vec3(5, 2, 0)));
  EXPECT_EQ(desk[1]->bulb, app.Get<Lamp>("Lamp").bulb);
  EXPECT_EQ(desk[1]->lights, LayerMask::Of(5));
  desk[0]->onTouch.Invoke();
  // The override of 60 is halved, not the template's 40, so the call was bound to the lamp on the
  // desk.
  EXPECT_EQ(desk[0]->watts, 30);

  const Ref<Paint> paint = Resources::Load<Paint>("Paints/Red");
  EXPECT_EQ(desk[0]->paint, paint);
  EXPECT_EQ(paint->GetAssetId(), 7);
  EXPECT_EQ(paint->color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(paint->under->finish, Finish::Gloss);
  EXPECT_EQ(FindAssets<Paint>().size(), 2);
}

TEST(Content, ACopyPointsIntoItselfAndSharesAssets) {
  TestApp app(WithFiles({LampTemplate, RedPaint}));
  const Ref<Lamp> original = Resources::LoadAll<Lamp>("Things").at(0);
  // A loaded template is not part of the scene, so even a search that includes inactive objects
  // finds no lamp before one is instantiated.
  EXPECT_FALSE(FindFirst<Lamp>(Inactive::Include));

  const Ref<Lamp> copy = Instantiate(original, {.position = Vec3(0, 0, 3)});
  EXPECT_EQ(FindFirst<Lamp>(), copy);
  // The copy's z of 3 and the bulb's own height of 1 add up to (0, 1, 3).
  EXPECT_THAT(copy->bulb->GetPosition(), IsNear(Vec3(0, 1, 3)));
  EXPECT_EQ(copy->paint, original->paint);
  copy->onTouch.Invoke();
  EXPECT_EQ(copy->watts, 20);
  EXPECT_EQ(original->watts, 40);
  // A path of the wrong type and a path that does not exist both give an empty reference rather
  // than an exception.
  EXPECT_FALSE(Resources::Load<Paint>("Things/Lamp"));
  EXPECT_FALSE(Resources::Load<Lamp>("Things/Missing"));
}

TEST(Content, AnAssetMadeAtRunTimeGoesWithItsLastReference) {
  TestApp app;
  Ref<Paint> paint = CreateAsset<Paint>();
  paint->under = CreateAsset<Paint>();
  // The right-hand side lives inside the asset that this assignment lets go, so the new reference
  // has to be secured before the old one is dropped. One Paint is left afterwards.
  paint = paint->under;
  EXPECT_EQ(FindAssets<Paint>().size(), 1);
  // An asset that refers to itself never loses its last reference, so quitting has to end it
  // regardless and leave this reference empty.
  paint->under = paint;
  app.Quit();
  EXPECT_FALSE(paint);
}

TEST(Content, AFaultIsReportedWithItsFileAndPlace) {
  // The root is named so that messages can begin with "Hall:Lamp", and the two children called X
  // make a reference to "X" ambiguous.
  const auto lamp = [](std::string fields) {
    return ContentFiles::value_type("A.template.json",
                                    R"({"name": "Hall", "children": [{"name": "X"}, {"name": "X"}],
                               "components": {"Lamp": {)" +
                                        fields + "}}}");
  };
  const std::pair<ContentFiles::value_type, std::string> cases[] = {
      {lamp(R"("volts": 1)"), "Hall:Lamp.volts: Lamp has no such field"},
      {lamp(R"("watts": 1.5)"), "Hall:Lamp.watts: expected a whole number"},
      {lamp(R"("watts": 101)"), "from 0 to 100"},
      {lamp(R"("watts": 1, "watts": 2)"), "'watts' appears twice"},
      {lamp(R"("bulb": "Y")"), "Hall:Lamp.bulb: there is no object 'Y'"},
      {lamp(R"("bulb": "X")"), "'X' could be"},
      {lamp(R"("spare": "@Paints/Red")"), "neither is nor has a Lamp"},
      {lamp(R"("paint": {"finish": "Shiny"})"), "paint.finish: 'Shiny' is not one of Matte, Gloss"},
      {lamp(R"("lights": ["Attic"])"), "unknown layer 'Attic'"},
      {lamp(R"("onTouch": {"target": ".:Lamp", "action": "Fly"})"), "Lamp has no action 'Fly'"},
      {{"A.template.json", R"({"children": [{"template": "A"}]})"}, "contains itself"},
      {{"A.scene.json", "{\n\"objects\": [}"}, "line 2"},
      {{"A.scene.json", R"({"objects": [{"name": "B", "scale": [1, 2]}]})"}, "B.scale: expected 3"},
      {{"Z.asset.json", R"({"type": "Paint", "id": 7})"}, "7 is also the id of 'Paints/Red'"},
      {{"project.json", R"({"scenes": ["Gone"]})"}, "there is no Gone.scene.json"},
  };
  for (const auto& [file, message] : cases) {
    // The constructor does the loading, so it has to run inside the callable that the matcher
    // invokes. Each message must name the faulty file as well as the fault.
    EXPECT_THAT(
        [&] { TestApp app(WithFiles({RedPaint, file})); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(file.first), HasSubstr(message))));
  }
}

TEST(Content, LayersMeetOnlyWhenBothAllowIt) {
  // Project layers are numbered from 6, so Till is 6 and Guest is 7. Till has a contact list and
  // meets nothing outside it, not even layer 0. Guest has no list and meets whatever accepts it,
  // which includes Till although the pair is written down once.
  const Project project{.layers = {"Till", "Guest"}, .contacts = {{"Till", {"Guest"}}}};
  EXPECT_EQ(project.GetContactMask(6), LayerMask::Of(7));
  EXPECT_TRUE(project.GetContactMask(7).Contains(6));
  EXPECT_FALSE(project.GetContactMask(0).Contains(6));
  EXPECT_TRUE(project.GetContactMask(0).Contains(7));
}

}  // namespace
}  // namespace Testing
